Implementation conditions between classes: each entity of the implemented class that its counterpart does not keep,
and each axiom that the implementing class does not state. A hidden entity whose namesake has an incompatible type has
no counterpart.

  $ cat > A.vek <<EOF
  > theory A : axiom
  >   |- class
  >        type T, U = Int, W
  >        value n : Int >< Int, x : Int = 2, h : Bool
  >        variable v : Int, w : Int := 2, u : Int
  >        channel c : Bool
  >        axiom x < 5
  >      end
  >      {= hide W, Z, h, u, y, c, d, O in class
  >        type T, U = Nat, W, Z
  >        value n : Nat >< Int, x : Int = 1, h : Int
  >        variable v : Nat := 0, w : Int := 1, u : Int, y : Int
  >        channel c : Int, d : Int
  >        object O : class end
  >        axiom [positive] x > 0, x < 5, x ~= 3
  >      end
  > end
  > EOF
  $ vekck -c A.vek 2>/dev/null
  A.vek:9:9: CC:
  -- implementation conditions:
  in 
    class 
      type T, U = Int, W 
      \t  (esc)
      value 
        n : Int >< Int,
        x : Int = 2,
        h : Bool 
      \t  (esc)
      variable v : Int, w : Int := 2, u : Int 
      \t  (esc)
      channel c : Bool 
      \t  (esc)
      axiom x < 5 
    end 
  |- 
    (-- A.vek:3:20: IC: type definition changed
     {x_ | x_ : U} = {x_ | x_ : Nat} /\ 
     -- A.vek:10:28: IC: type Z hidden and not implemented
     false) /\ 
    -- A.vek:4:14: IC: type of value changed
    let (x1_, x2_) = n in x1_ >= 0 end /\ 
    -- A.vek:4:30: IC: value definition changed
    x = 1 /\ 
    -- A.vek:11:43: IC: value h hidden and not implemented
    false /\ 
    (-- A.vek:5:24: IC: type of variable changed
     {x_ | x_ : Int} = {x_ | x_ : Nat} /\ 
     (-- IC: no initialisation of variable
      always initialise ; v := 0 is initialise)) /\ 
    -- A.vek:5:34: IC: initial value of variable changed
    1 = 2 /\ 
    -- A.vek:13:14: IC: variable y hidden and not implemented
    false /\ 
    -- A.vek:6:20: IC: type of variable changed
    {x_ | x_ : Bool} = {x_ | x_ : Int} /\ 
    -- A.vek:13:29: IC: channel d hidden and not implemented
    false /\ 
    -- A.vek:14:19: IC: object O hidden and not implemented
    false /\ 
    -- A.vek:15:25: IC: [positive]
    x > 0 /\ 
    -- A.vek:15:39: IC: axiom
    x ~= 3
  
  vekck completed: 1 confidence condition generated

A definition that initialises an object states what one does that initialises the same object through another
element of the array around it: the qualifying expressions are not compared. Another object changes the definition.

  $ cat > I.vek <<EOF
  > theory I : axiom
  >   |- class
  >        object O[i : Nat] : class object N : class variable v : Int end, M : class variable v : Int end end
  >        value f : Unit -> write any Unit f() is O[1].N.initialise, g : Unit -> write any Unit g() is O[1].N.initialise
  >      end
  >      {= class
  >        object O[i : Nat] : class object N : class variable v : Int end, M : class variable v : Int end end
  >        value f : Unit -> write any Unit f() is O[2].N.initialise, g : Unit -> write any Unit g() is O[1].M.initialise
  >      end
  > end
  > EOF
  $ vekck -c I.vek 2>/dev/null | sed -n '/^|- $/,$p'
  |- 
    -- I.vek:4:67: IC: value definition changed
    all () : Unit :- g() is O[1].M.initialise
  
  vekck completed: 1 confidence condition generated

Between objects and for the parameters of schemes. An operator of the formal parameter can be a predefined one of the
actual.

  $ cat > S.vek <<EOF
  > scheme S(X : class type T value k : Nat, <= : T >< T -> Bool end) = class end
  > EOF
  $ cat > M.vek <<EOF
  > object M : class type T = Int value k : Int end
  > EOF
  $ cat > P.vek <<EOF
  > object P : class type T = Int value k : Nat end
  > EOF
  $ cat > B.vek <<EOF
  > S, M, P
  > theory B : axiom
  >   |- M [= P,
  >   |- P [= M,
  >   in class object O : S(M), Q : S(P) end |- true
  > end
  > EOF
  $ vekck -c B.vek 2>/dev/null
  B.vek:3:11: CC:
  -- implementation conditions:
  -- M.vek:1:37: IC: type of value changed
  M.k >= 0
  
  B.vek:5:25: CC:
  -- actual parameter class implements formal parameter class:
  -- M.vek:1:37: IC: type of value changed
  M.k >= 0
  
  vekck completed: 2 confidence conditions generated

The axioms that a variant type implies are written out when an implementation condition first asks for them, and last
for the modules after that one.

  $ cat > M.vek <<EOF
  > object M : class type T == a | b(Int) end
  > EOF
  $ cat > P.vek <<EOF
  > object P : class type T == a | b(Int) end
  > EOF
  $ cat > T1.vek <<EOF
  > M, P
  > theory T1 : axiom |- M [= P end
  > EOF
  $ cat > T2.vek <<EOF
  > M, P, T1
  > theory T2 : axiom |- P [= M, |- M [= P end
  > EOF
  $ vekck -cc T2.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated
