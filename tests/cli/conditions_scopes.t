Expressions that hold classes: a class scope and a local expression give the conditions of their declarations first;
an implementation relation gives those of the implementing class, then those of the implemented one, then its own.

  $ cat > A.vek <<EOF
  > theory A : axiom
  >   in class value k : Nat = 0 - 1 end |- ((k - 2) : Nat) = k,
  >   (local value j : Nat = 0 - 3 in j / 4 end) = 0,
  >   |- class value k : Int = 2 / 1 end {= class value k : Nat :- k > 1 / 5 end
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:2:28: CC:
  -- value in subtype
  0 - 1 >= 0
  
  A.vek:2:52: CC:
  -- value in subtype
  (k - 2) >= 0
  
  A.vek:3:26: CC:
  -- value in subtype
  0 - 3 >= 0
  
  A.vek:3:39: CC:
  -- application arguments and/or precondition
  let x = j, y = 4 in y ~= 0 end
  
  A.vek:4:32: CC:
  -- application arguments and/or precondition
  let x = 2, y = 1 in y ~= 0 end
  
  A.vek:4:72: CC:
  -- application arguments and/or precondition
  let x = 1, y = 5 in y ~= 0 end
  
  A.vek:4:61: CC:
  -- possible value in subtype
  exists k : Nat :- k > 1 / 5
  
  A.vek:4:41: CC:
  -- implementation conditions:
  in 
    class 
      value 
        k : Int = 2 / 1 
    end 
  |- 
    -- A.vek:4:18: IC: type of value changed
    k >= 0 /\ 
    -- IC: value definition changed
    k > 1 / 5
  
  vekck completed: 8 confidence conditions generated
