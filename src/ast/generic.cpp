#include "ast/generic.h"

namespace vek {
namespace {

// Terms share their parts freely, so most equal parts are the same node.
struct Structural {
  bool operator()(TypeExpr a, TypeExpr b) const { return a == b; }
  bool operator()(ValueExpr a, ValueExpr b) const { return a == b; }
};

}  // namespace

bool operator==(TypeExpr a, TypeExpr b) { return a.same_node(b) || equal_children(a, b, Structural{}); }
bool operator==(ValueExpr a, ValueExpr b) { return a.same_node(b) || equal_children(a, b, Structural{}); }
bool operator==(ObjectExpr a, ObjectExpr b) { return a.same_node(b) || equal_children(a, b, Structural{}); }

}  // namespace vek
