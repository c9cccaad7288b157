/*
 * Passes the arguments to `run`, skipping argv[0] only if present.
 */
#include <iostream>

#include "driver/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return vek::run({argv + (argc > 0), argv + argc}, std::cout, std::cerr);
}
