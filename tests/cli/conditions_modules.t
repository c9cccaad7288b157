Which modules get their conditions: under -c the top module's own and the actual parameters met anywhere, under -cc
also those of every context module, and a scheme's own once, at its first instantiation.

  $ cat > S.vek <<EOF
  > scheme S(X : class value k : Nat end) = class value j : Nat = X.k - 1 end
  > EOF
  $ cat > M.vek <<EOF
  > object M : class value k : Int, m : Nat = k end
  > EOF
  $ cat > T.vek <<EOF
  > M
  > theory T : axiom M.k / 2 = 1 end
  > EOF
  $ cat > A.vek <<EOF
  > S, M, T
  > scheme A = class object O : S(M), Q : S(M) value a : Nat = M.k end
  > EOF
  $ vekck -c A.vek
  Loading S ... 
  Loaded S
  Checking M ... 
  Finished M
  Checking T ... 
  Finished T
  Checking A ... 
  Finished A
  A.vek:2:31: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:24: IC: type of value changed
  M.k >= 0
  
  A.vek:2:41: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:24: IC: type of value changed
  M.k >= 0
  
  A.vek:2:61: CC:
  -- value in subtype
  M.k >= 0
  
  vekck completed: 3 confidence conditions generated
  $ vekck -cc A.vek 2>/dev/null
  M.vek:1:43: CC:
  -- value in subtype
  k >= 0
  
  T.vek:2:24: CC:
  -- application arguments and/or precondition
  let x = M.k, y = 2 in y ~= 0 end
  
  A.vek:2:31: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:24: IC: type of value changed
  M.k >= 0
  
  S.vek:1:64: CC:
  -- value in subtype
  M.k - 1 >= 0
  
  A.vek:2:41: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:24: IC: type of value changed
  M.k >= 0
  
  A.vek:2:61: CC:
  -- value in subtype
  M.k >= 0
  
  vekck completed: 6 confidence conditions generated

A context object's own definitions get none under -c, but the instantiations in it get theirs.

  $ cat > N.vek <<EOF
  > S, M
  > object N : S(M)
  > EOF
  $ cat > C.vek <<EOF
  > N
  > scheme C = class value c : Nat = 1 end
  > EOF
  $ vekck -c C.vek 2>/dev/null
  N.vek:2:14: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:24: IC: type of value changed
  M.k >= 0
  
  vekck completed: 1 confidence condition generated

A formal parameter's class gets its conditions at the level of its scheme.

  $ cat > B.vek <<EOF
  > scheme B(Y : class value y : Nat = 0 - 1 end) = class end
  > EOF
  $ vekck -c B.vek 2>/dev/null
  B.vek:1:36: CC:
  -- value in subtype
  0 - 1 >= 0
  
  vekck completed: 1 confidence condition generated

Once an error has been reported, each module that would get conditions says that it cannot; without -c nothing does.

  $ cat > M.vek <<EOF
  > object M : class value k : Int, m : Nat = true end
  > EOF
  $ vekck -c A.vek
  Loading S ... 
  Loaded S
  Checking M ... 
  M.vek:1:43: Expected type Nat
  found type Bool
  Finished M
  Errors found, so confidence conditions cannot be generated
  Checking T ... 
  Finished T
  Checking A ... 
  Finished A
  Errors found, so confidence conditions cannot be generated
  vekck completed: 1 error message generated
  $ vekck A.vek
  Checking S ... 
  Finished S
  Checking M ... 
  M.vek:1:43: Expected type Nat
  found type Bool
  Finished M
  Checking T ... 
  Finished T
  Checking A ... 
  Finished A
  vekck completed: 1 error message generated
