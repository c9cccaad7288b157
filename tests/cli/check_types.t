Type names: their definitions, circular abbreviations and unions, qualified names and the accesses of functions.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   object O : class type H end
  >   type
  >     T = X, T = Int, S, S,
  >     C1 = C2-set, C2 = C1 >< Int, C3 = C3-list,
  >     U = T | S | T | Nope | O.H | O.Nope | Q.H,
  >     V = W | S, W = V | O.H, Y = Y | S
  >   variable v : Int channel c : Int
  >   value
  >     f : Unit -> read v, nv write w in v out c, d Unit,
  >     g : Unit -> write O.any, Q.any, any Unit
  > end
  > EOF
  $ vekck A.vek
  Checking A ... 
  A.vek:4:16: Type identifier T already defined at A.vek:4:9: 
  A.vek:4:24: Type identifier S already defined at A.vek:4:21: 
  A.vek:4:9: Type identifier X is hidden, renamed, or not defined
  A.vek:5:26: Definition of type C2 is circular
  A.vek:5:41: Definition of type C3 is circular
  A.vek:6:17: Type name T appears twice in union
  A.vek:6:21: Type name Nope is hidden, renamed, or not defined
  A.vek:6:35: Type name O.Nope is hidden, renamed, or not defined
  A.vek:6:44: Type name Q.H is hidden, renamed, or not defined
  A.vek:7:35: Y is a circular union
  A.vek:6:17: Types of T and T are not distinguishable
  A.vek:6:17: Value identifier U_from_T already defined with type Int -> U
  A.vek:7:22: Circular union type W
  A.vek:7:11: Circular union type V
  A.vek:7:11: Circular union type V
  A.vek:7:22: Circular union type W
  A.vek:10:25: Variable name nv is hidden, renamed, or not defined
  A.vek:10:34: Variable name w is hidden, renamed, or not defined
  A.vek:10:39: Channel name v is hidden, renamed, or not defined
  A.vek:10:48: Channel name d is hidden, renamed, or not defined
  A.vek:11:32: Object Q is hidden, renamed, or not defined
  A.vek:10:25: Variable name nv is hidden, renamed, or not defined
  A.vek:10:34: Variable name w is hidden, renamed, or not defined
  A.vek:10:39: Channel name v is hidden, renamed, or not defined
  A.vek:10:48: Channel name d is hidden, renamed, or not defined
  A.vek:11:32: Object Q is hidden, renamed, or not defined
  Finished A
  vekck completed: 26 error messages generated

An access whose variable is declared later, or is its own, reads the variable's type only once it is known.

  $ cat > B.vek <<EOF
  > scheme B = class
  >   type T = {| i : Int :- i isin dom m |}
  >   variable m : T -m-> Int := [], n : {| x : Int :- x = n |}
  > end
  > EOF
  $ vekck B.vek
  Checking B ... 
  B.vek:2:26: Expected type Bool
  found type read m Bool
  B.vek:3:52: Expected type Bool
  found type read n Bool
  Finished B
  vekck completed: 2 error messages generated

Types of other modules are found through the dependency on them, qualified by the object they belong to.

  $ cat > G.vek <<EOF
  > object G : class type Key = Nat, Rec :: key : Key end
  > EOF
  $ cat > D.vek <<EOF
  > G
  > object D : class type Db = G.Key -m-> G.Rec, Bad = G.Nope value empty : Db = [] end
  > EOF
  $ vekck D.vek
  Checking G ... 
  Finished G
  Checking D ... 
  D.vek:2:54: Type name G.Nope is hidden, renamed, or not defined
  Finished D
  vekck completed: 1 error message generated

A type of the extension may not take the outside name of one that the extended class shows; a cycle of
abbreviations is reported once, where it closes; a wildcard choice of a union enters nothing; and the index type of
an array object is resolved around the object, where the types of its own class are not seen.

  $ cat > E.vek <<EOF
  > scheme E = extend class type T, V = Int, H end with hide H in class type T = Bool, V = Nat, H end
  > EOF
  $ vekck E.vek
  Checking E ... 
  E.vek:1:88: Type V also defined at E.vek:1:37: 
  E.vek:1:78: Type T also defined at E.vek:1:30: 
  Finished E
  vekck completed: 2 error messages generated
  $ cat > F.vek <<EOF
  > scheme F = class
  >   type A = B, B = A, C = D >< D, D = Int, U = _ | D | _
  >   object X[i : I] : class type I = Nat end
  > end
  > EOF
  $ vekck F.vek
  Checking F ... 
  F.vek:2:19: Definition of type B is circular
  F.vek:3:16: Type name I is hidden, renamed, or not defined
  F.vek:3:16: Type name I is hidden, renamed, or not defined
  Finished F
  vekck completed: 3 error messages generated
