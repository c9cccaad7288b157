The order in which modules are checked: each library module after those that its context names, in passes over the
modules still waiting, and the top module last.

  $ cat > K.vek <<EOF
  > scheme K = class end
  > EOF
  $ cat > A.vek <<EOF
  > K
  > scheme A = class end
  > EOF
  $ cat > B.vek <<EOF
  > K
  > scheme B = class end
  > EOF
  $ cat > T.vek <<EOF
  > A, B, K
  > scheme T = class end
  > EOF
  $ vekck T.vek
  Checking K ... 
  Finished K
  Checking B ... 
  Finished B
  Checking A ... 
  Finished A
  Checking T ... 
  Finished T
  vekck completed with no errors

Modules that wait for each other end the run; so does one that waits for the top module.

  $ cat > C.vek <<EOF
  > D
  > scheme C = class end
  > EOF
  $ cat > D.vek <<EOF
  > C
  > scheme D = class end
  > EOF
  $ cat > U.vek <<EOF
  > K, C
  > scheme U = class end
  > EOF
  $ vekck U.vek
  Checking K ... 
  Finished K
  Dependencies for module C are circular
  [2]
  $ cat > L.vek <<EOF
  > V
  > scheme L = class end
  > EOF
  $ cat > V.vek <<EOF
  > L
  > scheme V = class end
  > EOF
  $ vekck V.vek
  Dependencies for module L are circular
  [2]

Under -c a library scheme is only loaded: its parameters are checked, its class is not. A theory is checked as usual.

  $ cat > S.vek <<EOF
  > scheme S(X : class value x : Nope end) = class value y : Nope2 end
  > EOF
  $ cat > H.vek <<EOF
  > theory H : axiom 1 end
  > EOF
  $ cat > W.vek <<EOF
  > S, H
  > scheme W = class end
  > EOF
  $ vekck W.vek
  Checking S ... 
  S.vek:1:30: Type name Nope is hidden, renamed, or not defined
  S.vek:1:58: Type name Nope2 is hidden, renamed, or not defined
  Finished S
  Checking H ... 
  H.vek:1:18: Expected type read free Bool
  found type Int
  Finished H
  Checking W ... 
  Finished W
  vekck completed: 3 error messages generated
  $ vekck -c W.vek
  Loading S ... 
  S.vek:1:30: Type name Nope is hidden, renamed, or not defined
  Errors found, so confidence conditions cannot be generated
  Loaded S
  Checking H ... 
  H.vek:1:18: Expected type read free Bool
  found type Int
  Finished H
  Checking W ... 
  Finished W
  Errors found, so confidence conditions cannot be generated
  vekck completed: 2 error messages generated

A development relation is checked as a theory whose one axiom is its expression; the modules it relates play no part.

  $ cat > R.vek <<EOF
  > H
  > devt_relation R(H for Nowhere) : 1
  > EOF
  $ vekck R.vek
  Checking H ... 
  H.vek:1:18: Expected type read free Bool
  found type Int
  Finished H
  Checking R ... 
  R.vek:2:34: Expected type read free Bool
  found type Int
  Finished R
  vekck completed: 2 error messages generated

A library scheme is checked in its module as a class of its own, which no other module sees: a union that it declares
of the types of a library object relates them only where the scheme is instantiated, as in B, not in a module that
merely comes after it, as A does.

  $ cat > G.vek <<EOF
  > object G : class type T, T2 value t : T, t2 : T2 end
  > EOF
  $ cat > U.vek <<EOF
  > G
  > scheme U = class type V = G.T | G.T2 end
  > EOF
  $ cat > A.vek <<EOF
  > U
  > scheme A = class value c : Bool, x : Bool = (if c then G.t else G.t2 end) = G.t end
  > EOF
  $ cat > B.vek <<EOF
  > U
  > scheme B = class object O : U value c : Bool, x : Bool = (if c then G.t else G.t2 end) = G.t end
  > EOF
  $ vekck A.vek
  Checking G ... 
  Finished G
  Checking U ... 
  Finished U
  Checking A ... 
  A.vek:2:70: then type T
  and else type T2
  are not compatible
  Finished A
  vekck completed: 1 error message generated
  $ vekck B.vek 2>&1 | tail -1
  vekck completed with no errors
