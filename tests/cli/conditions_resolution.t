Resolution ties every name and operator to the entry it means before conditions are built from it. What it chose
shows in the conditions: the precondition of the meaning chosen, and the types of the names that let and case bind.

An overloaded function is chosen by the type that its place expects, and else by its arguments; an operand or an
equivalence is resolved against what the operator or the other side takes.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   value
  >     f : Int -~-> Int
  >     f(x) is x pre x > 1,
  >     f : Bool -~-> Bool
  >     f(b) is b pre b,
  >     i : Int,
  >     k : Int = f(i),
  >     c : Bool = f(f(2) > 0),
  >     q : Bool = (f(i) = i) is f(false)
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:8:16: CC:
  -- application arguments and/or precondition
  let x = i in x > 1 end
  
  A.vek:9:19: CC:
  -- application arguments and/or precondition
  let x = 2 in x > 1 end
  
  A.vek:9:17: CC:
  -- application arguments and/or precondition
  let b = f(2) > 0 in b end
  
  A.vek:10:18: CC:
  -- application arguments and/or precondition
  let x = i in x > 1 end
  
  A.vek:10:31: CC:
  -- application arguments and/or precondition
  let b = false in b end
  
  vekck completed: 5 confidence conditions generated

A let binds its names with the most precise type of their value, so that n, u and the length of r are known to be
natural numbers. Patterns, list bindings and case branches bind theirs with the types of the parts they match.

  $ cat > B.vek <<EOF
  > scheme B = class
  >   type L == nil | cons(hd : Int, tl : L)
  >   value
  >     g : Nat -> Int,
  >     x : Int,
  >     a : Int = let n = 1, m = n + x in g(n) + g(m) end,
  >     b : Int = let (u, v) = (2, x) in g(u) + g(v) end,
  >     c : Int = let cons(h, t) = cons(4, nil) in g(h) end,
  >     d : Int-list = <. g(j) | j in <. 1 .. 3 .> .>,
  >     e : Int = case (3, x) of (1, w) -> g(w), (y, z) -> g(y) + g(z) end,
  >     f : Int = case <. x .> of <. y .> ^ r -> g(y) + g(len r), _ -> 0 end
  > end
  > EOF
  $ vekck -c B.vek 2>/dev/null
  B.vek:6:47: CC:
  -- application arguments and/or precondition
  m >= 0
  
  B.vek:7:46: CC:
  -- application arguments and/or precondition
  v >= 0
  
  B.vek:8:49: CC:
  -- application arguments and/or precondition
  h >= 0
  
  B.vek:9:24: CC:
  -- application arguments and/or precondition
  j >= 0
  
  B.vek:10:41: CC:
  -- application arguments and/or precondition
  w >= 0
  
  B.vek:10:57: CC:
  -- application arguments and/or precondition
  y >= 0
  
  B.vek:10:64: CC:
  -- application arguments and/or precondition
  z >= 0
  
  B.vek:11:47: CC:
  -- application arguments and/or precondition
  y >= 0
  
  vekck completed: 8 confidence conditions generated

A parameter hides the variable of its name; a local expression gets entries of its own, whose definitions have
their conditions too.

  $ cat > D.vek <<EOF
  > scheme D = class
  >   variable v, x : Nat, y : Int := -1
  >   channel ch : Nat
  >   value
  >     h : Nat -> write v Unit
  >     h(x) is v := x,
  >     k : Unit -> write v read y Unit
  >     k() is v := y,
  >     m : Int -> in ch write v Int
  >     m(a) is local variable t : Int := a value b : Nat = a in v := ch? + b ; t := b ; t end
  > end
  > EOF
  $ vekck -c D.vek 2>/dev/null
  D.vek:8:17: CC:
  -- assigned value in subtype
  y >= 0
  
  D.vek:10:57: CC:
  -- value in subtype
  a >= 0
  
  vekck completed: 2 confidence conditions generated

Qualifiers are resolved with their array indices: in the accesses of a function type, of an element of an array
expression, and of the element of a comprehended access, whose bound index is left as it is written. An operator
name may be a map.

  $ cat > C.vek <<EOF
  > scheme C = class
  >   object O[i : Nat] : class object P : class variable v : Int end value k : Int end
  >   object R[i : Int] : class variable w : Int end
  >   type T
  >   value
  >     f : Unit -> read O[n - 1].P.v Unit, n : Int,
  >     g : Int -> write {R[j].w | j : Int :- j > 0} Unit,
  >     card : T -m-> Int, t : T
  >   axiom
  >     [| i, j : Nat :- O[i] |][1, 2 - 3].k = O[4 - 5].k,
  >     card t = 0
  > end
  > EOF
  $ vekck -cc C.vek 2>/dev/null
  C.vek:6:22: CC:
  -- object array arguments
  n - 1 >= 0
  
  C.vek:10:22: CC:
  -- object array arguments
  2 - 3 >= 0
  
  C.vek:10:44: CC:
  -- object array arguments
  4 - 5 >= 0
  
  vekck completed: 3 confidence conditions generated

An actual parameter may be declared after the instantiation: its class is resolved before it is compared with the
formal's. The scheme's own conditions come once under -cc, at its first instantiation; the actual parameters are
compared at each.

  $ cat > Q.vek <<EOF
  > scheme Q(Y : class type E value z : E axiom z = z end) =
  >   class value x : Y.E, n : Nat = 1 - 1 end
  > EOF
  $ cat > T.vek <<EOF
  > Q scheme T = class
  >   object B : Q(A), A : class type E value z : E, w : E axiom z = w end,
  >     C : Q(A)
  > end
  > EOF
  $ vekck -c T.vek 2>/dev/null
  T.vek:2:16: CC:
  -- actual parameter class implements formal parameter class:
  -- Q.vek:1:45: IC: axiom
  A.z = A.z
  
  T.vek:3:11: CC:
  -- actual parameter class implements formal parameter class:
  -- Q.vek:1:45: IC: axiom
  A.z = A.z
  
  vekck completed: 2 confidence conditions generated
  $ vekck -cc T.vek 2>/dev/null
  T.vek:2:16: CC:
  -- actual parameter class implements formal parameter class:
  -- Q.vek:1:45: IC: axiom
  A.z = A.z
  
  Q.vek:2:34: CC:
  -- value in subtype
  1 - 1 >= 0
  
  T.vek:3:11: CC:
  -- actual parameter class implements formal parameter class:
  -- Q.vek:1:45: IC: axiom
  A.z = A.z
  
  vekck completed: 3 confidence conditions generated

Two objects may be each other's actual parameters; what is resolved ahead for a comparison prints nothing, so an
instantiation inside an object declared later still has its conditions in the order of the declarations.

  $ cat > W.vek <<EOF
  > scheme W(Y : class value z : Int axiom z = z end) = class value z : Int axiom z = z end
  > EOF
  $ cat > M.vek <<EOF
  > W scheme M = class
  >   object B : W(A), A : W(B),
  >     E : W(F), F : class value z : Int, w : Int axiom z = w object C : W(D) end,
  >     D : class value z : Int, w : Int axiom z = w end
  > end
  > EOF
  $ vekck -c M.vek 2>/dev/null
  M.vek:3:11: CC:
  -- actual parameter class implements formal parameter class:
  -- W.vek:1:40: IC: axiom
  F.z = F.z
  
  M.vek:3:73: CC:
  -- actual parameter class implements formal parameter class:
  -- W.vek:1:40: IC: axiom
  D.z = D.z
  
  vekck completed: 2 confidence conditions generated

The instantiation may be inside a local expression, and the actual inside an object declared later.

  $ cat > N.vek <<EOF
  > W scheme N = class
  >   value v : Int = local object C : W(X.A) in C.z end
  >   object X : class object A : class value z : Int, w : Int axiom z = w end end
  > end
  > EOF
  $ vekck -c N.vek 2>/dev/null
  N.vek:2:40: CC:
  -- actual parameter class implements formal parameter class:
  -- W.vek:1:40: IC: axiom
  X.A.z = X.A.z
  
  vekck completed: 1 confidence condition generated

A function type written in a typing or a disambiguation is resolved as a declared one is: its subtypes must not be
empty, a partial function said to be total must be so, and the same typing in two classes is the same.

  $ cat > F.vek <<EOF
  > scheme F = class
  >   value f : Int -~-> Int
  >   axiom
  >     (f : Int -> Int) = f,
  >     all h : Int -> {| n : Int :- n > 1 |} :- h = h,
  >     (-\\ x : Int -> {| n : Int :- n > 3 |} :- x(1)) = (-\\ y : Int -> Int :- 1)
  > end
  > EOF
  $ vekck -c F.vek 2>/dev/null
  F.vek:4:10: CC:
  -- value in subtype
  all x_ : Int :- exists! y_ : Int :- y_ = f(x_)
  
  F.vek:5:34: CC:
  -- subtype not empty
  exists n : Int :- n > 1
  
  F.vek:6:34: CC:
  -- subtype not empty
  exists n : Int :- n > 3
  
  vekck completed: 3 confidence conditions generated
  $ cat > R.vek <<EOF
  > scheme R(Y : class value z : Int axiom all g : Int -> Int :- g(z) = g(z) end) = class end
  > EOF
  $ cat > U.vek <<EOF
  > R scheme U = class object B : R(A), A : class value z : Int axiom all g : Int -> Int :- g(z) = g(z) end end
  > EOF
  $ vekck -c U.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated

A long sum takes linear time: of the meanings of `+`, only those that take a pair can apply, so the operands need not
be typed again at every level.

  $ { printf 'scheme S = class value i : Int, s : Int = i'; for k in $(seq 10000); do printf ' + i'; done; echo ' end'; } > S.vek
  $ timeout 5 vekck -c S.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated

Value checking skips an index or a typing before the last dot but one: the i of R[i].B.x. Conditions resolve it where
it would pass the check, and take it as written where it would not; it then gets the condition that its place
gives, and none of its own.

  $ cat > Q.vek <<EOF
  > scheme Q = class
  >   object
  >     R[i : Nat] : class object B : class value x : Int end end,
  >     S[i : Int] : class object B : class value x : Int end end
  >   value n : Nat
  >   axiom
  >     R[n].B.x = 1, R[n + 1].B.x = 1, R[-1].B.x = 1, S[-true].B.x = 1, R[-true].B.x = 1, R[1][-true].B.x = 1,
  >     [| i : Nat :- R[i] |][-true].B.x = 1, [| i : {| j : Int :- j + true |} :- R[i] |][1].B.x = 1
  > end
  > EOF
  $ vekck -c Q.vek
  Checking Q ... 
  Finished Q
  Q.vek:7:37: CC:
  -- object array arguments
  -1 >= 0
  
  Q.vek:7:70: CC:
  -- object array arguments
  -true >= 0
  
  Q.vek:8:19: CC:
  -- object array arguments
  i >= 0
  
  Q.vek:8:19: CC:
  -- object array arguments
  -true >= 0
  
  Q.vek:8:79: CC:
  -- object array arguments
  i >= 0
  
  Q.vek:8:79: CC:
  -- object array arguments
  let j = 1 in j + true end
  
  vekck completed: 6 confidence conditions generated

An operand is typed once, not again under each of the binders around it: the alternatives that checking found for
its parts are kept while the expression is resolved.

  $ { printf 'scheme B = class value b : Bool = '; for k in $(seq 1200); do printf 'card {x%d / 2 | x%d : Nat :- ' $k $k; done
  >   printf true; for k in $(seq 1200); do printf '} > 0'; done; echo ' end'; } > B.vek
  $ timeout 5 vekck -c B.vek 2>/dev/null > B.out
  $ head -n 3 B.out; tail -n 1 B.out
  B.vek:1:37402: CC:
  -- application arguments and/or precondition
  let x = x1200, y = 2 in y ~= 0 end
  vekck completed: 1200 confidence conditions generated

A name that a parameter, a let or a quantifier binds hides the values of the class of overlapping types, which are
found once for the whole class; elsewhere the class's meaning stands.

  $ cat > L.vek <<EOF
  > scheme L = class
  >   value f : Int -~-> Int f(x) is x pre x > 1, g : Bool -~-> Bool g(b) is b pre b
  >   value
  >     r : (Int -> Int) -> Int r(f) is f(3),
  >     s : Int = let f = -\\ y : Int :- y in f(4) end,
  >     t : Bool = all f : Int -> Int :- f(5) > f(6),
  >     u : Bool = let f = 8 in let f = true in g(f) end end,
  >     v : Int = f(7)
  > end
  > EOF
  $ vekck -c L.vek 2>/dev/null
  L.vek:7:46: CC:
  -- application arguments and/or precondition
  let b = f in b end
  
  L.vek:8:16: CC:
  -- application arguments and/or precondition
  let x = 7 in x > 1 end
  
  vekck completed: 2 confidence conditions generated

A predefined operator is chosen by its fixity and by the type that its place expects, here `-` on integers and on
reals, infix and prefix, in one class.

  $ cat > O.vek <<EOF
  > scheme O = class
  >   value f : Int -~-> Int f(x) is x pre x > 1, g : Real -~-> Real g(y) is y pre y > 1.0, a : Int, b : Real
  >   value
  >     i : Int = f(a - 1) + f(-a),
  >     r : Real = g(b - 1.0) + g(-b),
  >     c : Bool = f(-a) - a = f(a) - -a
  > end
  > EOF
  $ vekck -c O.vek 2>/dev/null | grep '^let'
  let x = a - 1 in x > 1 end
  let x = -a in x > 1 end
  let y = b - 1.0 in y > 1.0 end
  let y = -b in y > 1.0 end
  let x = -a in x > 1 end
  let x = a in x > 1 end

Of many meanings of a name in one class, those that may take the first argument are found by the sort that it
starts with; an argument of no sort reads them all. Each condition is that of the meaning that the argument chose.

  $ cat > M.vek <<EOF
  > scheme M = class
  >   type T0, T1, T2, T3, T4, T5, T6, T7, T8, T9
  >   value c0 : T0, c1 : T1, c2 : T2, c3 : T3, c4 : T4, c5 : T5, c6 : T6, c7 : T7, c8 : T8, c9 : T9
  >   value
  >     f : T0 -~-> Int f(x) is 0 pre x = c0, + : T0 >< Int -~-> Int x + k is k pre x = c0,
  >     f : T1 -~-> Int f(x) is 1 pre x = c1, + : T1 >< Int -~-> Int x + k is k pre x = c1,
  >     f : T2 -~-> Int f(x) is 2 pre x = c2, + : T2 >< Int -~-> Int x + k is k pre x = c2,
  >     f : T3 -~-> Int f(x) is 3 pre x = c3, + : T3 >< Int -~-> Int x + k is k pre x = c3,
  >     f : T4 -~-> Int f(x) is 4 pre x = c4, + : T4 >< Int -~-> Int x + k is k pre x = c4,
  >     f : T5 -~-> Int f(x) is 5 pre x = c5, + : T5 >< Int -~-> Int x + k is k pre x = c5,
  >     f : T6 -~-> Int f(x) is 6 pre x = c6, + : T6 >< Int -~-> Int x + k is k pre x = c6,
  >     f : T7 -~-> Int f(x) is 7 pre x = c7, + : T7 >< Int -~-> Int x + k is k pre x = c7,
  >     f : T8 -~-> Int f(x) is 8 pre x = c8, + : T8 >< Int -~-> Int x + k is k pre x = c8,
  >     f : T9 -~-> Int f(x) is 9 pre x = c9, + : T9 >< Int -~-> Int x + k is k pre x = c9,
  >     f : Int -~-> Int f(k) is k pre k > 0
  >   value y : Int = f(c3) + f(c9) + f(7) + (c6 + 1)
  > end
  > EOF
  $ vekck -c M.vek 2>/dev/null
  M.vek:16:20: CC:
  -- application arguments and/or precondition
  let x = c3 in x = c3 end
  
  M.vek:16:28: CC:
  -- application arguments and/or precondition
  let x = c9 in x = c9 end
  
  M.vek:16:36: CC:
  -- application arguments and/or precondition
  let k = 7 in k > 0 end
  
  M.vek:16:48: CC:
  -- application arguments and/or precondition
  let x = c6, k = 1 in x = c6 end
  
  vekck completed: 4 confidence conditions generated
