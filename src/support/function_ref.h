// A borrowed callable: lets a walk that takes a lambda be an ordinary function, compiled once, that allocates nothing.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace vek {

template <class Signature>
class FunctionRef;

// For parameters only: it must not outlive the callable that it was made from.
template <class Return, class... Parameters>
class FunctionRef<Return(Parameters...)> {
 public:
  template <class Callable>
    requires std::is_class_v<Callable> && std::is_invocable_r_v<Return, const Callable&, Parameters...>
  FunctionRef(const Callable& callable)
      : callable_(&callable), call_([](const void* target, Parameters... arguments) -> Return {
          return (*static_cast<const Callable*>(target))(std::forward<Parameters>(arguments)...);
        }) {}

  Return operator()(Parameters... arguments) const { return call_(callable_, std::forward<Parameters>(arguments)...); }

 private:
  const void* callable_;
  Return (*call_)(const void*, Parameters...);
};

}  // namespace vek
