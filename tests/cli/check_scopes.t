What hiding, renaming, `with` and `extend` let a name reach.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   object O : hide a in use b for c in class value a, c : Int, d : Int = a + c end
  >   value x : Int = O.b + O.d, y : Int = O.a, z : Int = O.c
  > end
  > EOF
  $ vekck A.vek
  Checking A ... 
  A.vek:3:41: Value name O.a hidden, renamed, or not defined
  A.vek:3:56: Value name O.c hidden, renamed, or not defined
  Finished A
  vekck completed: 2 error messages generated

A bound name hides a variable of the class it extends, or of an enclosing class, as it hides one of its own.

  $ cat > B.vek <<EOF
  > scheme B = extend class variable v : Int end with class
  >   variable w : Bool
  >   value f : Int -> Int f(v) is v + 1, g : Int -> Bool g(i) is (all v : Int :- v > i)
  >   object O : class value h : Int -> Int h(w) is w + 1 end
  > end
  > EOF
  $ vekck B.vek
  Checking B ... 
  Finished B
  vekck completed with no errors

A type or access qualified in another scope, or found through `with`, stays usable where that qualifier is not
visible.

  $ cat > C.vek <<EOF
  > scheme C = class
  >   object
  >     W : class object P : class type T = Nat end value l : P.T-list = <.1.> end,
  >     X : class object B : class variable v : Int end end,
  >     Y : with X in class value f : Unit -> read B.v Int end
  >   value first : Nat = let x = hd W.l in x end
  > end
  > EOF
  $ vekck C.vek
  Checking C ... 
  Finished C
  vekck completed with no errors

Odd renamings and `with` objects end with the nearest message, or none.

  $ cat > D.vek <<EOF
  > scheme D(X : class object E : class end end) = class end
  > EOF
  $ cat > E.vek <<EOF
  > D
  > object E : class
  >   object
  >     M : class object F : class end end, O1 : D(M{+ for E}),
  >     R : extend class end with use + for G in class object G : class end end,
  >     H : hide a in use a for b in use c for b in class value b : Int end,
  >     N[i : Nat] : class end, P : with N in class type V == k | l end,
  >     Q : with [| i : Nat :- [| j : Nat :- N |] |] in class end
  > end
  > EOF
  $ vekck E.vek
  Checking D ... 
  Finished D
  Checking E ... 
  E.vek:8:42: Array objects not allowed in with clauses
  E.vek:6:38: Old item b duplicated: ignored
  E.vek:6:14: Hidden item a not defined
  Finished E
  vekck completed: 3 error messages generated

Nested `with` clauses open their objects innermost first, then the outer ones, then the inner ones inside the outer:
`with X in with Y in` seeks T as T, Y.T, X.T and X.Y.T.

  $ cat > F.vek <<EOF
  > scheme F = class
  >   object
  >     X : class type T = Int object Y : class type T = Bool end end,
  >     Y : class type T = Char end,
  >     A : with X in with Y in class value a : T = 'c' end,
  >     B : with X, Y in class value b : T = 1 end,
  >     C : with X in with X.Y in class value c : T = true end,
  >     D : with X in with Y in class value d : T = 1 end
  > end
  > EOF
  $ vekck F.vek
  Checking F ... 
  F.vek:8:49: Expected type T (i.e. Char)
  found type Int
  Finished F
  vekck completed: 1 error message generated

The class of an instantiated scheme sees nothing of the classes around it, unless it has parameters none of which
could be paired: then a name it lacks is sought outside.

  $ cat > S.vek <<EOF
  > scheme S = class type U = T end
  > EOF
  $ cat > G.vek <<EOF
  > S
  > scheme G = extend class type T = Int object O : class end end with extend S(O) with S
  > EOF
  $ vekck G.vek
  Checking S ... 
  S.vek:1:27: Type identifier T is hidden, renamed, or not defined
  Finished S
  Checking G ... 
  S.vek:1:27: Type U also defined at S.vek:1:27: 
  G.vek:2:75: More actual parameters than formal
  S.vek:1:27: Type identifier T is hidden, renamed, or not defined
  Finished G
  vekck completed: 4 error messages generated

Among many meanings of a name, an outer one that may take any argument is still hidden by the inner ones that it
overlaps, although none of them takes the argument, and one of another parameter type stays visible.

  $ cat > H.vek <<EOF
  > scheme H =
  > extend
  >   class type S value g : U -> Int, n : Nat -> Int end
  > with class
  >   type T0, T1, T2, T3, T4, T5, T6, T7, T8
  >   value
  >     g : T0 -> Int, g : T1 -> Int, g : T2 -> Int, g : T3 -> Int, g : T4 -> Int, g : T5 -> Int, g : T6 -> Int,
  >     g : T7 -> Int, g : T8 -> Int, n : T0 -> Int, n : T1 -> Int, n : T2 -> Int, n : T3 -> Int, n : T4 -> Int,
  >     n : T5 -> Int, n : T6 -> Int, n : T7 -> Int, n : T8 -> Int,
  >     s : S, t : T8, a : Int = g(s), b : Int = g(t), c : Int = n(s)
  > end
  > EOF
  $ vekck H.vek 2>&1 | grep -A 1 '^H.vek:10:'
  H.vek:10:31: S
  cannot be argument type for T8 -> Int or
  --
  H.vek:10:63: S
  cannot be argument type for Nat -> Int or

Through a chain of `extend`s, a part sees the parts before it as the walk up its scope meets them: a renaming around
an inner `extend` gives both meanings of `v` the name `w`, and a hiding around one part hides only what that part
declares. Across each `extend`, the second half is held against the first under the names that its last part gives,
whatever the parts before that hide:

  $ cat > C.vek <<EOF
  > scheme C =
  > extend
  >   extend
  >     use w for v in extend class value v : Int, h : Int type T end with class value v : Bool end
  >   with hide h in class value h : Bool, x : Int = w type U = T end
  > with class value y : Int = w, z : Int = h, a : Bool = w, b : Bool = v type V = U end
  > EOF
  $ vekck C.vek 2>&1 | grep C.vek
  C.vek:6:69: Value name v hidden, renamed, or not defined
  $ cat > R.vek <<EOF
  > scheme R =
  > extend class type T object O : class end variable x : Int end
  > with extend class value c : Int end
  > with extend hide T in class type T object O : class end end
  > with use T for x in class variable x : Int end
  > EOF
  $ vekck R.vek 2>&1 | grep R.vek
  R.vek:4:47: Object O also defined at R.vek:2:32: 
  R.vek:4:34: Type T also defined at R.vek:2:19: 
  R.vek:5:46: Variable identifier x already defined at R.vek:2:61: 

An operator has the meanings that its scope gives it beside the predefined ones, however they come into it: declared
in the class, renamed from a value, opened by `with`, or declared by a scheme that the class extends, which `-c` only
loads; and so has a variable. Each `t + t` below fits only the meaning of `T`, and `f` reads `v`:

  $ cat > OPS.vek <<EOF
  > scheme OPS = class type T value + : T >< T -> T, t : T, u : T = t + t end
  > EOF
  $ cat > RENAMED.vek <<EOF
  > scheme RENAMED =
  > extend use + for plus in class type T value plus : T >< T -> T, t : T end
  > with class value u : T = t + t end
  > EOF
  $ cat > WITH.vek <<EOF
  > scheme WITH =
  > extend class object O : class type T value + : T >< T -> T, t : T end end
  > with with O in class value u : O.T = t + t end
  > EOF
  $ cat > S.vek <<EOF
  > scheme S = class type T value + : T >< T -> T, t : T end
  > EOF
  $ cat > U.vek <<EOF
  > S
  > scheme U = extend S with class value u : T = t + t end
  > EOF
  $ cat > SV.vek <<EOF
  > scheme SV = class variable v : Int end
  > EOF
  $ cat > UV.vek <<EOF
  > SV
  > scheme UV = extend SV with class value f : Unit -> read v Int f() is v end
  > EOF
  $ for m in OPS RENAMED WITH U UV; do echo "$m: $(vekck $m.vek 2>&1 | tail -1); $(vekck -c $m.vek 2>&1 | tail -1)"; done
  OPS: vekck completed with no errors; vekck completed: 0 confidence conditions generated
  RENAMED: vekck completed with no errors; vekck completed: 0 confidence conditions generated
  WITH: vekck completed with no errors; vekck completed: 0 confidence conditions generated
  U: vekck completed with no errors; vekck completed: 0 confidence conditions generated
  UV: vekck completed with no errors; vekck completed: 0 confidence conditions generated
