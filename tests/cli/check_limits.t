Inputs that a person would not write, but that must not make a check take time or memory without bound.

Twenty arguments of three typings each make 3^20 typings of the argument tuple. Only those that fit the function
are sought, component by component, so the fitting one is found at once wherever it lies, and the ambiguity of the
last argument is reported with just the two products that fit.

  $ python3 - > A.vek <<EOF
  > def parameters(*last):
  >     return " >< ".join(["Text"] * (20 - len(last)) + list(last))
  > print("scheme A =\n  class\n    type A, B, U = A | B\n    value")
  > print("      x : Nat, x : Bool, x : Text, y : A, y : B,")
  > print(f"      f : {' >< '.join(['Nat'] * 20)} -> Nat, g : {parameters()} -> Nat, h : {parameters('U')} -> Nat,")
  > print(f"      a : Nat = f({', '.join(['x'] * 20)}),")
  > print(f"      b : Nat = g({', '.join(['x'] * 20)}),")
  > print(f"      c : Nat = h({', '.join(['x'] * 19)}, y)\n  end")
  > EOF
  $ timeout 10 vekck A.vek
  Checking A ... 
  A.vek:9:18: Ambiguity: result type Nat can be obtained from argument types Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< A or
  Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< Text >< B
  Finished A
  vekck completed: 1 error message generated

An index after an element object is reported at the object, once for each index, in time linear in their number.

  $ python3 - > B.vek <<EOF
  > print("scheme B =\n  class\n    object O[i : Nat] : class value x : Nat = 1 end")
  > print("    value y : Nat = O" + "[1]" * 100000 + ".x\n  end")
  > EOF
  $ timeout 10 vekck B.vek 2>&1 | uniq -c
        1 Checking B ... 
   199998 B.vek:4:21: Object O is not an array object
        1 Finished B
        1 vekck completed: 199998 error messages generated

Shapes whose checks once grew with the cube of their size. Hide clauses one inside the other, four items each, on one
class:

  $ python3 - > H.vek <<EOF
  > print("scheme H =")
  > print("".join(f"hide a{i}, b{i}, c{i}, d{i} in " for i in range(800)))
  > print("class type " + ", ".join(f"a{i}, b{i}, c{i}, d{i}" for i in range(800)) + " end")
  > EOF
  $ timeout 10 vekck H.vek
  Checking H ... 
  Finished H
  vekck completed with no errors

A chain of eighty unions, each a choice of the next:

  $ python3 - > U.vek <<EOF
  > unions = ["U1 = S0 | S1"] + [f"U{i} = U{i - 1} | S{i}" for i in range(2, 81)]
  > print("scheme U = class type " + ", ".join(f"S{i}" for i in range(81)) + ", " + ", ".join(unions) + " end")
  > EOF
  $ timeout 10 vekck U.vek
  Checking U ... 
  Finished U
  vekck completed with no errors

A chain of six thousand unions, each a choice of the next, whose unions share the paths of those below them, and values
that go up and down the whole chain:

  $ python3 - > LONG.vek <<EOF
  > unions = ["U1 = S0 | S1"] + [f"U{i} = U{i - 1} | S{i}" for i in range(2, 6001)]
  > print("scheme LONG = class type " + ", ".join(f"S{i}" for i in range(6001)) + ", " + ", ".join(unions))
  > print("  value a : S0, z : S6000, u : U6000, b : U6000 = a, c : S0 = u, d : Int = if true then a else z end end")
  > EOF
  $ timeout 10 vekck LONG.vek
  Checking LONG ... 
  LONG.vek:2:63: Expected type S0
  found type U6000
  LONG.vek:2:76: Expected type Int
  found type U6000
  Finished LONG
  vekck completed: 2 error messages generated

One union of forty thousand choices, each a sort, whose choices are told apart and whose paths are completed in time
linear in their number; and a ladder of two hundred pairs of unions, each a choice of both above it, where each
rung adds its own ambiguities and reports none of those below again:

  $ python3 - <<EOF
  > sorts = [f"S{k}" for k in range(40000)]
  > open("MANY.vek", "w").write(f"scheme MANY = class type {', '.join(sorts)}, U = {' | '.join(sorts)} end\n")
  > rungs = ["U0 = A | B", "V0 = A | C"]
  > for k in range(1, 200):
  >     rungs += [f"U{k} = U{k - 1} | V{k - 1}", f"V{k} = U{k - 1} | V{k - 1}"]
  > open("LADDER.vek", "w").write(f"scheme LADDER = class type A, B, C, {', '.join(rungs)} end\n")
  > EOF
  $ timeout 10 vekck MANY.vek
  Checking MANY ... 
  Finished MANY
  vekck completed with no errors
  $ timeout 10 vekck LADDER.vek 2>&1 | tail -1
  vekck completed: 1984 error messages generated

One sort that is a choice of twenty thousand unions, each a new union that drops only the step of the sort to itself
and goes through none of the paths to the unions before it; and ten thousand pairs in which the sort reaches the
second union directly and through the first, each reported three times, as one pair is:

  $ python3 - <<EOF
  > n = 20000
  > sorts = ", ".join(["S"] + [f"T{i}" for i in range(n)])
  > unions = ",\n  ".join(f"U{i} = S | T{i}" for i in range(n))
  > open("CHOICE.vek", "w").write(f"scheme CHOICE =\nclass\n  type {sorts},\n  {unions}\nend\n")
  > pairs = ",\n  ".join(f"U{i} = S | T{i}, W{i} = S | U{i}" for i in range(n // 2))
  > open("PAIRS.vek", "w").write(f"scheme PAIRS =\nclass\n  type {sorts},\n  {pairs}\nend\n")
  > EOF
  $ timeout 10 vekck CHOICE.vek
  Checking CHOICE ... 
  Finished CHOICE
  vekck completed with no errors
  $ timeout 10 vekck PAIRS.vek > PAIRS.out 2>&1; echo "status $?"; sed -n 2,7p PAIRS.out; tail -1 PAIRS.out
  status 0
  PAIRS.vek:4:23: Upward coercion for type W0 is ambiguous
  PAIRS.vek:4:10: Upward coercion for type U0 is ambiguous
  PAIRS.vek:3:8: Downward coercion for type S is ambiguous
  PAIRS.vek:5:23: Upward coercion for type W1 is ambiguous
  PAIRS.vek:5:10: Upward coercion for type U1 is ambiguous
  PAIRS.vek:3:8: Downward coercion for type S is ambiguous
  vekck completed: 30000 error messages generated

Eight hundred modules, each a scheme whose class is the scheme before; and three hundred schemes with a parameter, each
with an object of the one before, where every module walks the classes of all those below it:

  $ python3 - <<EOF
  > open("E0.vek", "w").write("scheme E0 = class type T value x : Int end\n")
  > for i in range(1, 801):
  >     open(f"E{i}.vek", "w").write(f"E{i - 1}\nscheme E{i} = E{i - 1}\n")
  > open("ELEM.vek", "w").write("scheme ELEM = class type Elem end\n")
  > open("S0.vek", "w").write("ELEM\nscheme S0(E : ELEM) = class value v : E.Elem -> E.Elem v(e) is e end\n")
  > for i in range(1, 301):
  >     open(f"S{i}.vek", "w").write(
  >         f"S{i - 1}, ELEM\nscheme S{i}(E : ELEM) =\n  class object O : S{i - 1}(E) value v : E.Elem -> E.Elem v(e) is O.v(e) end\n")
  > EOF
  $ timeout 20 vekck E800.vek 2>&1 | tail -2
  Finished E800
  vekck completed with no errors
  $ timeout 20 vekck S300.vek 2>&1 | tail -2
  Finished S300
  vekck completed with no errors

Twelve hundred of those schemes. Each is checked with the classes of all below it, so the time grows with the square
of the chain; but what the check of one builds ends with it, so the memory grows with the chain only, where it took
a gigabyte:

  $ python3 - <<EOF
  > for i in range(301, 1201):
  >     open(f"S{i}.vek", "w").write(
  >         f"S{i - 1}, ELEM\nscheme S{i}(E : ELEM) =\n  class object O : S{i - 1}(E) value v : E.Elem -> E.Elem v(e) is O.v(e) end\n")
  > EOF
  $ python3 - <<EOF
  > import resource, subprocess
  > run = subprocess.run(["timeout", "120", "vekck", "S1200.vek"], capture_output=True, text=True)
  > print(run.stderr.splitlines()[-1])
  > peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss >> 10
  > print("under 512 MiB" if peak < 512 else f"{peak} MiB")
  > EOF
  vekck completed with no errors
  under 512 MiB

Two chains of seven hundred schemes, each the scheme before. In P, each is the one before on the same parameter:
every instantiation gains its actual parameter inside those of all the schemes above it. In R, each is the one
before with a name renamed: each clause changes the class inside the instantiations of all the schemes below it.
Neither builds them again for it:

  $ python3 - <<EOF
  > open("P0.vek", "w").write("ELEM\nscheme P0(X : ELEM) = class value x : X.Elem end\n")
  > open("R0.vek", "w").write("scheme R0 = class value r0 : Int end\n")
  > for i in range(1, 701):
  >     open(f"P{i}.vek", "w").write(f"ELEM, P{i - 1}\nscheme P{i}(X : ELEM) = P{i - 1}(X)\n")
  >     open(f"R{i}.vek", "w").write(f"R{i - 1}\nscheme R{i} = use r{i} for r{i - 1} in R{i - 1}\n")
  > open("P.vek", "w").write("ELEM, P700\nscheme P = class object A : ELEM, B : P700(A) value y : A.Elem = B.x end\n")
  > open("R.vek", "w").write("R700\nscheme R = class object O : R700 value y : Int = O.r700 end\n")
  > EOF
  $ for top in P R; do timeout 20 vekck $top.vek 2>&1 | tail -2; done
  Finished P
  vekck completed with no errors
  Finished R
  vekck completed with no errors

Nested `extend` costs as much as its depth: six schemes each of 3,000 levels of empty classes, of classes under a
clause `with y in`, and of instantiations of an empty scheme:

  $ python3 - <<EOF
  > open("Y.vek", "w").write("scheme Y = class end\n")
  > open("y.vek", "w").write("object y : class type U end\n")
  > parts = {"R": "class end", "W": "with y in class end", "I": "Y"}
  > for shape, part in parts.items():
  >     for i in range(6):
  >         open(f"{shape}{i}.vek", "w").write(f"Y, y\nscheme {shape}{i} = " + f"extend {part} with " * 3000 + part + "\n")
  > open("X.vek", "w").write(", ".join(f"{shape}{i}" for shape in parts for i in range(6)) + "\nscheme X = class end\n")
  > EOF
  $ timeout 10 vekck X.vek 2>&1 | tail -2
  Finished X
  vekck completed with no errors

So it does where each part declares entries and uses those of the part before, through an object too, where each
hides and renames what it declares, where each names what nothing declares, and where each is an instantiation that
hides what it brings: 3,000 levels of each, nested to the right and to the left, checked at every level:

  $ cat > nested.py <<EOF
  > def part(shape, i):
  >     j = i - 1
  >     if shape == "D":
  >         if i == 0: return "class type T0 = Int value v0 : Int = 1 object o0 : class value w : Int end end"
  >         return (f"class type T{i} = T{j} >< Int value v{i} : Int = v{j} + o{j}.w variable x{i} : Int "
  >                 f"channel c{i} : Int object o{i} : class value w : Int end axiom [a{i}] v{i} > 0 end")
  >     if shape == "H":
  >         return f"hide h{i} in use u{i} for v{i} in class value v{i} : Int, h{i} : Int = {f'u{j}' if i else 1} end"
  >     if shape == "U":
  >         return f"class value v{i} : Int = z{i} type T{i} = Z{i} end"
  >     return "hide s in S"
  > open("S.vek", "w").write("scheme S = class value s : Int end\n")
  > for shape in "DHUI":
  >     parts = [part(shape, i) for i in range(3001)]
  >     right = "".join(f"extend {p} with " for p in parts[:-1]) + parts[-1]
  >     left = "extend " * 3000 + parts[0] + "".join(f" with {p}" for p in parts[1:])
  >     for nesting, body in (("R", right), ("L", left)):
  >         open(f"{nesting}{shape}.vek", "w").write(f"S\nscheme {nesting}{shape} = {body}\n")
  > EOF
  $ python3 nested.py
  $ printf 'RD, LD, RH, LH, RU, LU, RI, LI\nscheme X = class end\n' > X.vek
  $ timeout 10 vekck X.vek > X.out 2>&1; echo "status $?"
  status 0
  $ grep -c 'not defined' X.out; grep -v 'not defined' X.out | tail -3
  12004
  Checking X ... 
  Finished X
  vekck completed: 12004 error messages generated

A class that declares a value, extended by itself nine thousand times to the left, holds each copy's value against
those of the copies before it, the newest first, which the copy meets at once; and so it does where a class whose
value has another type comes between each two copies:

  $ python3 - <<EOF
  > open("S.vek", "w").write("scheme S = class value s : Int end\n")
  > open("B.vek", "w").write("scheme B = class value s : Bool end\n")
  > open("L.vek", "w").write("S\nscheme L = " + "extend " * 9000 + "S" + " with S" * 9000 + "\n")
  > open("A.vek", "w").write("S, B\nscheme A = " + "extend " * 9000 + "S" + " with B with S" * 4500 + "\n")
  > EOF
  $ timeout 10 vekck L.vek 2>&1 | uniq -c
        1 Checking S ... 
        1 Finished S
        1 Checking L ... 
     9000 S.vek:1:24: Value identifier s defined twice with type Int
        1 Finished L
        1 vekck completed: 9000 error messages generated
  $ timeout 10 vekck A.vek > A.out 2>&1; grep defined A.out | sort | uniq -c; tail -1 A.out
     4499 B.vek:1:24: Value identifier s defined twice with type Bool
     4500 S.vek:1:24: Value identifier s defined twice with type Int
  vekck completed: 8999 error messages generated

Twenty thousand meanings of one name, each a function of a sort of its own, are told apart by the sort that they
take, where they are declared and where they are applied, in time and memory linear in their number: a meaning that
repeats the sort of another is found, and so is an argument that none of them takes.

  $ cat > overloads.py <<EOF
  > import sys
  > name, *extra = sys.argv[1:]
  > def groups(keyword, items):
  >     return "".join(f"  {keyword}\n    " + ",\n    ".join(items[k:k + 10]) + "\n" for k in range(0, len(items), 10))
  > types = groups("type", [f"T{k}" for k in range(20000)] + ["S"])
  > values = groups("value", [f"f : T{k} -> Int, c{k} : T{k}, y{k} : Int = f(c{k})" for k in range(20000)] + extra)
  > print(f"scheme {name} =\nclass\n{types}{values}end")
  > EOF
  $ python3 overloads.py O > O.vek
  $ python3 overloads.py D 'f : T0 -> Int' > D.vek
  $ python3 overloads.py U 's : S, z : Int = f(s)' > U.vek
  $ for m in O D U; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2p $m.out)"; done
  O 0: Finished O
  D 0: D.vek:44006:5: Value identifier f already defined with type T0 -> Int
  U 0: U.vek:44006:23: S

So are twenty thousand whose parameters only start with a sort of their own, as a product, a set or an abbreviation
of a product does, or take it at a later component, as `Int >< T0` does, where they are declared and where they are
applied: the meaning that repeats another through an abbreviation, a number type or an infinite set is found, and
under `-c` the application is resolved among the meanings that take its argument.

  $ cat > products.py <<EOF
  > import sys
  > name, declared, applied, extra = sys.argv[1:]
  > def groups(keyword, items):
  >     return "".join(f"  {keyword}\n    " + ",\n    ".join(items[k:k + 10]) + "\n" for k in range(0, len(items), 10))
  > types = groups("type", [f"T{k}, A{k} = T{k} >< Int" for k in range(20000)])
  > values = [f"f : {declared} -> Int, c{k} : T{k}, y{k} : Int = f({applied})".format(k=k) for k in range(20000)]
  > print(f"scheme {name} =\nclass\n{types}{groups('value', values + [extra])}end")
  > EOF
  $ python3 products.py P 'T{k} >< Int' 'c{k}, 1' 'f : A0 -> Int' > P.vek
  $ python3 products.py S 'Int >< T{k}' '1, c{k}' 'f : Nat >< T0 -> Int' > S.vek
  $ python3 products.py A 'A{k}' 'c{k}, 1' 'f : T0 >< Int -> Int' > A.vek
  $ python3 products.py E 'T{k}-set' '{{c{k}}}' 'f : T0-infset -> Int' > E.vek
  $ python3 products.py O 'A{k}' 'c{k}, 1' 'z : Nat = f(c0, 1)' > O.vek
  $ for m in P S A E; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2p $m.out)"; done
  P 0: P.vek:44004:5: Value identifier f already defined with type A0 (i.e. T0 >< Int) -> Int
  S 0: S.vek:44004:5: Value identifier f already defined with type Nat >< T0 -> Int
  A 0: A.vek:44004:5: Value identifier f already defined with type T0 >< Int -> Int
  E 0: E.vek:44004:5: Value identifier f already defined with type T0-infset -> Int
  $ timeout 10 vekck -c O.vek > O.out 2>&1; echo "$?: $(tail -1 O.out)"; grep -A2 CC: O.out | sed -n 3p
  0: vekck completed: 1 confidence condition generated
  f(c0, 1) >= 0

So are twenty thousand meanings of one class that start with one sort and differ further on, `+ : S >< T0 -> T0`
applied as `s + c0`, with or without `-c`: the meaning that repeats another is found, and so is an application that
none of them takes.

  $ cat > further.py <<EOF
  > import sys
  > name, *extra = sys.argv[1:]
  > def groups(keyword, items):
  >     return "".join(f"  {keyword}\n    " + ",\n    ".join(items[k:k + 10]) + "\n" for k in range(0, len(items), 10))
  > types = groups("type", [f"T{k}" for k in range(20000)] + ["S"])
  > values = [f"+ : S >< T{k} -> T{k}, c{k} : T{k}, d{k} : T{k} = s + c{k}" for k in range(20000)]
  > print(f"scheme {name} =\nclass\n{types}{groups('value', ['s : S'] + values + extra)}end")
  > EOF
  $ python3 further.py O > O.vek
  $ python3 further.py D '+ : S >< T0 -> T0' > D.vek
  $ python3 further.py U 'z : T0 = s + s' > U.vek
  $ for m in O D U; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2p $m.out)"; done
  O 0: Finished O
  D 0: D.vek:44007:5: Value identifier + already defined with type S >< T0 -> T0
  U 0: U.vek:44007:18: Argument types S and S
  $ timeout 10 vekck -c O.vek > O.out 2>&1; echo "$?: $(tail -1 O.out)"
  0: vekck completed: 0 confidence conditions generated

The transcripts that follow write schemes whose classes are chains of parts, each extending those before it.

  $ cat > chains.py <<EOF
  > def write_scheme(name, parts):
  >     body = "extend " * (len(parts) - 1) + parts[0] + "".join(f" with {p}" for p in parts[1:])
  >     open(f"{name}.vek", "w").write(f"scheme {name} = {body}\n")
  > def write_schemes(parts, last):
  >     for name, texts in last.items():
  >         write_scheme(name, parts + [f"class {text} end" for text in texts])
  > EOF

So are nine thousand meanings of one name declared one to a part of a chain of `extend`s, each part applying it to
a constant of its own sort, and where the parts come three at a time in chains of their own, nested to the right: the
part that repeats the sort of the first is found, and so is an argument that none of them takes, whose message lists
the meanings of every part.

  $ python3 - <<EOF
  > from chains import write_scheme, write_schemes
  > parts = [f"class type T{k} value f : T{k} -> Int, c{k} : T{k}, y{k} : Int = f(c{k}) end" for k in range(9000)]
  > write_schemes(parts, {"O": [], "D": ["value f : T0 -> Int"], "U": ["type S value s : S, z : Int = f(s)"]})
  > chained = parts[:-1] + [parts[-1].removesuffix(" end") + ", f : T0 -> Int end"]
  > groups = ["extend " + " with extend ".join(chained[k:k + 2]) + " with " + chained[k + 2] for k in range(0, 9000, 3)]
  > write_scheme("G", groups)
  > EOF
  $ for m in O D U G; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2p $m.out)"; done
  O 0: Finished O
  D 0: D.vek:1:848364: Value identifier f defined twice with type T0 -> Int
  U 0: U.vek:1:848389: S
  G 0: G.vek:1:848337: Value identifier f defined twice with type T0 -> Int
  $ grep more U.out
  8936 more alternatives

An operator declared in every part of such a chain, `+` on each part's sort, is chosen among the meanings that may
take its first operand, and a predefined meaning is held only against those that may overlap it: the duplicate of the
first part's `+` is found, an operand that no meaning takes lists the meanings of every part, and one that fits only
another result is told so.

  $ python3 - <<EOF
  > from chains import write_schemes
  > parts = [f"class type T{k} value + : T{k} >< T{k} -> T{k}, c{k} : T{k}, d{k} : T{k} = c{k} + c{k} end"
  >          for k in range(9000)]
  > write_schemes(parts, {"O": [], "D": ["value + : T0 >< T0 -> T0"], "U": ["type S value s : S, z : S = s + s"],
  >                       "R": ["value i : Int = 1 + 2, b : Bool = c0 + c0"]})
  > EOF
  $ for m in O D U R; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2,3p $m.out)"; done
  O 0: Finished O
  vekck completed with no errors
  D 0: D.vek:1:1005924: Value identifier + defined twice with type T0 >< T0 -> T0
  Finished D
  U 0: U.vek:1:1005950: Argument types S and S
  incompatible with + type Int >< Int -> Int or
  R 0: R.vek:1:1005952: Expected type Bool
  found type T0
  $ grep more U.out
  8940 more types

So is one whose meanings all start with `Int` and differ only at their second component, `+ : Int >< T1 -> T1` with
`1 + c1`: the sort of the first component that starts with one tells them apart, for a function applied to `(1, c1)`
too, with or without `-c`.

  $ python3 - <<EOF
  > from chains import write_scheme, write_schemes
  > parts = [f"class type T{k} value + : Int >< T{k} -> T{k}, c{k} : T{k}, d{k} : T{k} = 1 + c{k} end"
  >          for k in range(9000)]
  > write_schemes(parts, {"O": [], "D": ["value + : Int >< T0 -> T0"], "U": ["type S value s : S, z : S = 1 + s"],
  >                       "R": ["value b : Bool = 1 + c0"]})
  > values = {"F": "f : Int >< T{k} -> Int, c{k} : T{k}, y{k} : Nat = f(1, c{k})",
  >           "K": "+ : Int >< T{k} -> Int, c{k} : T{k}, d{k} : Nat = 1 + c{k}"}
  > for name, declared in values.items():
  >     write_scheme(name, [f"class type T{k} value {declared.format(k=k)} end" for k in range(9000)])
  > EOF
  $ for m in O D U R; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2,3p $m.out)"; done
  O 0: Finished O
  vekck completed with no errors
  D 0: D.vek:1:954144: Value identifier + defined twice with type Int >< T0 -> T0
  Finished D
  U 0: U.vek:1:954170: Argument types Int and S
  incompatible with + type Int >< Int -> Int or
  R 0: R.vek:1:954155: Expected type Bool
  found type T0
  $ grep more U.out
  8940 more types
  $ for m in F K; do timeout 10 vekck -c $m.vek > $m.out 2>&1; echo "$m $?: $(tail -1 $m.out)"; grep -A2 CC: $m.out | sed -n '3p;$p'; done
  F 0: vekck completed: 9000 confidence conditions generated
  f(1, c0) >= 0
  f(1, c8999) >= 0
  K 0: vekck completed: 9000 confidence conditions generated
  1 + c0 >= 0
  1 + c8999 >= 0

So are meanings that start with one sort and differ only further on, `+ : S >< T1 -> T1` with `s + c1`: by the next
sort after it, where the parts are many; the part that repeats the first part's meaning is found, and so is an
argument that none of them takes, and under `-c` each application is resolved among those that take its argument.

  $ python3 - <<EOF
  > from chains import write_scheme, write_schemes
  > parts = ["class type S value s : S end"]
  > parts += [f"class type T{k} value + : S >< T{k} -> T{k}, c{k} : T{k}, d{k} : T{k} = s + c{k} end" for k in range(9000)]
  > write_schemes(parts, {"O": [], "D": ["value + : S >< T0 -> T0"], "U": ["type R value r : R, z : R = s + r"]})
  > write_scheme("F", parts[:1] + [f"class type T{k} value g : S >< T{k} -> Int, c{k} : T{k}, y{k} : Nat = g(s, c{k})"
  >                                " end" for k in range(9000)])
  > EOF
  $ for m in O D U; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2,3p $m.out)"; done
  O 0: Finished O
  vekck completed with no errors
  D 0: D.vek:1:936185: Value identifier + defined twice with type S >< T0 -> T0
  Finished D
  U 0: U.vek:1:936211: Argument types S and R
  incompatible with + type Int >< Int -> Int or
  $ grep more U.out
  8940 more types
  $ timeout 10 vekck -c F.vek > F.out 2>&1; echo "$?: $(tail -1 F.out)"; grep -A2 CC: F.out | sed -n '3p;$p'
  0: vekck completed: 9000 confidence conditions generated
  g(s, c0) >= 0
  g(s, c8999) >= 0

A component that starts with neither a sort nor a predefined type, as a type reported undefined does, ends the search
for the sort that tells meanings apart: `Int >< T1 >< any` is held against `Int >< any >< T0`, nine parts out, though
each has a sort further on.

  $ python3 - <<EOF
  > from chains import write_scheme
  > parts = ["class type T0, T1 value f : Int >< Nope >< T0 -> Int end"]
  > parts += [f"class type S{k} value f : Int >< S{k} -> Int end" for k in range(8)]
  > parts += ["class value f : Int >< T1 >< Gone -> Int, f : Nat >< Bool >< T0 -> Int, y : Int = f(1, 2, 3) end"]
  > write_scheme("W", parts)
  > EOF
  $ vekck W.vek 2>&1 | grep -v "^Int >< S[1-7] "
  Checking W ... 
  W.vek:1:110: Type name Nope is hidden, renamed, or not defined
  W.vek:1:566: Type name Gone is hidden, renamed, or not defined
  W.vek:1:620: Int and Int and Int
  cannot be argument type for Int >< S0 -> Int or
  Nat >< Bool >< T0 -> Int or
  Int >< T1 >< any -> Int
  W.vek:1:579: Value identifier f defined twice with type Nat >< Bool >< T0 -> Int
  W.vek:1:549: Value identifier f defined twice with type Int >< T1 >< any -> Int
  Finished W
  vekck completed: 5 error messages generated

A name declared with one type in every part and used in each, as `g : Int` with `y1 : Int = g`, is read at each use
only in the parts after those read last, and so where the parts come two at a time in chains of their own, nested
to the right: each part's `g` is reported against the one that it hides, in eighteen thousand parts too.

  $ python3 - <<EOF
  > from chains import write_scheme
  > part = lambda k: f"class value g : Int, y{k} : Int = g end"
  > for name, items in (("P", [part(k) for k in range(9000)]),
  >                     ("Q", [f"extend {part(2 * k)} with {part(2 * k + 1)}" for k in range(9000)])):
  >     write_scheme(name, items)
  > EOF
  $ for m in P Q; do timeout 20 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(grep -c 'g defined twice with type Int' $m.out)"; done
  P 0: 8999
  Q 0: 26998
  $ sed -n 2,3p Q.out; tail -1 Q.out
  Q.vek:1:63067: Value identifier g defined twice with type Int
  Q.vek:1:63160: Value identifier g defined twice with type Int
  vekck completed: 26998 error messages generated

Under `-c`, each application is resolved among the meanings that take its argument's sort, not among those of every
part, and so is an operator that each part declares and applies, `c1 + c1` with its own `+`, as checking chose it:
nine thousand parts, each with a condition, and their conditions in the order of the parts.

  $ python3 - <<EOF
  > from chains import write_scheme
  > values = {"C": "f : T{k} -> Int, c{k} : T{k}, y{k} : Int = f(c{k}), z{k} : Nat = f(c{k})",
  >           "K": "+ : T{k} >< T{k} -> Int, c{k} : T{k}, d{k} : Nat = c{k} + c{k}"}
  > for name, declared in values.items():
  >     parts = [f"class type T{k} value {declared.format(k=k)} end" for k in range(9000)]
  >     write_scheme(name, parts)
  > EOF
  $ for m in C K; do timeout 10 vekck -c $m.vek > $m.out 2>&1; echo "$m $?: $(tail -1 $m.out)"; grep -A2 CC: $m.out | sed -n '3p;$p'; done
  C 0: vekck completed: 9000 confidence conditions generated
  f(c0) >= 0
  f(c8999) >= 0
  K 0: vekck completed: 9000 confidence conditions generated
  c0 + c0 >= 0
  c8999 + c8999 >= 0

Meanings whose types only start with a sort, as a product, a set, a map or a function of it does, are told apart by
that sort too: nine thousand parts, each declaring four of them and applying two, and a last part that repeats two of
the first parts' meanings, which are found; under `-c`, the conditions of every part, in order.

  $ python3 - <<EOF
  > from chains import write_scheme
  > parts = [f"class type T{k} value + : T{k} >< T{k} -> T{k}, f : T{k}-set >< Int -> Int, m : (T{k} -~m-> Int) -> Int,"
  >          f" q : (T{k} -> Int) -> Int, c{k} : T{k}, y{k} : Nat = f({{c{k}}}, 1), z{k} : Nat = m([c{k} +> 1]) end"
  >          for k in range(9000)]
  > for name, chain in {"P": parts + ["class value + : T0 >< T0 -> T0, q : (T1 -> Int) -> Int end"], "Q": parts}.items():
  >     write_scheme(name, chain)
  > EOF
  $ timeout 10 vekck P.vek > P.out 2>&1; echo "$?: $(tail -1 P.out)"; sed -n '2,3p' P.out
  0: vekck completed: 2 error messages generated
  P.vek:1:2037614: Value identifier q defined twice with type (T1 -> Int) -> Int
  P.vek:1:2037594: Value identifier + defined twice with type T0 >< T0 -> T0
  $ timeout 10 vekck -c Q.vek > Q.out 2>&1; echo "$?: $(tail -1 Q.out)"
  0: vekck completed: 18000 confidence conditions generated
  $ grep -A2 CC: Q.out | sed -n '3p;$p'
  f({c0}, 1) >= 0
  m([c8999 +> 1]) >= 0

So are those whose types name an abbreviation there, by the sort that it starts with: `f : A0 -> Int`, where
`A0 = T0 >< Int`, starts with `T0`, and a last part that declares `f : T0 >< Int -> Int` repeats it.

  $ python3 - <<EOF
  > from chains import write_schemes
  > parts = [f"class type T{k}, A{k} = T{k} >< Int value f : A{k} -> Int, c{k} : A{k}, y{k} : Int = f(c{k}) end"
  >          for k in range(9000)]
  > write_schemes(parts, {"A": [], "B": ["value f : T0 >< Int -> Int"]})
  > EOF
  $ for m in A B; do timeout 10 vekck $m.vek > $m.out 2>&1; echo "$m $?: $(sed -n 2p $m.out)"; done
  A 0: Finished A
  B 0: B.vek:1:1044144: Value identifier f defined twice with type T0 >< Int -> Int

A chain whose parts come three at a time in chains of their own, nested to the right, is searched as one even where
the meanings of a group are not those of its parts searched one after another: where two parts of a group declare
`g : Int`, the last of them hides the other but not those of the groups before; where a renaming around two parts of
a group gives their `g` another name, it ends only theirs. Nine thousand parts of each, every message of the first and
the conditions of the second.

  $ cat > groups.py <<EOF
  > def chain(items):
  >     return "extend " * (len(items) - 1) + items[0] + "".join(f" with {p}" for p in items[1:])
  > def grouped(parts, around=""):
  >     return chain([f"extend {parts[k]} with {around}extend {parts[k + 1]} with {parts[k + 2]}"
  >                   for k in range(0, 9000, 3)])
  > parts = [f"class type T{k} value f : T{k} -> Int" + (", g : Int" if k % 3 != 1 else "") +
  >          f", c{k} : T{k}, y{k} : Int = f(c{k}) end" for k in range(9000)]
  > open("G.vek", "w").write(f"scheme G = {grouped(parts)}\n")
  > parts = [f"class type T{k} value f : T{k} -> Int, c{k} : T{k}, y{k} : Nat = f(c{k})" +
  >          (f", g : T{k} -> Int, z{k} : Nat = g(c{k})" if k % 3 != 1 else "") + " end" for k in range(9000)]
  > open("R.vek", "w").write(f"scheme R = {grouped(parts, 'use h for g in ')}\n")
  > EOF
  $ python3 groups.py
  $ timeout 10 vekck G.vek > G.out 2>&1; echo "$?: $(tail -1 G.out)"; sed -n 2p G.out
  0: vekck completed: 8998 error messages generated
  G.vek:1:21203: Value identifier g defined twice with type Int
  $ grep -v -c 'Value identifier g defined twice with type Int' G.out
  3
  $ timeout 10 vekck -c R.vek > R.out 2>&1; echo "$?: $(tail -1 R.out)"
  0: vekck completed: 15000 confidence conditions generated
  $ grep -A2 CC: R.out | sed -n '3p;$p'
  f(c0) >= 0
  g(c8999) >= 0

A message lists at most 64 alternatives, then how many more there are, so that a tuple of many typings, or a name
of many meanings, does not write a message without bound: the first message of each module, its line that counts
the rest, and its length.

  $ cat > bounded.py <<EOF
  > import sys
  > modules = {
  >     "TUPLE": "type T = " + " >< ".join(["Int"] * 300) + "\n  value e : T, e : Bool, f : Int >< Int -> Int,\n"
  >              "    y : Int = f(" + ", ".join(["e"] * 16) + ")",
  >     "WIDE": "value e : Int, e : Bool, f : Unit -> Int,\n    y : Int = f(" + ", ".join(["e"] * 64) + ")",
  >     "MEANINGS": "type S, " + ", ".join(f"T{k}" for k in range(100)) + "\n  value s : S, "
  >                 + ", ".join(f"f : T{k} -> Int" for k in range(100)) + ",\n    y : Int = f(s)",
  >     "OPERANDS": "type " + ", ".join(f"T{k}" for k in range(9)) + "\n  value "
  >                 + ", ".join(f"x : T{k}" for k in range(9)) + ",\n    y : Int = x + x",
  >     "AMBIGUOUS": "type A, B, U = A | B\n  value x : A, x : B, f : " + " >< ".join(["U"] * 7) + " -> Int,\n"
  >                  "    y : Int = f(" + ", ".join(["x"] * 7) + ")",
  > }
  > for name, body in modules.items():
  >     open(f"{name}.vek", "w").write(f"scheme {name} =\nclass\n  {body}\nend\n")
  > EOF
  $ python3 bounded.py
  $ for m in TUPLE WIDE MEANINGS OPERANDS AMBIGUOUS; do
  >   timeout 10 vekck $m.vek > $m.out 2>&1
  >   echo "$m $?: $(sed -n 2p $m.out | cut -c1-50) ... $(grep more $m.out), $(wc -l < $m.out) lines"
  > done
  TUPLE 0: TUPLE.vek:5:16: Bool and Bool and Bool and Bool an ... 65472 more alternatives, 69 lines
  WIDE 0: WIDE.vek:4:16: Bool and Bool and Bool and Bool and ... 18446744073709551552 more alternatives, 69 lines
  MEANINGS 0: MEANINGS.vek:5:16: S ... 36 more alternatives, 69 lines
  OPERANDS 0: OPERANDS.vek:5:19: Argument types T8 and T8 or ... 17 more alternatives, 72 lines
  AMBIGUOUS 0: AMBIGUOUS.vek:5:16: Ambiguity: result type Int can ... 64 more types, 68 lines

Nested `with` clauses open each object once, however many of the combinations of their clauses name it: 40 objects
O, each inside the one before, under 40 clauses `with O in`, where k is found through O.O. ... .O; and two objects
under a thousand clauses.

  $ nested_with() {
  >   python3 -c "print('scheme W = class ' + 'object O : class ' * $1 + 'value k : Int ' + 'end ' * $1
  >     + 'object E : ' + 'with O in ' * $2 + 'class value f : Int = k + 1 end end')" > W.vek
  > }
  $ nested_with 40 40; timeout 10 vekck W.vek
  Checking W ... 
  Finished W
  vekck completed with no errors
  $ nested_with 2 1000; timeout 10 vekck W.vek
  Checking W ... 
  Finished W
  vekck completed with no errors

A value that reads many variables gathers their accesses once each, whether the reads are joined by `+` from the
left, as the arguments of one application, or as the branches of one `if`, and when it reads them all again in the
same order: 30,000 variables.

  $ python3 - > R.vek <<EOF
  > reads = [f"v{k}" for k in range(30000)]
  > print("scheme R = class variable " + ", ".join(f"{v} : Int" for v in reads))
  > print(f"  value b : Bool, g : {' >< '.join(['Int'] * len(reads))} -> Int,")
  > typing = "Unit -> read any Int"
  > print(f"    total : {typing} total() is " + " + ".join(reads) + ",")
  > print(f"    twice : {typing} twice() is " + " + ".join(reads + reads) + ",")
  > print(f"    applied : {typing} applied() is g(" + ", ".join(reads) + "),")
  > print(f"    chosen : {typing} chosen() is if b then v0 " + "".join(f"elsif b then {v} " for v in reads[1:]) + "else 0 end")
  > print("end")
  > EOF
  $ timeout 10 vekck R.vek
  Checking R ... 
  Finished R
  vekck completed with no errors

Read again in another order, each variable is taken out where it stands in what was read before, which is not
copied: 30,000 variables, read again the other way round, or from the middle on; and twenty, whose accesses the
message lists in the order of their last reads.

  $ python3 - > RR.vek <<EOF
  > reads = [f"v{k}" for k in range(30000)]
  > print("scheme RR = class variable " + ", ".join(f"{v} : Int" for v in reads))
  > print("  value back : Unit -> read any Int back() is " + " + ".join(reads + reads[::-1]) + ",")
  > print("    inside : Unit -> read any Int inside() is " + " + ".join(reads[:15000] + reads[::-1] + reads[15000:]) + ",")
  > print("    short : Unit -> read v1 Int short() is " + " + ".join(reads[:20] + reads[19::-1] + reads[5:7]))
  > print("end")
  > EOF
  $ timeout 10 vekck RR.vek
  Checking RR ... 
  RR.vek:5:3: Expected type read v1 Int
  found type read v19, v18, v17, v16, v15, v14, v13, v12, v11, v10, v9, v8, v7, v4, v3, v2, v1, v0, v5, v6 Int
  Finished RR
  vekck completed: 1 error message generated

A long list of accesses that a function declares is shared by every definition that applies the function, and each
finds it as the first left it: twenty reads, applied in three definitions.

  $ python3 - > D.vek <<EOF
  > reads = ", ".join(f"v{k}" for k in range(20))
  > print("scheme D = class variable " + ", ".join(f"v{k} : Int" for k in range(20)) + ", w : Int")
  > print(f"  value f : Unit -> read {reads} Int f() is " + " + ".join(f"v{k}" for k in range(20)) + ",")
  > for name, body in (("g", "w + f() + w"), ("h", "w + f() + w + f()"), ("k", "f() + w + f()")):
  >     print(f"    {name} : Unit -> read any Int {name}() is {body},")
  > print("    x : Unit -> read w Int x() is f()")
  > print("end")
  > EOF
  $ vekck D.vek 2>&1 | sed -n 2,3p
  D.vek:7:3: Expected type read w Int
  found type read v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19 Int

The names of one declaration share its type, and each step that gives the names their types, sees them from outside an
object, or holds them against the class they implement, works on that type once for the declaration: three thousand
variables and as many values, each of a product of three thousand maps, in an object that implements its like, and in
one that lacks the values.

  $ cat > shared.py <<EOF
  > names = ", ".join(f"v{i}" for i in range(3000))
  > values = ", ".join(f"c{i}" for i in range(3000))
  > shared = " >< ".join(["(Int -m-> Bool)"] * 3000)
  > variables = f"variable {names} : {shared}"
  > full = f"class object O : class {variables} value {values} : {shared} end end"
  > less = f"class object O : class {variables} end end"
  > print(f"devt_relation V (x for y) : |- {full} {{= {full}", file=open("V.vek", "w"))
  > print(f"devt_relation W (x for y) : |- {less} {{= {full}", file=open("W.vek", "w"))
  > EOF
  $ python3 shared.py
  $ timeout 10 vekck -c V.vek 2>&1 | tail -2
  Finished V
  vekck completed: 0 confidence conditions generated
  $ timeout 10 vekck -c W.vek > W.out 2>&1; echo "status $?"; sed -n 2,3p W.out; tail -1 W.out
  status 0
  W.vek:1:76963: Value identifier c2999 is not implemented
  W.vek:1:76963: Value identifier c2998 is not implemented
  vekck completed: 3000 error messages generated

Many names of a type with many functions, each of which reads another variable, are held only against the functions
that could let them through: twelve thousand names and as many functions.

  $ python3 - > F.vek <<EOF
  > names = ", ".join(f"v{i}" for i in range(12000))
  > print(f"scheme F = class variable w : Int variable {names} : " + " >< ".join(["(Unit -> read w Int)"] * 12000) + " end")
  > EOF
  $ timeout 10 vekck F.vek
  Checking F ... 
  Finished F
  vekck completed with no errors
