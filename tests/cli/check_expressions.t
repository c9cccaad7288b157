Expressions: logic, operators and application, combinators, control and the imperative forms.

An operator or function meets its arguments; what fits none of its meanings is reported with all of them. Two
typings of one argument that both fit one meaning cannot be told apart.

  $ cat > OPS.vek <<EOF
  > scheme OPS =
  >   class
  >     type Colour == red | green, A, B, U = A | B
  >     value
  >       f : Int -> Bool, n : A, n : B, u : U -> Bool,
  >       a : Int = 1 + true,
  >       b : Int = - red,
  >       c : Bool = f(true),
  >       d : Bool = u(n),
  >       e : Bool = (1 is true),
  >       h : Bool = all x : Int :- x + 1 > x /\ ~ (x < 0) \/ x >= 0 => true,
  >       i : Bool = exists! x : Bool :- x,
  >       j : Bool = (1 : Bool)
  >   end
  > EOF
  $ vekck OPS.vek
  Checking OPS ... 
  OPS.vek:6:21: Argument types Int and Bool
  incompatible with + type Int >< Int -> Int or
  Real >< Real -> Real or
  Int -> Int or
  Real -> Real
  OPS.vek:7:19: Argument type Colour
  incompatible with - type Int >< Int -> Int or
  Real >< Real -> Real or
  Int -> Int or
  Real -> Real
  OPS.vek:8:19: Bool
  cannot be argument type for Int -> Bool
  OPS.vek:9:19: Ambiguity: result type Bool can be obtained from argument types A or
  B
  OPS.vek:10:28: Values of type Int
  and type Bool
  cannot be compared
  OPS.vek:13:23: Type Bool
  incompatible with type Int
  Finished OPS
  vekck completed: 6 error messages generated

The branches of an if, an elsif chain and a choice must share a type; an if without else has type Unit in its
missing branch. A sequence must start with Unit. Only the parallel combinators may be comprehended.

  $ cat > CONTROL.vek <<EOF
  > scheme CONTROL =
  >   class
  >     value
  >       a : Int = if true then 1 end,
  >       b : Int = if true then 1 elsif false then 2 else true end,
  >       c : Int = if true then 1 elsif false then true elsif true then 2 else 3 end,
  >       d : Int = if true then 1 elsif 1 then true else 3 end,
  >       e : Int = 1 |=| true,
  >       g : Unit = skip |^| 1,
  >       h : Int = (1 ; 2),
  >       i : Unit = || { skip | x : Int :- x > 1 },
  >       j : Unit = ++ { skip | x : Int :- x > 1 },
  >       k : Unit = ; { skip | x : Int :- x > 1 },
  >       l : Unit = while true do skip end ; do skip until false end ; stop ; chaos
  >   end
  > EOF
  $ vekck CONTROL.vek
  Checking CONTROL ... 
  CONTROL.vek:4:32: then type Int
  and else type Unit
  are not compatible
  CONTROL.vek:5:61: then type Int
  and elsif type Int
  and else type Bool
  are not compatible
  CONTROL.vek:6:49: Type Bool
  and type Int
  are not compatible
  CONTROL.vek:6:79: then type Int
  and else type Int
  are not compatible
  CONTROL.vek:7:45: Expected type read free write free in free out free Bool
  found type Int
  CONTROL.vek:7:57: then type Int
  and elsif type Bool
  and else type Int
  are not compatible
  CONTROL.vek:8:23: Types Int
  and Bool are not compatible
  CONTROL.vek:9:27: Types Unit
  and Int are not compatible
  CONTROL.vek:10:22: Expected type read free write free in free out free Unit
  found type Int
  CONTROL.vek:12:47: Only combinators ||, |=|, and |^| may be used in a comprehended expression
  CONTROL.vek:13:46: Only combinators ||, |=|, and |^| may be used in a comprehended expression
  Finished CONTROL
  vekck completed: 11 error messages generated

The imperative forms find their variable or channel, and what the right-hand side must be is the variable's or
channel's type. A written variable is named in the type; `initialise` of an object writes all of it.

  $ cat > STATE.vek <<'EOF'
  > scheme STATE =
  >   class
  >     object O : class variable w : Int end
  >     variable v : Int := 0
  >     channel c : Int
  >     value
  >       a : Unit -~-> write v Unit  a() is v := true,
  >       b : Unit -~-> write any Unit  b() is u := 1 ; c!true ; d!1 ; x := v ; O.initialise ; P.initialise ; initialise,
  >       e : Unit -~-> in c Int  e() is c? + d? + 1,
  >       g : Unit -~-> read v Int  g() is v` + u`,
  >       h : Unit -~-> Unit  h() is v := 1,
  >       i : Unit -> read v Bool  i() is v > 0,
  >       j : Unit -~-> write v Unit  j() is for x in <. 1, 2 .> do v := x end,
  >       k : Unit -~-> write v Unit  k() is for x in <. v := 1 ; 2 .> do skip end
  >   end
  > EOF
  $ vekck STATE.vek
  Checking STATE ... 
  STATE.vek:7:47: Expected type read free write free in free out free Int
  found type Bool
  STATE.vek:8:49: Variable name u hidden, renamed, or not defined
  STATE.vek:8:55: Expected type read free write free in free out free Int
  found type Bool
  STATE.vek:8:64: Channel name d hidden, renamed, or not defined
  STATE.vek:8:73: Variable name x hidden, renamed, or not defined
  STATE.vek:8:94: Object P hidden, renamed, or not defined
  STATE.vek:8:117: Expected type write any Unit
  found type read v write O.any, any out c Unit
  STATE.vek:9:44: Channel name d hidden, renamed, or not defined
  STATE.vek:10:46: Variable name u hidden, renamed, or not defined
  STATE.vek:11:40: Expected type Unit
  found type write v Unit
  STATE.vek:14:69: Result type write v Int-list not readonly
  Finished STATE
  vekck completed: 11 error messages generated

A lambda's parameter is typed like any other: a function type, a bracketed single typing (not a product of one),
or an abbreviation. A type variable is never bound to a type that contains it.

  $ cat > LAMBDA.vek <<EOF
  > scheme LAMBDA =
  >   class
  >     type N = Nat
  >     value
  >       f : (Int -> Int) -> Int = -\\ g : Int -> Int :- g(1),
  >       h : Int -> Int = -\\ (x : Int) :- x,
  >       i : N >< Bool -> N = -\\ (x : N, y : Bool) :- x,
  >       l : (Int-list)-list = tl <. tl <..> .>,
  >       s : (Int-set)-set = {{} union {}} union {}
  >     axiom (=) = (=), hd <. hd <..> .> = <..>
  >   end
  > EOF
  $ vekck LAMBDA.vek
  Checking LAMBDA ... 
  Finished LAMBDA
  vekck completed with no errors

What an expression reads is what its context must allow. An equivalence reads what its sides write; `always` reads
nothing of the current state; a post-condition reads only what its condition reads; a comprehended combinator reads
what its restriction reads. Under -t an input also gives the time it waited, and an output the time itself.

  $ cat > EFFECTS.vek <<'VEK'
  > scheme EFFECTS =
  >   class
  >     variable v : Int
  >     channel c : Int
  >     value
  >       a : Bool = (v := 1) is (v := 2),
  >       b : Bool = always v > 0,
  >       d : Bool = (v := 1 ; 1) as r post r > v,
  >       e : Unit = || { skip | x : Int :- x > v },
  >       h : Unit -~-> in c Int >< Real  h() is c?,
  >       k : Unit -~-> out c Real  k() is c!1,
  >       l : Unit -~-> out c Unit  l() is c!1 ; skip
  >   end
  > VEK
  $ vekck EFFECTS.vek
  Checking EFFECTS ... 
  EFFECTS.vek:6:27: Expected type Bool
  found type read v Bool
  EFFECTS.vek:8:18: Expected type Bool
  found type read v Bool
  EFFECTS.vek:9:21: Expected type Unit
  found type read v Unit
  EFFECTS.vek:10:48: Expected type in c Int >< Real
  found type in c Int
  EFFECTS.vek:11:43: Expected type out c Real
  found type out c Unit
  Finished EFFECTS
  vekck completed: 5 error messages generated
  $ vekck -t EFFECTS.vek
  Checking EFFECTS ... 
  EFFECTS.vek:6:27: Expected type Bool
  found type read v Bool
  EFFECTS.vek:8:18: Expected type Bool
  found type read v Bool
  EFFECTS.vek:9:21: Expected type Unit
  found type read v Unit
  Finished EFFECTS
  vekck completed: 3 error messages generated
