#include "types/relation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "ast/generic.h"
#include "env/offers.h"
#include "types/accesses.h"
#include "types/coercions.h"
#include "types/name_lookup.h"
#include "types/type_variables.h"

namespace vek {

using namespace type_expr;

namespace {

struct Side {
  TypeExpr type;
  Direction direction;

  Side part(TypeExpr component) const { return {component, direction}; }
};

Direction flip_direction(Direction direction) {
  if (direction == Direction::nil) return direction;
  return direction == Direction::up ? Direction::down : Direction::up;
}

FunctionArrow combine_arrows(FunctionArrow a, FunctionArrow b) { return a == FunctionArrow::total ? b : a; }

// The type built from these fields, which is `first` or `second` itself if they are its own: relating `Nat-set` with
// `Int-set` gives the second, and builds nothing.
template <class C>
TypeExpr rebuilt(TypeExpr first, TypeExpr second, const C& fields) {
  for (const TypeExpr side : {first, second})
    if (const C* own = side.as<C>(); own && same_nodes(*own, fields)) return side;
  return fields;
}

// It has been reported, and relates to everything.
bool is_undefined_name(TypeExpr type) {
  const auto* name = type.as<defined>();
  return name && name->id->definition.is<type_definition::undef_type>();
}

bool is_basic(TypeExpr type) { return type.is<unit, bool_, int_, nat, real, char_, type_expr::time>(); }

OverlapClass::Shape shape_of(TypeExpr type) {
  using Shape = OverlapClass::Shape;
  if (type.is<unit>()) return Shape::unit;
  if (type.is<bool_>()) return Shape::bool_;
  if (type.is<int_, nat>()) return Shape::integer;
  if (type.is<real, type_expr::time>()) return Shape::real;
  if (type.is<char_>()) return Shape::char_;
  if (set_element(type)) return Shape::set;
  if (list_element(type)) return Shape::list;
  if (map_parts(type)) return Shape::map;
  return type.is<fun>() ? Shape::function : Shape::none;
}

// Whether two types are made by constructors of one kind, finite or not, so that they relate component by component.
bool built_alike(TypeExpr a, TypeExpr b) {
  using Shape = OverlapClass::Shape;
  if (const auto *x = a.as<product>(), *y = b.as<product>(); x && y)
    return x->components.length() == y->components.length();
  const Shape shape = shape_of(a);
  return shape >= Shape::set && shape <= Shape::function && shape == shape_of(b);  // a collection or a function
}

std::optional<TypeExpr> relate_by_coercion(const Side& a, const Side& b, Direction direction) {
  const auto chains = [&](const Side& side) {
    TypeId id = side.type.get<defined>().id;
    if (side.direction != direction) return Coercions{};
    return direction == Direction::up ? id->up_coercions : id->down_coercions;
  };
  if (passes_through(chains(a), b.type.get<defined>().id)) return b.type;
  if (passes_through(chains(b), a.type.get<defined>().id)) return a.type;
  if (TypeId common = find_common_coercion_type(chains(a), chains(b))) return defined{common};
  return std::nullopt;
}

bool has_coercions(TypeId id) { return !id->up_coercions.empty() || !id->down_coercions.empty(); }

// A sort, variant, record or union that is no choice of a union and has no choices relates to nothing but itself; so
// does any of them where no coercion applies.
TypeId plain_sort(TypeExpr type, bool coercions_apply = true) {
  const auto* name = type.as<defined>();
  return name && !(coercions_apply && has_coercions(name->id)) && name->id->definition.is<type_definition::sort>()
             ? name->id
             : nullptr;
}

// Two names of types that one coerces to the other or both to a third.
std::optional<TypeExpr> relate_by_coercions(const Side& a, const Side& b) {
  TypeId x = a.type.get<defined>().id;
  TypeId y = b.type.get<defined>().id;
  if (!has_coercions(x) && !has_coercions(y)) return std::nullopt;
  if (const auto above = relate_by_coercion(a, b, Direction::up)) return above;
  return relate_by_coercion(a, b, Direction::down);
}

// Basic types relate if they are the same or both numbers of one kind.
bool basic_types_relate(TypeExpr a, TypeExpr b) {
  return a.same_node(b) || (a.is<int_, nat>() && b.is<int_, nat>()) ||
         (a.is<real, type_expr::time>() && b.is<real, type_expr::time>());
}

// Whether two types are one basic type or name one type, which relates to itself without a relation: `Int` with `Int`,
// as a value is most often held against the type that it was declared with.
bool plainly_same(TypeExpr a, TypeExpr b) {
  if (is_basic(a)) return a.same_node(b);
  const auto* x = a.as<defined>();
  const auto* y = b.as<defined>();
  return x && y && x->id == y->id;
}

// One relation between two types, from left to right. It carries the type variables bound so far, and is over at the
// first pair of components that do not relate.
class Relation {
 public:
  explicit Relation(Context& cx) : cx_(cx) {}

  // The combined type, or `none`.
  TypeExpr type_relation(const Side& first, const Side& second) {
    const TypeExpr combined = relate(first, second);
    return failed_ ? none{} : combined;
  }

  // The next pair of components of an argument product and a parameter product, after those related so far.
  void relate_component(TypeExpr argument, TypeExpr parameter) {
    relate({argument, Direction::up}, {parameter, Direction::nil});
  }

  bool failed() const { return failed_; }
  const PolyBindings& bindings() const { return bindings_; }

 private:
  // The cases are tested in turn, without an optional result: a term in an optional is written in two parts and read
  // back whole, which costs more than the test.
  TypeExpr relate(Side a, Side b) {
    if (failed_) return none{};
    a.type = essential_type(a.type);
    b.type = essential_type(b.type);
    if (a.type.is<none>() || b.type.is<none>()) return none{};
    if (is_basic(a.type) && is_basic(b.type)) return relate_basic_types(a.type, b.type);
    if (a.type.is<defined>() && b.type.is<defined>()) return relate_names(a, b);
    if (built_alike(a.type, b.type)) return relate_structures(a, b);
    if (a.type.is<any>()) return b.type;
    if (b.type.is<any>()) return a.type;
    if (a.type.is<poly>() || b.type.is<poly>()) return relate_variable(a, b);
    return relate_meanings(a, b);
  }

  TypeExpr relate_basic_types(TypeExpr a, TypeExpr b) {
    if (!basic_types_relate(a, b)) return fail();
    if (a.same_node(b)) return a;
    return a.is<int_, nat>() ? TypeExpr(int_{}) : TypeExpr(real{});
  }

  TypeExpr relate_names(const Side& a, const Side& b) {
    if (a.type.get<defined>().id == b.type.get<defined>().id) return a.type;
    if (const auto related = relate_by_coercions(a, b)) return *related;
    return relate_meanings(a, b);
  }

  // What is left: one side names an abbreviation, or a type that has been reported.
  TypeExpr relate_meanings(const Side& a, const Side& b) {
    if (is_undefined_name(a.type)) return any{};
    if (const auto meaning = meaning_of(a.type)) return expand(a.part(*meaning), b);
    if (is_undefined_name(b.type)) return any{};
    if (const auto meaning = meaning_of(b.type)) return expand(a, b.part(*meaning));
    return fail();
  }

  TypeExpr fail() {
    failed_ = true;
    return none{};
  }

  // Two types that are built alike.
  TypeExpr relate_structures(const Side& a, const Side& b) {
    if (const TypeExpr* x = set_element(a.type))
      return collection<fin_set, infin_set>(a, b, relate(a.part(*x), b.part(*set_element(b.type))));
    if (const TypeExpr* x = list_element(a.type))
      return collection<fin_list, infin_list>(a, b, relate(a.part(*x), b.part(*list_element(b.type))));
    if (const auto x = map_parts(a.type)) {
      const MapParts y = *map_parts(b.type);
      const TypeExpr domain = relate(a.part(x->domain), b.part(y.domain));
      return collection<fin_map, infin_map>(a, b, domain, relate(a.part(x->range), b.part(y.range)));
    }
    if (a.type.is<fun>()) return relate_functions(a, b);
    const List<TypeExpr> xs = a.type.get<product>().components;
    const List<TypeExpr> ys = b.type.get<product>().components;
    return build(a, b, product{relate_product_components(a, xs, b, ys)});
  }

  template <class Finite, class Infinite, class... Components>
  TypeExpr collection(const Side& a, const Side& b, Components... components) const {
    if (a.type.is<Finite>() && b.type.is<Finite>()) return build(a, b, Finite{components...});
    return build(a, b, Infinite{components...});
  }

  TypeExpr relate_functions(const Side& a, const Side& b) {
    const fun& f = a.type.get<fun>();
    const fun& g = b.type.get<fun>();
    const TypeExpr parameter =
        relate({f.parameter, flip_direction(a.direction)}, {g.parameter, flip_direction(b.direction)});
    if (failed_) return none{};
    const Result result{relate(a.part(f.result.type), b.part(g.result.type)),
                        union_effects(f.result.effects, g.result.effects)};
    return build(a, b, fun{parameter, combine_arrows(f.arrow, g.arrow), result});
  }

  // The related components, as the list of either side where they are its own.
  List<TypeExpr> relate_product_components(const Side& a, List<TypeExpr> xs, const Side& b, List<TypeExpr> ys) {
    if (xs.empty()) return xs;
    const TypeExpr head = relate(a.part(xs.front()), b.part(ys.front()));
    const List<TypeExpr> tail = relate_product_components(a, xs.tail(), b, ys.tail());
    if (failed_ || (head.same_node(xs.front()) && tail.same_node(xs.tail()))) return xs;
    if (head.same_node(ys.front()) && tail.same_node(ys.tail())) return ys;
    return tail.prepended(head);
  }

  template <class C>
  TypeExpr build(const Side& a, const Side& b, const C& fields) const {
    return failed_ ? none{} : rebuilt(a.type, b.type, fields);
  }

  // A bound variable is related with the direction of its binding, whichever side it stands on.
  TypeExpr relate_variable(const Side& a, const Side& b) {
    const bool on_the_left = a.type.is<poly>();
    const int number = (on_the_left ? a : b).type.get<poly>().number;
    const Side& other = on_the_left ? b : a;
    if (const auto bound = bindings_.lookup_poly_binding(number)) {
      const Side meaning{bound->type, bound->direction};
      return on_the_left ? relate(meaning, b) : relate(a, meaning);
    }
    bindings_.bind({number, other.type, other.direction});
    return other.type;
  }

  // What a type name stands for, unless it is a sort.
  std::optional<TypeExpr> meaning_of(TypeExpr type) const {
    if (const auto* named = type.as<named_type>())
      if (TypeId id = lookup_type_name(cx_, named->name)) return defined{id};
    return abbreviated_type(type);
  }

  // With `A2 = A1 >< A1, A3 = A2 >< A2 ...` the same pair comes up exponentially often, so a long relation remembers.
  TypeExpr expand(const Side& a, const Side& b) {
    constexpr int usual_expansions = 64;
    if (++expansions_ < usual_expansions) return relate(a, b);
    const Pair pair{a.type.address(), a.direction, b.type.address(), b.direction, bindings_.size()};
    if (const auto known = related_.find(pair); known != related_.end()) return known->second;
    const TypeExpr combined = relate(a, b);
    return related_[pair] = combined;
  }

  using Pair = std::tuple<const void*, Direction, const void*, Direction, std::size_t>;

  Context& cx_;
  PolyBindings bindings_;
  bool failed_ = false;
  int expansions_ = 0;
  std::map<Pair, TypeExpr> related_;
};

// Relating a type with itself replaces its variables by what they are bound to. A basic type or a type name comes back
// as it is, so `Int >< Int -> Int` needs no relation for its result.
TypeExpr bound_result_type(Relation& relation, TypeExpr type) {
  if (is_basic(type) || type.is<defined>()) return type;
  return relation.type_relation({type, Direction::nil}, {type, Direction::nil});
}

// An argument may be coerced up into a union that the parameter names.
bool argument_fits(Relation& relation, TypeExpr argument, TypeExpr parameter) {
  return !relation.type_relation({argument, Direction::up}, {parameter, Direction::nil}).is<none>();
}

// A depth-first walk through the tuples of argument alternatives, which relates each component once for all the tuples
// that begin alike. What the components before have bound their type variables to is all that decides whether the
// rest can fit, so the walk remembers the bindings after which nothing did: without type variables, a component that
// no alternative fits is found once, not once for every way to choose the components before it.
class TupleSearch {
 public:
  TupleSearch(Context& cx, List<TypeExpr> parameters, std::span<const std::span<const Result>> components)
      : parameters_(parameters.begin(), parameters.end()),
        components_(components),
        relation_(std::in_place, cx),
        chosen_(components.size()),
        hopeless_(components.size()) {}

  std::vector<std::vector<std::size_t>> run(std::size_t limit) {
    std::optional<std::size_t> level = 0;
    while (level && found_.size() < limit && steps_ < step_limit) level = step(*level);
    return std::move(found_);
  }

 private:
  // Far more than the applications of any module need. It bounds the walk where type variables are bound in ever new
  // ways, as when `t = t` compares a tuple `t` of thousands of typings with itself.
  static constexpr std::size_t step_limit = std::size_t{1} << 16;

  struct Branch {
    std::size_t level;
    std::size_t next;
    Relation before;
    std::size_t found_before;
  };

  // Goes on from a level that the tuple has reached; the level to go on from next, or none when the walk is over.
  std::optional<std::size_t> step(std::size_t level) {
    if (level == components_.size()) {
      found_.push_back(chosen_);
      return next_branch();
    }
    if (components_[level].size() == 1) return try_alternative(level, 0) ? std::optional(level + 1) : next_branch();
    if (!is_hopeless(level)) branches_.push_back({level, 0, *relation_, found_.size()});
    return next_branch();
  }

  // The next alternative at the innermost level that has one left, related after the components before that level.
  std::optional<std::size_t> next_branch() {
    while (!branches_.empty()) {
      Branch& branch = branches_.back();
      if (branch.next < components_[branch.level].size()) {
        relation_.emplace(branch.before);
        const std::size_t level = branch.level;
        if (try_alternative(level, branch.next++)) return level + 1;
        continue;
      }
      if (found_.size() == branch.found_before) hopeless_[branch.level].push_back(branch.before.bindings());
      branches_.pop_back();
    }
    return std::nullopt;
  }

  bool try_alternative(std::size_t level, std::size_t alternative) {
    ++steps_;
    chosen_[level] = alternative;
    relation_->relate_component(components_[level][alternative].type, parameters_[level]);
    return !relation_->failed();
  }

  bool is_hopeless(std::size_t level) const {
    return std::ranges::any_of(hopeless_[level],
                               [&](const PolyBindings& bindings) { return bindings.same_as(relation_->bindings()); });
  }

  std::vector<TypeExpr> parameters_;
  std::span<const std::span<const Result>> components_;
  std::optional<Relation> relation_;  // of the components chosen so far
  std::vector<std::size_t> chosen_;
  std::vector<Branch> branches_;
  std::vector<std::vector<PolyBindings>> hopeless_;  // for each level, the bindings after which nothing fits
  std::vector<std::vector<std::size_t>> found_;
  std::size_t steps_ = 0;
};

}  // namespace

std::optional<OverlapClass> overlap_class(TypeExpr type) {
  type = essential_type(type);
  while (const auto meaning = abbreviated_type(type)) type = essential_type(*meaning);
  if (type.is<any, poly, named_type>() || is_undefined_name(type)) return std::nullopt;
  if (const auto* name = type.as<defined>()) return OverlapClass{OverlapClass::Shape::sort, name->id};
  if (const auto* tuple = type.as<product>())
    return OverlapClass{OverlapClass::Shape::product, nullptr, tuple->components.length()};
  return OverlapClass{shape_of(type)};
}

TypeId isolated_parameter_sort(TypeExpr type) {
  const auto* function = strip_brackets_and_subtypes(type).as<fun>();
  return function ? plain_sort(strip_brackets_and_subtypes(function->parameter)) : nullptr;
}

SortAt isolated_sort_at(TypeExpr type) {
  const SortAt sort = sort_and_next_at(type);
  if (!sort.sort || has_coercions(sort.sort)) return {};
  return sort.next && has_coercions(sort.next) ? sort.without_next() : sort;
}

bool plainly_apart(TypeExpr a, TypeExpr b, bool coercions_apply) {
  a = strip_brackets_and_subtypes(a);
  b = strip_brackets_and_subtypes(b);
  if (a.is<fun>() && b.is<fun>()) return plainly_apart(a.get<fun>().parameter, b.get<fun>().parameter, coercions_apply);
  const auto* x = a.as<product>();
  const auto* y = b.as<product>();
  if (x && y)
    return !x->components.empty() && !y->components.empty() &&
           plainly_apart(x->components.front(), y->components.front(), coercions_apply);
  if ((x && is_basic(b)) || (y && is_basic(a))) return true;
  if (is_basic(a) && is_basic(b)) return !basic_types_relate(a, b);
  TypeId first = plain_sort(a, coercions_apply);
  TypeId second = plain_sort(b, coercions_apply);
  return first && second && first != second;
}

bool types_overlap(Context& cx, TypeExpr first, Direction direction, TypeExpr second) {
  if (plainly_same(first, second)) return true;
  return !plainly_apart(first, second, direction != Direction::nil) &&
         !Relation(cx).type_relation({first, direction}, {second, Direction::nil}).is<none>();
}

TypeExpr combine_types(Context& cx, TypeExpr first, TypeExpr second) {
  return Relation(cx).type_relation({first, Direction::up}, {second, Direction::up});
}

TypeExpr relate_to_shape(Context& cx, TypeExpr type, TypeExpr shape) {
  return Relation(cx).type_relation({type, Direction::nil}, {shape, Direction::nil});
}

std::optional<ArgumentMatch> match_argument_alternatives(Context& cx, TypeExpr parameter,
                                                         std::span<const Result> arguments, const Result& result) {
  std::optional<ArgumentMatch> match;
  TypeExpr first_fitting;
  for (const Result& argument : arguments) {
    Relation relation(cx);
    if (!argument_fits(relation, argument.type, parameter)) continue;
    if (match) {
      match->ambiguous.push_back(argument.type);
      continue;
    }
    const TypeExpr type = bound_result_type(relation, result.type);
    if (type.is<none>()) return std::nullopt;
    match = ArgumentMatch{{type, union_effects(argument.effects, result.effects)}};
    first_fitting = argument.type;
  }
  if (match && !match->ambiguous.empty()) match->ambiguous.push_back(first_fitting);
  return match;
}

std::vector<std::vector<std::size_t>> fitting_argument_tuples(Context& cx, TypeExpr parameter,
                                                              std::span<const std::span<const Result>> components,
                                                              std::size_t limit) {
  // The parameter seen as a product of as many components, as a product of arguments sees it. One that any product
  // fits, as a type variable or a type reported as not defined, is the shape itself or `any`.
  const TypeExpr shape = product{repeated<TypeExpr>(any{}, components.size())};
  const TypeExpr seen = relate_to_shape(cx, parameter, shape);
  if (seen.is<none>()) return {};
  const auto* parameters = seen.as<product>();
  if (!parameters || seen.same_node(shape)) parameters = &shape.get<product>();
  return TupleSearch(cx, parameters->components, components).run(limit);
}

}  // namespace vek
