Classes: hiding and renaming, the definitions of values, variables and channels, local and class-scope
expressions, implementation relations and expressions, and time.

A hide or rename clause is cleaned of entries that can have no effect, each reported, and every item it names
must be defined by the class inside it, as a value, type, variable, channel or object.

  $ cat > ADAPT.vek <<EOF
  > scheme ADAPT =
  >   class
  >     object
  >       H1 : hide a, a, z in class value a : Int, + : Int >< Bool -> Int end,
  >       H2 : hide b in use a for b in class value b : Int end,
  >       H3 : hide y in hide z in class value x : Int end,
  >       H4 : hide + in class value + : Int >< Bool -> Int end,
  >       H5 : hide - in class value x : Int end,
  >       R1 : use a for b, a for d in class value b, d : Int end,
  >       R2 : use a for b, e for b in class value b : Int end,
  >       R3 : use a for b in hide b in class value b : Int end,
  >       R4 : use t for T, w for q in class type T end
  >   end
  > EOF
  $ vekck ADAPT.vek
  Checking ADAPT ... 
  ADAPT.vek:4:17: Hidden item a duplicated: ignored
  ADAPT.vek:4:17: Hidden item z not defined
  ADAPT.vek:5:17: Hidden item b renamed: ignored
  ADAPT.vek:6:27: Hidden item y not defined
  ADAPT.vek:6:27: Hidden item z not defined
  ADAPT.vek:6:17: Hidden item y not defined
  ADAPT.vek:6:17: Hidden item z not defined
  ADAPT.vek:8:17: Hidden item - not defined
  ADAPT.vek:9:16: New item a duplicated: ignored
  ADAPT.vek:10:16: Old item b duplicated: ignored
  ADAPT.vek:11:16: Old item b hidden: ignored
  ADAPT.vek:12:16: Renamed item q not defined
  Finished ADAPT
  vekck completed: 12 error messages generated

A function definition must name its signature's function and may take no more parameter groups than the
signature has arrows; its body is held against what remains. A variable or channel may not have a type that
depends on itself.

  $ cat > DEFS.vek <<EOF
  > scheme DEFS =
  >   class
  >     value
  >       f : Int -> Int  g(x) is x + 1,
  >       h : Int -> Int -> Int  h(x)(y) is x + y,
  >       i : Int -> Int -> Int  i(x) is (-\ y : Int :- x + y),
  >       j : Int -> Int  j(x)(y) is 1,
  >       k : Int -> Bool  k(x) is x,
  >       l : Int = true,
  >       m : Int :- m > 0,
  >       n : Int -> Int  n(x) as r post r > x pre x > 0
  >     variable v : Unit -> read any Int
  >     channel c : Unit -> in any Int
  >   end
  > EOF
  $ vekck DEFS.vek
  Checking DEFS ... 
  DEFS.vek:4:36: Formal function name does not match signature
  DEFS.vek:7:35: More parameters than arrows in signature
  DEFS.vek:8:33: Expected type Bool
  found type Int
  DEFS.vek:9:17: Expected type Int
  found type Bool
  DEFS.vek:13:11: Type of variable Unit -> read any Int depends on v
  DEFS.vek:13:17: Type of channel Unit -> in any Int depends on c
  Finished DEFS
  vekck completed: 6 error messages generated

Each function of the type that lets the variable or channel through gives a message of its own, for each name of the
declaration: one that names it, reads `any` or reads the whole of the object around it, but not one in the result of
another function.

  $ cat > SELF.vek <<EOF
  > scheme SELF =
  >   class
  >     variable v, w : (Unit -> read v Int) >< (Unit -> read w write v, w Int) >< (Bool -> read any Int) ><
  >       (Unit -> Unit -> read v Int)
  >     channel c, d : (Unit -> in c Int) >< (Unit -> out d, c Int) >< (Unit -> read v Int)
  >     object O : class variable p, q : (Unit -> read O.any Int) >< (Unit -> read p Int) end
  >   end
  > EOF
  $ vekck SELF.vek 2>&1 | sed 's/: Type of .* depends on/: Type of ... depends on/' | uniq -c
        1 Checking SELF ... 
        3 SELF.vek:3:42: Type of ... depends on v
        2 SELF.vek:3:42: Type of ... depends on w
        2 SELF.vek:5:39: Type of ... depends on c
        1 SELF.vek:5:39: Type of ... depends on d
        2 SELF.vek:6:63: Type of ... depends on p
        1 SELF.vek:6:63: Type of ... depends on q
        1 Finished SELF
        1 vekck completed: 11 error messages generated

A local expression checks its declarations as a class around its value; a class-scope expression checks its
predicate inside the class; an implementation expression compares two objects, entity by entity.

  $ cat > S.vek <<EOF
  > scheme S = class value x : Int end
  > EOF
  $ cat > O.vek <<EOF
  > object O : class type T = Int value t : T, extra : Bool end
  > EOF
  $ cat > P.vek <<EOF
  > object P : class type T value t : T end
  > EOF
  $ cat > Q.vek <<EOF
  > object Q[i : Int] : class type T value t : T end
  > EOF
  $ cat > SCOPES.vek <<EOF
  > S, O, P, Q
  > theory SCOPES :
  >   axiom
  >     local value x : Bool, f : Int -> Int  f(n) is n + 1 in x /\\ f(1) = 2 end,
  >     local type C == red | green variable v : C := 1 in red end,
  >     in S |- x > 0,
  >     in S |- x,
  >     in class variable v : Int value b : Bool = 1 end |- v := 1 ; b,
  >     |- O [= P, |- P [= O, |- Nope [= Oops, |- O [= Oops.P,
  >     |- Q [= P, |- P [= Q, |- Q[true] [= P, (|- Q [= [| b : Bool :- P |]),
  >     |- S {= class value x : Int, y : Bool end
  > end
  > EOF
  $ vekck SCOPES.vek
  Checking S ... 
  Finished S
  Checking O ... 
  Finished O
  Checking P ... 
  Finished P
  Checking Q ... 
  Finished Q
  Checking SCOPES ... 
  SCOPES.vek:5:48: Expected type C
  found type Int
  SCOPES.vek:5:5: Expected type read free Bool
  found type C
  SCOPES.vek:7:5: Expected type read free Bool
  found type Int
  SCOPES.vek:8:48: Expected type Bool
  found type Int
  SCOPES.vek:8:5: Expected type read free Bool
  found type write v Bool
  SCOPES.vek:9:24: Type identifier T of type Int
   is not implemented by type T
  SCOPES.vek:9:24: Value identifier extra is not implemented
  SCOPES.vek:9:24: Value identifier t with expected type Int not found
  SCOPES.vek:9:30: Implementing object Nope hidden, renamed, or not defined
  SCOPES.vek:9:57: Implemented object Oops.P hidden, renamed, or not defined
  SCOPES.vek:10:13: Element object cannot be implemented by array object
  SCOPES.vek:10:24: Array object cannot be implemented by element object
  SCOPES.vek:10:30: Expected type Int
  found type Bool
  SCOPES.vek:10:53: Array parameter type Bool not implemented by type Int
  SCOPES.vek:11:13: Value identifier y is not implemented
  Finished SCOPES
  vekck completed: 15 error messages generated

A union in a local class relates the types of its choices inside that definition only, not in those after it:

  $ cat > L.vek <<EOF
  > scheme L =
  >   class
  >     type T1, T2
  >     value
  >       a : T1, b : T2, c : Bool,
  >       d1 : Bool = local type U = T1 | T2 in (if c then a else b end) = a end,
  >       d2 : Bool = (if c then a else b end) = a
  > end
  > EOF
  $ vekck L.vek
  Checking L ... 
  L.vek:7:39: then type T1
  and else type T2
  are not compatible
  Finished L
  vekck completed: 1 error message generated

Under -t, Time is a type, `wait` takes a time, and each input and output may also be seen with the time it
took. Without -t, Time is no type name.

  $ cat > TIMED.vek <<EOF
  > scheme TIMED =
  >   class
  >     channel c : Int
  >     value
  >       f : Time -> in c out c Int >< Time  f(t) is wait t ; wait 1 ; c!1 ; c?,
  >       g : Unit -> in c Int  g() is c?,
  >       h : Unit -> out c Time  h() is c!1,
  >       i : Unit -> Unit  i() is wait true
  >   end
  > EOF
  $ vekck -t TIMED.vek
  Checking TIMED ... 
  TIMED.vek:8:37: Argument type Bool
  incompatible with wait type Time -> Unit or
  Nat -> Unit
  Finished TIMED
  vekck completed: 1 error message generated
  $ vekck TIMED.vek
  Checking TIMED ... 
  TIMED.vek:5:11: Type name Time is hidden, renamed, or not defined
  TIMED.vek:5:37: Type name Time is hidden, renamed, or not defined
  TIMED.vek:7:25: Type name Time is hidden, renamed, or not defined
  TIMED.vek:5:56: Value name wait hidden, renamed, or not defined
  TIMED.vek:5:65: Value name wait hidden, renamed, or not defined
  TIMED.vek:5:77: Expected type in c out c Int >< any
  found type in c out c Int
  TIMED.vek:8:37: Value name wait hidden, renamed, or not defined
  Finished TIMED
  vekck completed: 7 error messages generated

A class implements itself, its embedded objects and their accesses included. An actual parameter is found
around the instantiation, not among the objects of the scheme's body; an element of an object array can be one.
A type or access qualified elsewhere, or found through `with`, stays usable where its qualifier is not visible.

  $ cat > SELF.vek <<EOF
  > scheme SELF =
  >   class
  >     type T
  >     channel c : Int
  >     object O : class value x : T end, E : class type T end
  >     value v : E.T, f : Unit -> out any Unit
  >   end
  > EOF
  $ cat > LIST.vek <<EOF
  > scheme LIST(E : class type Elem end) = class object X : class end type List = E.Elem-list value items : List end
  > EOF
  $ cat > B.vek <<EOF
  > scheme B(P : class value n : Int end) = class value m : Int = P.n end
  > EOF
  $ cat > USES.vek <<EOF
  > SELF, LIST, B
  > theory USES :
  >   axiom
  >     |- SELF {= SELF,
  >     in class
  >       object
  >         X : class type Elem end, L : LIST(X), A[i : Nat] : class value n : Int end, Y : B(A[7]),
  >         W : class object M : class type T end end,
  >         Z : with W in class type K = M.T-list value k : K axiom let x = hd k in true end end
  >     end |- let x = hd L.items in Y.m = A[1].n end
  > end
  > EOF
  $ vekck USES.vek
  Checking SELF ... 
  Finished SELF
  Checking LIST ... 
  Finished LIST
  Checking B ... 
  Finished B
  Checking USES ... 
  Finished USES
  vekck completed with no errors

An object embedded in an instantiated scheme is seen from outside once, whether or not -c checks the scheme's
body again; a formal parameter may read a variable of an object embedded in another formal.

  $ cat > P.vek <<EOF
  > scheme P(F : class type T end) = class object E : class variable v : Int end value f : Unit -> read E.v Int end
  > EOF
  $ cat > R.vek <<EOF
  > scheme R(F : class object E : class variable v : Int end end, G : class value f : Unit -> read F.E.v Int end) =
  >   class end
  > EOF
  $ cat > EMBED.vek <<EOF
  > P, R
  > scheme EMBED =
  >   class
  >     object
  >       X : class type T object E : class variable v : Int end end,
  >       O : P(X), Y : class value f : Unit -> read X.E.v Int end, Z : R(X, Y)
  >     value g : Unit -> read O.E.v Int  g() is O.f()
  >   end
  > EOF
  $ vekck EMBED.vek
  Checking P ... 
  Finished P
  Checking R ... 
  Finished R
  Checking EMBED ... 
  Finished EMBED
  vekck completed with no errors
  $ vekck -c EMBED.vek
  Loading P ... 
  Loaded P
  Loading R ... 
  Loaded R
  Checking EMBED ... 
  Finished EMBED
  vekck completed: 0 confidence conditions generated

Odd renamings and `with` objects end with the nearest message, or none.

  $ cat > ODD.vek <<EOF
  > scheme ODD =
  >   class
  >     object
  >       R[i : Int] : class end,
  >       O1 : with R in class type V == a | b end,
  >       O2 : with X in with [| i : Int :- [| j : Int :- Y |] |] in class end,
  >       O3 : extend class end with use + for O in class object O : class end end,
  >       O4 : hide a in use a for b in use c for b in hide z in class value b, z : Int end
  >   end
  > EOF
  $ vekck ODD.vek
  Checking ODD ... 
  ODD.vek:6:55: Array objects not allowed in with clauses
  ODD.vek:8:41: Old item b duplicated: ignored
  ODD.vek:8:17: Hidden item a not defined
  Finished ODD
  vekck completed: 3 error messages generated
