Value names: declarations, overloading, clashes, lookup and the collection expressions.

A name may be overloaded as long as its types do not overlap; a clash is refused and not entered. A user
operator clashes only with a predefined meaning of an overlapping type. A product binding is matched against its
type component by component; one that does not fit defines its names with a type that fits everything.

  $ cat > DECLS.vek <<EOF
  > scheme DECLS =
  >   class
  >     type T
  >     value
  >       f : Int -> Int, f : Bool -> Bool, f : Int -> Nat,
  >       + : T >< T -> T, + : Int >< Int -> Int, == : T >< T -> Bool,
  >       (a, b, d) : Int >< Bool, (p, q) : Int >< Bool,
  >       g : Bool = p + 1 = 2 /\ q /\ a = b /\ d,
  >       u, w : Undefined,
  >       x : Int
  >     variable x : Int
  >     axiom [ax1] true, [ax1] false, true, true, [ax2] true
  >   end
  > EOF
  $ vekck DECLS.vek
  Checking DECLS ... 
  DECLS.vek:5:41: Value identifier f already defined with type Int -> Nat
  DECLS.vek:6:24: Operator + predefined with type Int >< Int -> Int
  DECLS.vek:7:15: Structure of product binding (a, b, d) does not match structure of type Int >< Bool
  DECLS.vek:9:14: Type name Undefined is hidden, renamed, or not defined
  DECLS.vek:10:7: Identifier x also defined as a variable at DECLS.vek:12:9: 
  DECLS.vek:12:29: Axiom name ax1 used twice
  Finished DECLS
  vekck completed: 6 error messages generated

A local name may be that of a variable: it hides the variable. A variable may not take the name of a value that
is visible where it is declared, in an enclosing class or an extended one. An unknown name is reported once.

  $ cat > HIDING.vek <<EOF
  > scheme HIDING =
  >   class
  >     value x : Int
  >     object O : class variable x : Int end
  >     variable v : Int
  >     value
  >       l : Int = let v = true in if v then 1 else 2 end end,
  >       m : Int = unknown + 1
  >   end
  > EOF
  $ vekck HIDING.vek
  Checking HIDING ... 
  HIDING.vek:4:41: Value or variable x already defined
  HIDING.vek:8:17: Value name unknown hidden, renamed, or not defined
  Finished HIDING
  vekck completed: 2 error messages generated

  $ cat > PARTS.vek <<EOF
  > scheme PARTS =
  >   extend
  >     class value x : Int, f : Int -> Int, f : Bool -> Bool variable s : Int channel c : Int axiom [a] true end
  >   with
  >     class variable x : Int value f : Int -> Nat, f : Nat -> Bool variable s : Bool channel c : Int axiom [a] true end
  > EOF
  $ vekck PARTS.vek
  Checking PARTS ... 
  PARTS.vek:5:32: Value or variable x already defined
  PARTS.vek:5:34: Value identifier f defined twice with type Int -> Nat
  PARTS.vek:5:90: Variable identifier s already defined at PARTS.vek:3:82: 
  PARTS.vek:5:96: Channel identifier c already defined at PARTS.vek:3:88: 
  PARTS.vek:0:0: Axiom name a used twice
  Finished PARTS
  vekck completed: 5 error messages generated

An axiom name is found in a half however deep it lies, past parts whose axioms have no name, which meet nothing.

  $ cat > AXIOMS.vek <<EOF
  > scheme AXIOMS =
  >   extend
  >     extend class axiom true end with extend class axiom [a] true end with class axiom 1 = 1 end
  >   with
  >     extend class axiom true end with class axiom [b] true, [a] false end
  > EOF
  $ vekck AXIOMS.vek
  Checking AXIOMS ... 
  AXIOMS.vek:0:0: Axiom name a used twice
  Finished AXIOMS
  vekck completed: 1 error message generated

Collections join the types of their elements; a set or list must not change the state, and a list comprehended or
walked must have one typing with a known type.

  $ cat > COLL.vek <<EOF
  > scheme COLL =
  >   class
  >     variable v : Int
  >     value
  >       o : Int -> Int, o : Int -> Bool, n : Nat, n : Bool,
  >       s1 : Int-set = {1, true},
  >       s2 : Int-set = {v := 1 ; 2},
  >       l1 : Int-list = <. v := 1 ; 2 .>,
  >       l2 : Int-list = <. x | x in <. v := 1 ; 2 .> .>,
  >       l3 : Int-list = <. x | x in 5 .>,
  >       l4 : Int-list = <. x | x in n .>,
  >       l5 : Int-list = <. x | x in <..> .>,
  >       m1 : Int -m-> Int = [1 +> 2, true +> 3],
  >       m2 : Int -m-> Int = [x +> v := 1 ; 2 | x : Int :- x > 0],
  >       r : Real-set = {1.0, 2.5} union {}
  >   end
  > EOF
  $ vekck COLL.vek
  Checking COLL ... 
  COLL.vek:6:30: Type Int
  and type Bool
  do not share a least upper bound
  COLL.vek:7:33: Result type write v Int-set not readonly
  COLL.vek:7:22: Expected type Int-set
  found type write v Int-set
  COLL.vek:8:23: Expected type Int-list
  found type write v Int-list
  COLL.vek:9:53: Result type write v Int-list not readonly
  COLL.vek:10:38: Expected list type; found Int
  COLL.vek:11:38: Unresolvable overloading between types Bool or
  Nat
  COLL.vek:12:41: Disambiguation needed
  COLL.vek:13:45: Type Int -~m-> Int
  and type Bool -~m-> Int
  are not compatible
  COLL.vek:14:27: Expected type Int -m-> Int
  found type write v Int -~m-> Int
  Finished COLL
  vekck completed: 10 error messages generated

A bound name hides a variable of the same name, whether the variable is declared in the class itself, in a class
that it extends, or in one that encloses it; a generated name does too.

  $ cat > BOUND.vek <<EOF
  > scheme BOUND =
  >   extend class variable x : Bool, p_ : Int end with
  >   class
  >     type V == a | b
  >     value
  >       f : Int -> Int  f(x) is x + 1,
  >       g : Int -> Bool  g(n) is let x = n in x > 0 end,
  >       h : Bool = all x : Int :- x > 0 \/ x <= 0
  >   end
  > EOF
  $ vekck BOUND.vek
  Checking BOUND ... 
  Finished BOUND
  vekck completed with no errors
  $ vekck -cc BOUND.vek
  Checking BOUND ... 
  Finished BOUND
  vekck completed: 0 confidence conditions generated
