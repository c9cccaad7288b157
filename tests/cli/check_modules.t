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
