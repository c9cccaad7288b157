Assignments, outputs, concurrent compositions, map displays and the indices of array elements.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   object O[i : Nat] : class variable z : Int end
  >   variable v : Nat, w : Int
  >   channel c : Nat, d : Int
  >   value
  >     k : Int,
  >     p : Unit -> write v, w out c Unit
  >     p() is v := w ; c!w,
  >     q : Unit -> write v, w Unit
  >     q() is (v := 1 || w := 2) ; (v := 1 || v := 2) ; (w := v ++ v := w) ; (v := 1 |=| v := 2),
  >     r : Unit -> write O[k].z Unit
  >     r() is O[k - 1].z := 1,
  >     s : Int -m-> Int = [k +> 1, 2 +> 2, k +> 3],
  >     t : Int -m-> Int = [1 +> 1]
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:8:17: CC:
  -- assigned value in subtype
  w >= 0
  
  A.vek:8:23: CC:
  -- output value in subtype
  w >= 0
  
  A.vek:10:46: CC:
  -- concurrent expressions should be assignment-disjoint
  -- first expression may write to v which may be accessed by second
  false /\ 
  -- second expression may write to v which may be accessed by first
  false
  
  A.vek:10:70: CC:
  -- assigned value in subtype
  w >= 0
  
  A.vek:10:67: CC:
  -- concurrent expressions should be assignment-disjoint
  -- first expression may write to w which may be accessed by second
  false /\ 
  -- second expression may write to v which may be accessed by first
  false
  
  A.vek:11:23: CC:
  -- object array arguments
  k >= 0
  
  A.vek:12:12: CC:
  -- object array arguments
  k - 1 >= 0
  
  A.vek:13:47: CC:
  -- domain values different
  (k ~= 2 /\ k ~= k) /\ 2 ~= k
  
  vekck completed: 8 confidence conditions generated
