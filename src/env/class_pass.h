// The walk over a class expression that every pass makes.
#pragma once

#include "env/context.h"

namespace vek {

// Keeps `cx.scope` at the part of the class environment that belongs to the class expression at hand. A pass supplies
// what it does for a declaration, and whatever else it does on the way.
class ClassPass {
 public:
  explicit ClassPass(Context& context) : cx(context) {}
  virtual ~ClassPass() = default;
  ClassPass(const ClassPass&) = delete;
  ClassPass& operator=(const ClassPass&) = delete;

  void walk(Class class_expr);

 protected:
  virtual void declaration(Decl decl) = 0;

  // Before the declarations of a `class ... end`, in its part of the scope.
  virtual void before_basic(const class_::basic& /*basic*/) {}

  // Unless it is overridden, an instantiation stands for the scheme's class.
  virtual void instantiation(const class_::instantiation& /*use*/, SchemeId scheme) { walk_scheme(scheme); }
  virtual void undefined_scheme(Name /*name*/) {}

  // The scope is at the whole `extend`.
  virtual void before_extend() {}
  virtual void after_extend() {}

  virtual void before_with(const class_::with& /*clause*/) {}
  virtual void after_hide(const class_::hide& /*clause*/) {}
  virtual void after_rename(const class_::rename& /*clause*/) {}

  // Inside its own class, a scheme is not defined.
  void walk_scheme(SchemeId scheme);

  Context& cx;

 private:
  void walk_extend(const class_::extend& extend);
  void walk_instantiation(const class_::instantiation& use);
};

// The entry of an object definition of the current part; null if the definition was refused as a duplicate.
ObjectId declared_object(const Context& cx, const ObjectDef& def);

}  // namespace vek
