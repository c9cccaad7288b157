Values that type definitions imply: constants, constructors, destructors and reconstructors of variants, the
constructor of a short record, and the coercions of a union with its choices.

  $ cat > GEN.vek <<EOF
  > scheme GEN =
  >   class
  >     type
  >       Elem,
  >       List == empty | cons(head : Elem, tail : List <-> re_tail),
  >       Box == box(contents : Int <-> set_contents),
  >       R :: a : Int  b : Bool,
  >       Colour == red | green | _
  >     value
  >       e : Elem,
  >       l : List = cons(e, empty),
  >       h : Elem = head(l),
  >       t : List = re_tail(empty, l),
  >       x : Box = set_contents(1, box(2)),
  >       i : Int = contents(x) + a(mk_R(1, true)),
  >       c : Bool = b(mk_R(1, 2))
  >   end
  > EOF
  $ vekck GEN.vek
  Checking GEN ... 
  GEN.vek:16:24: Int and Int
  cannot be argument type for Int >< Bool -> R
  Finished GEN
  vekck completed: 1 error message generated

A generated value clashes like a declared one. A record whose constructor is refused gets no destructors.

  $ cat > CLASH.vek <<EOF
  > scheme CLASH =
  >   class
  >     value mk_R : Int >< Bool -> R, red : Int
  >     type R :: a : Int  b : Bool, Colour == red | red
  >     value z : Int = a(mk_R(1, true))
  >   end
  > EOF
  $ vekck CLASH.vek
  Checking CLASH ... 
  CLASH.vek:4:17: Value identifier mk_R already defined with type Int >< Bool -> R
  CLASH.vek:4:50: Value identifier red already defined with type Colour
  CLASH.vek:5:21: Value name a hidden, renamed, or not defined
  Finished CLASH
  vekck completed: 3 error messages generated

A union defines a coercion each way between itself and each choice, and a choice's value stands where the union's
is expected. Choices must be told apart, and the paths through nested unions must neither repeat nor meet.

  $ cat > UNION.vek <<EOF
  > scheme UNION =
  >   class
  >     type
  >       A, B, N1 = Nat, N2 = Int,
  >       U = A | B,
  >       D = N1 | N2 | A | _,
  >       C, E, X = C | E, Y = C | E, W = X | Y,
  >       P = Q | A, Q = P | B
  >     value
  >       a : A, b : B,
  >       f : U -> Bool,
  >       u : Bool = f(a) /\ f(U_from_B(b)),
  >       v : A = U_to_A(U_from_A(a))
  >   end
  > EOF
  $ vekck UNION.vek
  Checking UNION ... 
  UNION.vek:6:16: Types of N1 and N2 are not distinguishable
  UNION.vek:7:19: Upward coercion for type X is ambiguous
  UNION.vek:7:19: Upward coercion for type X is ambiguous
  UNION.vek:7:19: Downward coercion for type X is ambiguous
  UNION.vek:7:19: Downward coercion for type X is ambiguous
  UNION.vek:8:24: Circular union type Q
  UNION.vek:8:13: Circular union type P
  UNION.vek:8:13: Circular union type P
  UNION.vek:8:24: Circular union type Q
  Finished UNION
  vekck completed: 9 error messages generated

A choice that reaches a union by two paths keeps one of them, and each path that meets a newer one is reported where
its first union is defined: here A reaches W directly and through U. An ambiguity is reported by the definitions of
the unions on its paths, whichever way round they are declared, and not again by a union above them: S0 reaches W1
through U1 and through V1, and X adds its own, S1 reached through W1 and directly; declared from the top, T0, T1,
P1, Q1, Z and Y are the same.

  $ cat > PATHS.vek <<EOF
  > scheme PATHS =
  >   class
  >     type A, B, U = A | B, W = A | U,
  >       S0, S1, S2, U1 = S0 | S1, V1 = S0 | S2, W1 = U1 | V1, X = W1 | S1,
  >       T0, T1, T2, Y = Z | T1, Z = P1 | Q1, Q1 = T0 | T2, P1 = T0 | T1
  >   end
  > EOF
  $ vekck PATHS.vek
  Checking PATHS ... 
  PATHS.vek:3:33: Upward coercion for type W is ambiguous
  PATHS.vek:3:22: Upward coercion for type U is ambiguous
  PATHS.vek:3:10: Downward coercion for type A is ambiguous
  PATHS.vek:4:68: Upward coercion for type X is ambiguous
  PATHS.vek:4:27: Upward coercion for type U1 is ambiguous
  PATHS.vek:4:27: Downward coercion for type U1 is ambiguous
  PATHS.vek:4:11: Downward coercion for type S1 is ambiguous
  PATHS.vek:4:27: Upward coercion for type U1 is ambiguous
  PATHS.vek:4:55: Downward coercion for type W1 is ambiguous
  PATHS.vek:5:11: Downward coercion for type T1 is ambiguous
  PATHS.vek:5:38: Downward coercion for type Z is ambiguous
  PATHS.vek:5:66: Downward coercion for type P1 is ambiguous
  PATHS.vek:5:52: Upward coercion for type Q1 is ambiguous
  PATHS.vek:5:25: Upward coercion for type Y is ambiguous
  Finished PATHS
  vekck completed: 14 error messages generated

A union's paths are read from the lists as they stand when each of its choices is completed, however far below the
union a list has changed since an earlier choice read it. Here U11 drops U10's own step to U12 as ambiguous, so that U10
then reaches U12 only through U11; U3, completed after that, takes the new paths, and so U2 reaches U11, and a value of
U2 and one of U11 combine to U11:

  $ cat > LATER.vek <<EOF
  > scheme LATER =
  > class
  >   type S0, S1, S2, S3, S4,
  >     U8 = U3 | S0, U12 = U10 | U11, U2 = S3 | S2, U11 = U10 | S3, U10 = S4 | U8, U3 = U2 | S1
  >   value x2 : U2, x11 : U11, p : Int = if true then x2 else x11 end
  > end
  > EOF
  $ vekck LATER.vek 2>&1 | grep -v ambiguous
  Checking LATER ... 
  LATER.vek:5:39: Expected type Int
  found type U11
  Finished LATER
  vekck completed: 10 error messages generated

Each union of a chain declared bottom-up reaches each choice by one path, so nothing is ambiguous, and a choice's
value stands for the union at the top; with twelve unions too, whichever way round they are declared. A choice that
reaches a union through two different unions, A here through U and through V, is reported once in each direction.

  $ cat > CHAIN.vek <<EOF
  > scheme CHAIN =
  >   class
  >     type
  >       S0, S1, S2, S3,
  >       U1 = S0 | S1, U2 = U1 | S2, U3 = U2 | S3
  >     value s : S0, u : U3 = s
  >   end
  > EOF
  $ vekck CHAIN.vek
  Checking CHAIN ... 
  Finished CHAIN
  vekck completed with no errors
  $ python3 - <<EOF
  > unions = ["U1 = S0 | S1"] + [f"U{i} = U{i - 1} | S{i}" for i in range(2, 13)]
  > sorts = ", ".join(f"S{i}" for i in range(13))
  > for name, order in ("UP", unions), ("DOWN", unions[::-1]):
  >     open(f"{name}.vek", "w").write(f"scheme {name} = class type {sorts}, {', '.join(order)} end\n")
  > EOF
  $ vekck UP.vek && vekck DOWN.vek
  Checking UP ... 
  Finished UP
  vekck completed with no errors
  Checking DOWN ... 
  Finished DOWN
  vekck completed with no errors
  $ echo 'scheme MEET = class type A, B, C, U = A | B, V = A | C, W = U | V end' > MEET.vek
  $ vekck MEET.vek
  Checking MEET ... 
  MEET.vek:1:41: Upward coercion for type U is ambiguous
  MEET.vek:1:41: Downward coercion for type U is ambiguous
  Finished MEET
  vekck completed: 2 error messages generated
