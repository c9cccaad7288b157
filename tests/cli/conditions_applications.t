Applications of functions, lists and maps, and the preconditions of functions and operators.

  $ cat > A.vek <<EOF
  > scheme A = class
  >   type List == empty | cons(head : Int, tail : List)
  >   value
  >     f : Nat -~-> Int -> Int
  >     f(n)(m) is n - m pre n > m,
  >     l : Int-list, il : Int-inflist, m : Int -m-> Int, i : Int, x : Int,
  >     a : Int = f(i)(l(i)) + il(i) + m(i) / x,
  >     b : Int -> Int = f(m(2)),
  >     c : Int = head(tail(cons(1, empty)))
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:7:21: CC:
  -- application arguments and/or precondition
  i isin inds l
  
  A.vek:7:16: CC:
  -- application arguments and/or precondition
  i >= 0 /\ let n = i, m = l(i) in n > m end
  
  A.vek:7:30: CC:
  -- application arguments and/or precondition
  i > 0
  
  A.vek:7:37: CC:
  -- application arguments and/or precondition
  i isin dom m
  
  A.vek:7:43: CC:
  -- application arguments and/or precondition
  let (x, y) = (m(i), x) in y ~= 0 end
  
  A.vek:8:25: CC:
  -- application arguments and/or precondition
  2 isin dom m
  
  A.vek:8:23: CC:
  -- application arguments and/or precondition
  m(2) >= 0
  
  A.vek:9:24: CC:
  -- application arguments and/or precondition
  let x_ = cons(1, empty) in x_ ~= empty end
  
  A.vek:9:19: CC:
  -- application arguments and/or precondition
  let x_ = tail(cons(1, empty)) in x_ ~= empty end
  
  vekck completed: 9 confidence conditions generated

Where a later operand names an earlier parameter, they are bound together.

  $ cat > B.vek <<EOF
  > scheme B = class
  >   value
  >     f : Int -> Int
  >     f(y) is 1 / y,
  >     g : Int -> Int
  >     g(x) is x / 2,
  >     h : Int -> Int
  >     h(x) is 1 / x,
  >     k : Int >< Int -~-> Int
  >     k(y, x) is x pre x > y,
  >     j : Int -> Int
  >     j(x) is k(x, 1) + k(1, x)
  > end
  > EOF
  $ vekck -c B.vek 2>/dev/null
  B.vek:4:17: CC:
  -- application arguments and/or precondition
  let x = 1, y = y in y ~= 0 end
  
  B.vek:6:17: CC:
  -- application arguments and/or precondition
  let x = x, y = 2 in y ~= 0 end
  
  B.vek:8:17: CC:
  -- application arguments and/or precondition
  let (x, y) = (1, x) in y ~= 0 end
  
  B.vek:12:14: CC:
  -- application arguments and/or precondition
  let (y, x) = (x, 1) in x > y end
  
  B.vek:12:24: CC:
  -- application arguments and/or precondition
  let (y, x) = (1, x) in x > y end
  
  vekck completed: 5 confidence conditions generated

An operator of one's own with a precondition, written infix or prefix, in either form of definition.

  $ cat > C.vek <<EOF
  > scheme C = class
  >   type M
  >   value
  >     / : M >< Int -~-> M
  >     a / b is a pre b > 0,
  >     + : M >< M -~-> M
  >     +p is m pre p = p,
  >     - : M -~-> M
  >     -z is z pre z = z,
  >     m : M, k : M = m / 2 + m, n : M = +(m, -m)
  > end
  > EOF
  $ vekck -c C.vek 2>/dev/null
  C.vek:10:24: CC:
  -- application arguments and/or precondition
  let a = m, b = 2 in b > 0 end
  
  C.vek:10:28: CC:
  -- application arguments and/or precondition
  let p = (m / 2, m) in p = p end
  
  C.vek:10:45: CC:
  -- application arguments and/or precondition
  let z = m in z = z end
  
  C.vek:10:40: CC:
  -- application arguments and/or precondition
  let p = (m, -m) in p = p end
  
  vekck completed: 4 confidence conditions generated

An operator applied by name takes its operands as it does between them.

  $ cat > D.vek <<EOF
  > scheme D = class value k : Int, a : Int = (/)(1, k) + (\)((7, k)) end
  > EOF
  $ vekck -c D.vek 2>/dev/null
  D.vek:1:46: CC:
  -- application arguments and/or precondition
  let x = 1, y = k in y ~= 0 end
  
  D.vek:1:58: CC:
  -- application arguments and/or precondition
  let x = 7, y = k in y ~= 0 end
  
  vekck completed: 2 confidence conditions generated

A variant of many components takes room in proportion to them: its accessors share what their definitions have in
common, and each definition is written out when an application first asks for its precondition.

  $ { echo 'scheme V = class type V == d | c('; for k in $(seq 5999); do echo "  f$k : Int <-> r$k,"; done
  >   echo '  f6000 : Int <-> r6000)'; echo 'value v : V, w : V = r6000(1, v) end'; } > V.vek
  $ timeout 3 vekck -c V.vek 2>/dev/null
  V.vek:6002:27: CC:
  -- application arguments and/or precondition
  let (z_, x_) = (1, v) in x_ ~= d end
  
  vekck completed: 1 confidence condition generated

The accessors of a record take any record apart, so applying them asks nothing and writes out none of their
definitions, though each reconstructor's would be as long as the record.

  $ { echo 'scheme R = class type R ::'; for k in $(seq 40000); do echo "  f$k : Int <-> r$k"; done
  >   echo 'value v : R'; for k in $(seq 40000); do echo "  , w$k : R = r$k(1, v)"; done; echo 'end'; } > R.vek
  $ timeout 10 vekck -c R.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated

A destructor's definition, written out when a condition first asks for it, lasts for the declarations after that
one, whose conditions are each built apart.

  $ cat > V.vek <<EOF
  > scheme V =
  > class
  >   type T == a(x : Int, x2 : Int <-> r2) | b(y : Bool)
  >   value f : T -> Int f(t) is x(t)
  >   value g : T -> T g(t) is r2(x(t), t)
  > end
  > EOF
  $ vekck -c V.vek 2>/dev/null
  V.vek:4:31: CC:
  -- application arguments and/or precondition
  let x_ = t in exists y_ : Int >< Int :- x_ = a(y_) end
  
  V.vek:5:32: CC:
  -- application arguments and/or precondition
  let x_ = t in exists y_ : Int >< Int :- x_ = a(y_) end
  
  V.vek:5:30: CC:
  -- application arguments and/or precondition
  let (z_, x_) = (x(t), t) in 
    exists y_ : Int >< Int :- x_ = a(y_) 
  end
  
  vekck completed: 3 confidence conditions generated
