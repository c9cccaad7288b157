/*
 * Turns types, accesses and results into specification text, and cuts long lists of alternatives
 * short. A type goes through one visitor whose cases write their parts with the same stream
 * operator, so nesting in the tree becomes recursion; a part in a tight place first passes a
 * precedence test that may put brackets around it. Accesses end in a space, so that a type can
 * follow at once and a result without accesses is just its type. The listing operators at the end
 * share one template and differ in how they write an item.
 */
#include "print/operators.h"
#include "print/pieces.h"
#include "print/precedence.h"
#include "print/render.h"

namespace vek {
namespace {

using namespace type_expr;

constexpr std::string_view or_on_next_line = " or\n";

// A checked type has no brackets of its own, so it gets those that its place needs.
auto at_level(TypeExpr type, int level) {
  // The lambda copies the type and the level, so it can be written after this call has returned;
  // the choice of brackets is made at that moment.
  return Deferred{[=](std::ostream& out) {
    if (type_prec_below(type, level))
      out << type;
    else
      out << '(' << type << ')';
  }};
}

template <class AnyAccesses>
void write_accesses(std::ostream& out, AccessMode mode, AnyAccesses accesses) {
  // An empty list writes nothing at all, not even the mode, so callers need no test of their own.
  if (!accesses.empty()) out << access_mode_text(mode) << ' ' << joined(accesses) << ' ';
}

struct TypeWriter {
  std::ostream& out;

  void operator()(unit) const { out << "Unit"; }
  void operator()(bool_) const { out << "Bool"; }
  void operator()(int_) const { out << "Int"; }
  void operator()(nat) const { out << "Nat"; }
  void operator()(real) const { out << "Real"; }
  void operator()(text) const { out << "Text"; }
  void operator()(char_) const { out << "Char"; }
  void operator()(type_expr::time) const { out << "Time"; }
  void operator()(any) const { out << "any"; }
  void operator()(none) const { out << "none"; }
  void operator()(const poly& t) const { out << "poly(" << t.number << ')'; }
  void operator()(const named_type& t) const { out << t.name; }
  void operator()(const fin_set& t) const { out << at_level(t.element, element_level) << "-set"; }
  void operator()(const infin_set& t) const { out << at_level(t.element, element_level) << "-infset"; }
  void operator()(const fin_list& t) const { out << at_level(t.element, element_level) << "-list"; }
  void operator()(const infin_list& t) const { out << at_level(t.element, element_level) << "-inflist"; }
  // Only the domain can get brackets. The range goes out bare, so a map whose range is a map reads
  // `A -m-> B -m-> C`.
  void operator()(const fin_map& t) const { out << at_level(t.domain, domain_level) << " -m-> " << t.range; }
  void operator()(const infin_map& t) const { out << at_level(t.domain, domain_level) << " -~m-> " << t.range; }
  void operator()(const subtype& t) const { out << "{|." << written_type(t.typing) << ".|}"; }
  void operator()(const bracket& t) const { out << '(' << t.type << ')'; }

  void operator()(const defined& t) const {
    out << print_opt_qualification(t.qualification) << t.id->name;
    // A type that is not an abbreviation ends here, with its name alone.
    if (!abbreviated_type(t.id)) return;
    const TypeExpr expansion = abbreviation_expansion(t.id);
    // The expansion goes through the same operator, so an abbreviation inside it is explained in
    // turn. An expansion that is a `poly` is left out.
    if (!expansion.is<poly>()) out << " (i.e. " << expansion << ')';
  }

  void operator()(const product& t) const {
    out << joined(t.components, " >< ",
                  [](std::ostream& to, TypeExpr component) { to << at_level(component, component_level); });
  }

  void operator()(const function& t) const {
    out << at_level(t.parameter, domain_level) << ' ' << arrow_text(t.arrow) << ' ';
    // Accesses keep the order in which the type lists them, whereas a `Result` is written in the
    // order of `access_modes`.
    for (const AccessDesc& desc : t.result.accesses) write_accesses(out, desc.mode, desc.accesses);
    out << t.result.type;
  }

  void operator()(const fun& t) const {
    out << at_level(t.parameter, domain_level) << ' ' << arrow_text(t.arrow) << ' ' << t.result;
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, TypeExpr type) {
  type.match(TypeWriter{out});
  return out;
}

std::ostream& operator<<(std::ostream& out, Access access) {
  using namespace access;
  access.match([&](const named_access& a) { out << a.name; },
               [&](const enumerated_access& a) { out << '{' << joined(a.accesses) << '}'; },
               [&](const completed_access& a) { out << print_opt_qualification(a.qualification) << "any"; },
               [&](const comprehended_access& a) { out << '{' << a.access << " | " << a.limitation << '}'; });
  return out;
}

std::ostream& operator<<(std::ostream& out, ResolvedAccess access) {
  // The last lambda takes every alternative not named before it, so each of those must have a
  // `qualification` and an `id`; a new one without them does not compile.
  access.match([&](resolved_access::free) { out << "free"; },  //
               [&](resolved_access::any) { out << "any"; },
               [&](resolved_access::qualany a) { out << a.object << ".any"; },
               [&](const auto& a) { out << print_opt_qualification(a.qualification) << a.id->name; });
  return out;
}

std::ostream& operator<<(std::ostream& out, const Result& result) {
  for (const AccessMode mode : access_modes) write_accesses(out, mode, result.effects[mode]);
  return out << result.type;
}

namespace {

template <class Item, class Write>
void write_listed_or(std::ostream& out, const ListedOr<Item>& listed, std::string_view noun, Write write) {
  // The minimum keeps `first(shown)` within the list when there are fewer items than the limit.
  const std::size_t shown = std::min(listed.items.size(), most_listed_alternatives);
  std::string beyond = listed.beyond;
  // A text already in `beyond` is written as it stands; otherwise the items cut off are counted.
  // With a limit of 5, a list of 8 types would end in `3 more types`.
  if (beyond.empty() && listed.items.size() > shown) beyond = std::to_string(listed.items.size() - shown);
  out << joined(listed.items.first(shown), or_on_next_line, write);
  if (!beyond.empty()) out << or_on_next_line << beyond << " more " << noun;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ListedOr<Result>& listed) {
  write_listed_or(out, listed, "alternatives", [&](std::ostream& to, const Result& result) {
    if (listed.as_products)
      to << joined(result.type.get<product>().components, " and ");
    else
      to << result;
  });
  return out;
}

std::ostream& operator<<(std::ostream& out, const ListedOr<TypeExpr>& listed) {
  write_listed_or(out, listed, "types", [](std::ostream& to, TypeExpr type) { to << type; });
  return out;
}

std::ostream& operator<<(std::ostream& out, const ListedOr<ValueId>& listed) {
  write_listed_or(out, listed, "types", [](std::ostream& to, ValueId entry) { to << entry->type; });
  return out;
}

}  // namespace vek
