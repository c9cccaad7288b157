/*
 * Writes names, objects, bindings and typings as specification text, each through a stream
 * operator that calls the operators of its parts, so that nested objects and bindings recurse down
 * to plain names. Qualifications and object paths are built as strings that bring their own
 * closing dot, so a caller can put them straight before a name, even when they are empty.
 */
#include "print/operators.h"
#include "print/pieces.h"
#include "print/render.h"

namespace vek {
namespace {

// Exactly one or two underscores count; `___` and `_a` are ordinary names.
bool is_anonymous(ObjectId object) { return object->name.text() == "_" || object->name.text() == "__"; }

}  // namespace

std::ostream& operator<<(std::ostream& out, Op op) { return out << op_text(op); }

std::ostream& operator<<(std::ostream& out, IdOrOp id) {
  const std::optional<Ident> ident = id.as_ident();
  const std::optional<Op> op = id.as_op();
  return out << if_any(ident) << if_any(op);
}

std::ostream& operator<<(std::ostream& out, Name name) {
  const auto* qualified = name.as<name::qual_name>();
  if (!qualified) return out << name_id(name);
  // An operator gets brackets after the dot, as in `O.(+)`, where an identifier gives `O.x`.
  if (qualified->id.as_op()) return out << qualified->object << ".(" << qualified->id << ')';
  return out << qualified->object << '.' << qualified->id;
}

std::ostream& operator<<(std::ostream& out, ObjectExpr object) {
  using namespace object_expr;
  object.match([&](const obj_name& o) { out << o.name; },
               [&](const obj_appl& o) { out << o.object << '[' << joined(o.indices, ",") << ']'; },
               [&](const obj_array& o) { out << "[|" << joined(o.typings) << " :- " << o.object << "|]"; },
               [&](const obj_fit& o) { out << o.object << '{' << joined(o.renamings) << '}'; },
               [&](const obj_occ& o) { out << print_object_path(enclosing_objects(o.id)) << o.id->name; },
               [&](const qual_occ& o) { out << o.object << '.' << o.id->name; });
  return out;
}

std::ostream& operator<<(std::ostream& out, DefinedItem item) {
  out << item_id(item);
  if (const auto* typed = item.as<defined_item::disamb>()) out << " : " << typed->type;
  return out;
}

std::ostream& operator<<(std::ostream& out, const RenamePair& pair) {
  return out << pair.new_item << " for " << pair.old_item;
}

std::ostream& operator<<(std::ostream& out, Binding binding) {
  binding.match([&](const binding::single& b) { out << b.id; },
                [&](const binding::product& b) { out << '(' << joined(b.bindings) << ')'; });
  return out;
}

std::ostream& operator<<(std::ostream& out, Typing typing) {
  typing.match([&](const typing::single& t) { out << t.binding; },
               [&](const typing::multiple& t) { out << joined(t.bindings); });
  return out << " : " << written_type(typing);
}

std::string print_bindings(List<Binding> bindings) { return text_of(joined(bindings)); }

std::string print_opt_qualification(OptQualification qualification) {
  return qualification ? text_of(*qualification) + '.' : "";
}

// An anonymous object leaves no dot behind: the chain A, _, B gives `A.B.`, and a chain of
// anonymous objects alone gives an empty string.
std::string print_object_path(ObjectChain objects) {
  std::string path;
  for (ObjectId object : objects)
    if (!is_anonymous(object)) path.append(object->name.text()).push_back('.');
  return path;
}

// The chain must not be empty, since `back()` does not check. Only the last object is kept:
// writing an `obj_occ` finds the objects around it again from its id.
ObjectExpr obj_occ_of_last(Pos pos, ObjectChain objects) { return object_expr::obj_occ{pos, objects.back()}; }

}  // namespace vek
