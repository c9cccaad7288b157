Patterns, let and case.

A pattern is matched against the type of what it takes apart: products by their length, lists by their element
type, constructors by their result type. A name in a pattern denotes a value, which must not read the state.

  $ cat > PAT.vek <<EOF
  > scheme PAT =
  >   class
  >     type
  >       List == empty | cons(head : Int, tail : List),
  >       Shape == dot | box(Int, Int) | line(Int),
  >       Other == empty | node(Int) | node(Bool)
  >     variable v : Int
  >     value
  >       r : Int = 1, w : Unit -> read v Int,
  >       a : Int >< Bool -> Int  a(x) is case x of (1, true) -> 1, (y, z, q) -> 2, _ -> 3 end,
  >       b : Int-list -> Int  b(l) is case l of <. .> -> 0, <. x, 2 .> -> x, <. x .> ^ t -> x end,
  >       c : Int -> Int  c(n) is case n of <. x .> -> x, <. x .> ^ t -> 1, true -> 2, r -> 3, _ -> 4 end,
  >       d : List -> Int  d(l) is case l of empty -> 0, cons(h, empty) -> h, cons(h, t, u) -> 1, cons(h) -> 2 end,
  >       e : Shape -> Int  e(s) is case s of box(x, y) -> x, line(x) -> x, dot(x) -> 0, _ -> 1 end,
  >       f : Int -> Int  f(n) is case n of 1 -> 1, 2 -> true end,
  >       g : Int -> Int  g(n) is case n of 1 -> 1, 2 -> 2.0 end,
  >       h : List -> Int  h(l) is case l of cons(x, y) -> x, _ -> 0 end,
  >       i : Int -> Int  i(n) is case n of cons(x, y) -> x, w(x) -> x, _ -> 0 end,
  >       j : Other -> Int  j(o) is case o of node(x) -> 1, empty -> 0 end,
  >       k : Int -> read v Int  k(n) is case n of v -> 1, _ -> 0 end
  >   end
  > EOF
  $ vekck PAT.vek
  Checking PAT ... 
  PAT.vek:10:78: Structure of pattern does not match structure of type Int >< Bool
  PAT.vek:12:41: Expected list type; found Int
  PAT.vek:12:65: Expected list type; found Int
  PAT.vek:12:81: Expected type Int
  found type Bool
  PAT.vek:13:87: Structure of pattern does not match structure of argument type Int >< List
  PAT.vek:14:78: dot with possible type(s) Shape
  cannot give result type Shape
  PAT.vek:15:46: type Int
  and type Bool
  do not share a least upper bound
  PAT.vek:16:46: type Int
  and type Real
  do not share a least upper bound
  PAT.vek:18:50: cons with possible type(s) Int >< List -> List
  cannot give result type Int
  PAT.vek:18:61: Expected type Int
  found type read v Int
  PAT.vek:18:66: type Unit
  and type Int
  do not share a least upper bound
  PAT.vek:19:49: Unresolvable overloading between types Bool -> Other or
  Int -> Other
  PAT.vek:20:48: Result type read v Int not pure
  PAT.vek:20:53: Expected type Int
  found type read v Int
  Finished PAT
  vekck completed: 14 error messages generated

A let definition needs one typing of its value, and its binding takes the value apart like a product pattern. An
implicit let checks the values inside its typing like any typing.

  $ cat > LET.vek <<EOF
  > scheme LET =
  >   class
  >     value
  >       n : Int, n : Bool, p : Int >< Bool = (1, true),
  >       a : Int = let x = n in 1 end,
  >       b : Int = let (x, y) = p, z = x in z end,
  >       c : Int = let (x, y, z) = p in 1 end,
  >       d : Int = let (x, y) = p in y end,
  >       e : Int = let <. x .> ^ t = <. 1, 2 .> in x end,
  >       f : Int = let x : {| i : Int :- nope |} in x end,
  >       g : Int = let x : Int :- x > 0 in x + 1 end,
  >       h : Int = let x = {} in 1 end
  >   end
  > EOF
  $ vekck LET.vek
  Checking LET ... 
  LET.vek:5:25: Unresolvable overloading between types Bool or
  Int
  LET.vek:7:29: Structure of product binding (x, y, z) does not match structure of type Int >< Bool
  LET.vek:8:17: Expected type Int
  found type Bool
  LET.vek:10:39: Value name nope hidden, renamed, or not defined
  LET.vek:12:25: Disambiguation needed
  Finished LET
  vekck completed: 5 error messages generated
