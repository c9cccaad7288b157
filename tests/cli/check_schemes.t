Instantiation of schemes: the pairing of actual with formal parameters, and whether each actual implements the class
of its formal. Every message of an actual stands at its position.

  $ cat > P.vek <<EOF
  > scheme P(X : class type T, U = T-set value x : T, y : U variable v : Int channel c : Nat
  >   object E : class value e : Bool end end) = class value w : X.T end
  > EOF

An actual that implements everything, one that has each entry with the wrong type or none of it, and one with too
many, too few or an unknown actual. A sort of the formal class is implemented by any type of its name.

  $ cat > A.vek <<EOF
  > P
  > object A : class
  >   object
  >     GOOD : class type T = Int, U = Int-set value x : Int, y : Int-set variable v : Int channel c : Nat
  >       object E : class value e : Bool end end,
  >     BAD : class type U = Bool value x : Bool, y : Int variable v : Bool channel c : Bool object F : class end end,
  >     LACKING : class type T end,
  >     O1 : P(GOOD), O2 : P(BAD), O3 : P(LACKING), O4 : P(GOOD, GOOD), O5 : P(NONE{x for e}), O6 : P
  > end
  > EOF
  $ vekck A.vek
  Checking P ... 
  Finished P
  Checking A ... 
  A.vek:8:54: More actual parameters than formal
  A.vek:8:76: Actual parameter NONE{x for e} hidden, renamed, or not defined
  A.vek:8:97: More formal parameters than actual
  P.vek:2:64: Type name X.T is hidden, renamed, or not defined
  P.vek:2:64: Object name X is hidden, renamed, or not defined
  P.vek:2:64: Object name X is hidden, renamed, or not defined
  A.vek:8:26: Type identifier U of type any-set
   is not implemented by type U (i.e. Bool)
  A.vek:8:26: Type identifier T is not implemented
  A.vek:8:26: Value identifier y with expected type any-set not found
  A.vek:8:26: Variable identifier v with expected type Int not found
  A.vek:8:26: Channel identifier c with expected type Nat not found
  A.vek:8:26: Object identifier E is not implemented
  A.vek:8:39: Type identifier U is not implemented
  A.vek:8:39: Value identifier y is not implemented
  A.vek:8:39: Value identifier x is not implemented
  A.vek:8:39: Variable identifier v is not implemented
  A.vek:8:39: Channel identifier c is not implemented
  A.vek:8:39: Object identifier E is not implemented
  Finished A
  vekck completed: 18 error messages generated

Array objects as actuals: the index types must overlap, and an array is not an element nor the other way round.

  $ cat > R.vek <<EOF
  > scheme R(X[i : Nat] : class value n : Int end) = class end
  > EOF
  $ cat > Q.vek <<EOF
  > scheme Q(X : class value n : Int end) = class end
  > EOF
  $ cat > B.vek <<EOF
  > R, Q
  > object B : class
  >   object N[i : Nat] : class value n : Int end, T[t : Text] : class value n : Int end, E : class value n : Int end,
  >     O1 : R(N), O2 : R(T), O3 : R(E), O4 : Q(N)
  > end
  > EOF
  $ vekck B.vek
  Checking R ... 
  Finished R
  Checking Q ... 
  Finished Q
  Checking B ... 
  B.vek:4:23: Array parameter type Nat not implemented by type Text
  B.vek:4:34: Array object cannot be implemented by element object
  B.vek:4:45: Element object cannot be implemented by array object
  Finished B
  vekck completed: 3 error messages generated

A scheme whose class is an instantiation of another can be instantiated, and a formal parameter can be passed on as
an actual; the actuals of both are checked.

  $ cat > S.vek <<EOF
  > Q
  > scheme S(Y : class value n : Int end) = Q(Y)
  > EOF
  $ cat > C.vek <<EOF
  > S
  > object C : class object GOOD : class value n : Int end, BAD : class value n : Bool end, O1 : S(GOOD), O2 : S(BAD) end
  > EOF
  $ vekck C.vek
  Checking Q ... 
  Finished Q
  Checking S ... 
  Finished S
  Checking C ... 
  C.vek:2:110: Value identifier n with expected type Int not found
  Finished C
  vekck completed: 1 error message generated

An actual is resolved around the instantiation, never by an object of the scheme's body; an element of an object
array can be an actual, its index typed around the instantiation, and inside the parameter is an element.

  $ cat > Z.vek <<EOF
  > scheme Z(X : class value n : Int end) = class object A : class value b : Bool end value m : Int = X.n end
  > EOF
  $ cat > D.vek <<EOF
  > Z
  > object D : class
  >   value k : Nat = 2
  >   object A[i : Nat] : class value n : Int end, O1 : Z(A[k]), O2 : Z(A[true])
  > end
  > EOF
  $ vekck D.vek
  Checking Z ... 
  Finished Z
  Checking D ... 
  D.vek:4:69: Expected type Nat
  found type Bool
  Finished D
  vekck completed: 1 error message generated

Every class implements itself, entities of its embedded objects and `any` accesses included; an entry that the
formal class hides keeps its formal object in the expected type.

  $ cat > F.vek <<EOF
  > scheme F(X : hide h in class
  >   variable h : Int
  >   object E : class variable u : Int type T = Int-set end
  >   value r : Unit -> read E.u Unit, a : Unit -> write E.any Unit, t : E.T, g : Unit -> write h Unit
  > end) = class end
  > EOF
  $ cat > G.vek <<EOF
  > F
  > scheme G(Y : hide h in class
  >   variable h : Int
  >   object E : class variable u : Int type T = Int-set end
  >   value r : Unit -> read E.u Unit, a : Unit -> write E.any Unit, t : E.T, g : Unit -> write h Unit
  > end) = class object O : F(Y) end
  > EOF
  $ vekck G.vek
  Checking F ... 
  Finished F
  Checking G ... 
  Finished G
  vekck completed with no errors

  $ cat > H.vek <<EOF
  > scheme H(X : class type T end, Y : hide HO in class object HO : class variable w : Int end
  >   value k : Unit -> write HO.any Unit, g : Unit -> write HO.w Unit end) = class end
  > EOF
  $ cat > I.vek <<EOF
  > H
  > object I : class object M : class type A value k, g : Int end, O : H(M{A for T}, M) end
  > EOF
  $ vekck I.vek
  Checking H ... 
  Finished H
  Checking I ... 
  I.vek:2:82: Value identifier g with expected type Unit -> write any Unit not found
  I.vek:2:82: Value identifier k with expected type Unit -> write Y.HO.any Unit not found
  Finished I
  vekck completed: 2 error messages generated

With two fittings, each parameter is checked with the renamings of its own.

  $ cat > K.vek <<EOF
  > scheme K(X : class type E value z : E end, Y : class type E value z : E end) = class end
  > EOF
  $ cat > L.vek <<EOF
  > K
  > object L : class
  >   object M : class type A, B value a : A, b : B end, O : K(M{A for E, a for z}, M{B for E, b for z})
  > end
  > EOF
  $ vekck L.vek
  Checking K ... 
  Finished K
  Checking L ... 
  Finished L
  vekck completed with no errors

A qualified name or an operator is no scheme name.

  $ cat > N.vek <<EOF
  > Q
  > object N : class object O : class end, A : O.Q(O), B : (+) end
  > EOF
  $ vekck N.vek
  Checking Q ... 
  Finished Q
  Checking N ... 
  N.vek:2:46: Scheme O.Q is not defined
  N.vek:2:58: Scheme + is not defined
  Finished N
  vekck completed: 2 error messages generated

An actual is asked only for what the formal class shows: not for an entry whose name a renaming has given to
another, nor in the terms of a sort that the class hides. An index type that names a type of another parameter is
that of its actual.

  $ cat > T.vek <<EOF
  > scheme T(X : use a for b in class value a : Int, b : Bool end,
  >          Y : extend hide T in class type T value x : T end with class type T = Bool end,
  >          Z : class type T end, W[i : Z.T] : class end) = class end
  > EOF
  $ cat > U.vek <<EOF
  > T
  > object U : class
  >   object O : class value a : Bool type T = Bool value x : Int type U = Int end,
  >          N[i : Int] : class end, B[i : Bool] : class end,
  >          P : T(O, O, O{U for T}, N), Q : T(O, O, O{U for T}, B)
  > end
  > EOF
  $ vekck U.vek
  Checking T ... 
  Finished T
  Checking U ... 
  U.vek:5:62: Array parameter type Z.T not implemented by type Bool
  Finished U
  vekck completed: 1 error message generated

A scheme whose class is another scheme under a `with` is instantiated inside that one's instantiation, so that each
of a chain of them finds its own parameters: the correct W3 gets no message, and W4, which gives W2 no actual, the
messages that follow from that.

  $ printf 'scheme W0(E : class type Elem end) = class value v : E.Elem -> E.Elem v(e) is e end\n' > W0.vek
  $ printf 'W0\nscheme W1(E : class type Elem end) = with E in W0(E)\n' > W1.vek
  $ printf 'W1\nscheme W2(E : class type Elem end) = with E in W1(E)\n' > W2.vek
  $ printf 'W2\nscheme W3 = class object X : class type Elem end, Y : W2(X)\n' > W3.vek
  $ printf '  value w : X.Elem -> X.Elem w(e) is Y.v(e) end\n' >> W3.vek
  $ printf 'W2\nscheme W4 = class object Z : W2 end\n' > W4.vek
  $ vekck -c W3.vek 2>&1 | grep -v Load
  Checking W3 ... 
  Finished W3
  vekck completed: 0 confidence conditions generated
  $ vekck W4.vek 2>&1 | grep -v -e Check -e 'Finished W[0-2]'
  W4.vek:2:30: More formal parameters than actual
  W2.vek:2:51: Actual parameter E hidden, renamed, or not defined
  W1.vek:2:51: Actual parameter E hidden, renamed, or not defined
  W0.vek:1:56: Object name E is hidden, renamed, or not defined
  W0.vek:1:66: Object name E is hidden, renamed, or not defined
  Finished W4
  vekck completed: 5 error messages generated
