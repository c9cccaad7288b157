Definitions: subtypes that must have a value, implicit values, function results and initial values.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   type Pos = {| n : Int :- n > 0 |}, S = Int-set
  >   variable v : Int := 0, w : Pos := 1, u : Nat
  >   value
  >     k : Pos :- k > 5,
  >     (p, q) : Nat >< Pos :- p < q,
  >     f : Int -> Nat
  >     f(x) is x * x,
  >     g : Int -~-> write v Pos
  >     g(x) is v := x ; 3 pre x > 0,
  >     h : Int -> Int
  >     h(x) is x + 1,
  >     r : Int -~-> Nat
  >     r(x) as y post y > x pre x < 10,
  >     s : Int -> write v Nat
  >     s(x) as y post y = x
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:2:28: CC:
  -- subtype not empty
  exists n : Int :- n > 0
  
  A.vek:3:34: CC:
  -- initial value in subtype
  let n = 1 in n > 0 end
  
  A.vek:5:13: CC:
  -- possible value in subtype
  exists k : Pos :- k > 5
  
  A.vek:6:25: CC:
  -- possible value in subtype
  exists (p, q) : Nat >< Pos :- p < q
  
  A.vek:8:18: CC:
  -- function result in subtype
  all x : Int :- x * x >= 0
  
  A.vek:10:24: CC:
  -- function result in subtype
  all x : Int :- 
    (x > 0 is true) => 
      (let x_ = v := x ; 3 in let n = x_ in n > 0 end end is 
         let x_ = v := x ; 3 in true end)
  
  A.vek:14:26: CC:
  -- possible function result in subtype
  all x : Int :- (x < 10 is true) => (exists y : Nat :- y > x)
  
  vekck completed: 7 confidence conditions generated
