Objects, variables and channels: each name once to a class, and the objects that `with` opens.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   object O : class value x : Int end, O : class end, N[i : Nat] : class value x : Int end
  >   variable v : Int, v : Bool channel c : Int, c : Nat
  >   value a : Int = N.x, b : Int = O[1].x, c2 : Int = Q.x
  > end
  > EOF
  $ vekck A.vek
  Checking A ... 
  A.vek:2:43: Object identifier O already defined at A.vek:2:14: 
  A.vek:3:36: Variable identifier v already defined at A.vek:3:19: 
  A.vek:3:51: Channel identifier c already defined at A.vek:3:42: 
  A.vek:4:19: Only element object expressions may be used as qualifiers
  A.vek:4:19: Only element object expressions may be used as qualifiers
  A.vek:4:34: Object O is not an array object
  A.vek:4:34: Object O is not an array object
  A.vek:4:54: Value name Q.x hidden, renamed, or not defined
  Finished A
  vekck completed: 8 error messages generated

An object of the extension may not take the outside name of one that the extended class shows.

  $ cat > B.vek <<EOF
  > scheme B = extend class object O : class end, P : class end end with
  >   use O for R in class object O : class end, R : class end end
  > EOF
  $ vekck B.vek
  Checking B ... 
  B.vek:2:35: Object O also defined at B.vek:1:36: 
  B.vek:2:50: Object O also defined at B.vek:1:36: 
  Finished B
  vekck completed: 2 error messages generated

Disambiguations in hidings and renamings are reported and dropped.

  $ cat > C.vek <<EOF
  > scheme C = hide h : Int -> Int in use g : Int -> Int for f : Int -> Int in class value f, h : Int -> Int end
  > EOF
  $ vekck C.vek
  Checking C ... 
  C.vek:1:43: Disambiguation in new item: ignored
  C.vek:1:62: Disambiguation in old item: ignored
  C.vek:1:21: Disambiguation in hidden item: ignored
  Finished C
  vekck completed: 3 error messages generated

A `with` clause takes plain objects once each.

  $ cat > D.vek <<EOF
  > scheme D = with O, O, N[1], N, O{x for y} in class object O : class value y : Int end, N[i : Nat] : class end end
  > EOF
  $ vekck D.vek
  Checking D ... 
  D.vek:1:18: Duplicated with object O: ignored
  D.vek:1:23: Element objects not allowed in with clauses
  D.vek:1:32: Fitting objects not allowed in with clauses
  Finished D
  vekck completed: 3 error messages generated

An index that a `with` clause leaves on its object, as the u of x[u] in `with x[u][1]`, is checked wherever a name
is sought through the object, but it is not sought through x[u] itself. Each of these ends with status 0 and the
message of the clause first, under check, -c, -cc and -t alike: on a global object, a scheme, an embedded object and
a formal parameter.

  $ cat > inputs <<'END'
  > object E : with x[u][1] in class object x[i : Int] : class end value f : Int = u end
  > object E : with x[u]{a for b} in class object x[i : Int] : class end value f : Int = u end
  > object E : with [| i : Int :- x[u] |] in class object x[i : Int] : class end value f : Int = u end
  > scheme E = with A[c][1] in class object A[i : Int] : class end value c : Int axiom c = 1 end
  > scheme E = class object x[i : Int] : class end, O : with x[u][1] in class value f : Int = u end end
  > scheme E(x[i : Int] : class end) = with x[u][1] in class value f : Int = u end
  > END
  $ while read -r module; do
  >   echo "$module" > E.vek
  >   for job in "" -c -cc -t; do timeout 10 vekck $job E.vek >out 2>&1; echo "$? $(sed -n 2p out)"; done | uniq
  > done < inputs
  0 E.vek:1:17: Element objects not allowed in with clauses
  0 E.vek:1:17: Fitting objects not allowed in with clauses
  0 E.vek:1:31: Array objects not allowed in with clauses
  0 E.vek:1:17: Element objects not allowed in with clauses
  0 E.vek:1:58: Element objects not allowed in with clauses
  0 E.vek:1:41: Element objects not allowed in with clauses

In the first, u is sought as a variable and as a value through x[u], and each time x[u] is checked, with u sought
elsewhere. A name that the index finds through another with-object is found there.

  $ head -1 inputs > E.vek
  $ vekck E.vek
  Checking E ... 
  E.vek:1:17: Element objects not allowed in with clauses
  E.vek:1:19: Value name u hidden, renamed, or not defined
  E.vek:1:19: Value name u hidden, renamed, or not defined
  E.vek:1:80: Value name u hidden, renamed, or not defined
  Finished E
  vekck completed: 4 error messages generated
  $ cat > F.vek <<EOF
  > scheme F = class
  >   object A : class value c : Int end, x[i : Int] : class end,
  >     O : with A in with x[c][1] in class value f : Int = c end
  > end
  > EOF
  $ vekck F.vek
  Checking F ... 
  F.vek:3:24: Element objects not allowed in with clauses
  Finished F
  vekck completed: 1 error message generated

A variable or a channel is named by an identifier: a qualified operator finds none, and its qualifier is not looked
at, whether it is an array without index or an element with one.

  $ cat > G.vek <<EOF
  > scheme G = class
  >   object A[i : Int] : class end, B : class end
  >   axiom A.(+) := 1, B[true].(+) := 1
  > end
  > EOF
  $ vekck G.vek
  Checking G ... 
  G.vek:3:18: Variable name A.(+) hidden, renamed, or not defined
  G.vek:3:15: Expected type read free Bool
  found type Unit
  G.vek:3:36: Variable name B[true].(+) hidden, renamed, or not defined
  G.vek:3:33: Expected type read free Bool
  found type Unit
  Finished G
  vekck completed: 4 error messages generated

A channel or variable of the extended class clashes with one of the extension even when a renaming gives its name
to an operator, since the renaming does not reach it.

  $ cat > H.vek <<EOF
  > scheme H =
  >   extend use a for +, b for * in class value +, * : Bool >< Bool -> Bool channel a : Int variable b : Int end
  >   with class channel a : Int variable b : Int end
  > EOF
  $ vekck H.vek
  Checking H ... 
  H.vek:3:49: Value or variable b already defined
  H.vek:3:49: Variable identifier b already defined at H.vek:2:109: 
  H.vek:3:26: Channel identifier a already defined at H.vek:2:86: 
  Finished H
  vekck completed: 3 error messages generated

The typings of an array expression are checked as those of any other binding: its restrictions are Bool and see
only what is in scope.

  $ cat > I.vek <<EOF
  > scheme I = class
  >   object O[i : Nat] : class value k : Int end
  >   value n : Int
  >   axiom
  >     [| i : {| j : Int :- u > 0 |} :- O[i] |][n].k = 1,
  >     [| i : {| j : Int :- j |} :- O[i] |][n].k = 1,
  >     [| i : {| j : Int :- j > 0 |} :- O[i] |][n].k = 1
  > end
  > EOF
  $ vekck I.vek
  Checking I ... 
  I.vek:5:26: Value name u hidden, renamed, or not defined
  I.vek:5:26: Value name u hidden, renamed, or not defined
  I.vek:6:26: Expected type Bool
  found type Int
  I.vek:6:26: Expected type Bool
  found type Int
  Finished I
  vekck completed: 4 error messages generated
