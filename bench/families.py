#!/usr/bin/env python3
"""Times vekck on families of hostile specifications, each at two sizes four times apart, and shows how its time,
memory and output grow: a cost close to linear grows about 4 times, and more than 5 times is marked.

usage: families.py VEKCK [FAMILY...]

Each run is bounded to 20 s and 6 GiB of address space; a run past either shows as "over".
"""
import os
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from shapes import SHAPES

SECONDS = 20
ADDRESS_SPACE = 6 << 30
MOST_GROWTH = 5
GROUP = 100  # items to a keyword, so that no list holds the parser's stack


def grouped(keyword, items):
    """`items` under `keyword`, GROUP at a time."""
    groups = (",\n".join(items[k:k + GROUP]) for k in range(0, len(items), GROUP))
    return "".join(f"  {keyword}\n{group}\n" for group in groups)


def nested_with(n):
    """n nested `with O in` around a class, O holding an object O."""
    return {"O": "object O : class object O : class value v : Int end end\n",
            "TOP": "O\nscheme TOP =\n" + "with O in\n" * n + "class value w : Int = v end\n"}


def overloads(n):
    """n values of one name, each on a type of its own."""
    types = grouped("type", [f"    T{i}" for i in range(n)])
    values = grouped("value", [f"    f : T{i} -> Int" for i in range(n)])
    return {"TOP": f"scheme TOP =\nclass\n{types}{values}end\n"}


def applied_overloads(n):
    """n values of one name, each on a type of its own and applied to a constant of that type."""
    types = grouped("type", [f"    T{i}" for i in range(n)])
    values = grouped("value", [f"    f : T{i} -> Int, c{i} : T{i}, y{i} : Int = f(c{i})" for i in range(n)])
    return {"TOP": f"scheme TOP =\nclass\n{types}{values}end\n"}


def applied_product_overloads(n):
    """n values of one name, each on a product that starts with a type of its own, and applied to a constant of it."""
    types = grouped("type", [f"    T{i}" for i in range(n)])
    values = grouped("value", [f"    f : T{i} >< Int -> Int, c{i} : T{i}, y{i} : Int = f(c{i}, 1)" for i in range(n)])
    return {"TOP": f"scheme TOP =\nclass\n{types}{values}end\n"}


def nested_hide(n):
    """An object of n values, each hidden by a `hide` of its own."""
    hides = "".join(f"hide x{i} in\n" for i in range(n))
    values = grouped("value", [f"    x{i} : Int = {i}" for i in range(n)])
    return {"TOP": f"object TOP :\n{hides}class\n{values}end\n"}


def chained_schemes(n):
    """n schemes on an element, each instantiating the one before in an object of its class."""
    files = {"ELEM": "scheme ELEM = class type Elem end\n",
             "S0": "ELEM\nscheme S0(E : ELEM) = class value v : E.Elem -> E.Elem v(e) is e end\n"}
    for i in range(1, n + 1):
        files[f"S{i}"] = (f"ELEM, S{i - 1}\nscheme S{i}(E : ELEM) =\nclass\n  object O : S{i - 1}(E)\n"
                          f"  value v : E.Elem -> E.Elem v(e) is O.v(e)\nend\n")
    files["TOP"] = f"ELEM, S{n}\nscheme TOP = class object X : ELEM, Y : S{n}(X) end\n"
    return files


def ambiguous_arguments(n):
    """An application to n arguments, each of which may be a product of 300 integers or a Boolean."""
    product = " >< ".join(["Int"] * 300)
    arguments = ", ".join(["e"] * n)
    return {"TOP": f"scheme TOP =\nclass\n  type T = {product}\n"
                   f"  value e : T, e : Bool, f : Int >< Int -> Int, y : Int = f({arguments})\nend\n"}


def union_chain(n):
    """n unions declared bottom up, each of the one before and one sort more."""
    sorts = ", ".join(f"S{i}" for i in range(n + 1))
    unions = ",\n".join(f"    U{i} = {'S0' if i == 1 else f'U{i - 1}'} | S{i}" for i in range(1, n + 1))
    return {"TOP": f"scheme TOP =\nclass\n  type {sorts},\n{unions}\nend\n"}


def union_choice(n):
    """One sort that is a choice of n unions, each with a sort of its own."""
    sorts = ", ".join(["S"] + [f"T{i}" for i in range(n)])
    unions = ",\n".join(f"    U{i} = S | T{i}" for i in range(n))
    return {"TOP": f"scheme TOP =\nclass\n  type {sorts},\n{unions}\nend\n"}


def self_extension(n):
    """A class of one value extended by itself n times to the left."""
    return {"S": "scheme S = class value s : Int end\n",
            "TOP": "S\nscheme TOP = " + "extend " * n + "S" + " with S" * n + "\n"}


def repeated_instantiations(n):
    """n instantiations extended together of a scheme that extends another 20 times, which names a scheme that is not
    defined and has an axiom without a name: each instantiation repeats the message, 20 n of them."""
    return {"C": "scheme C = extend Nope with class axiom 1 = 1 end\n",
            "B": "C\nscheme B = " + "extend C with " * 19 + "C\n",
            "TOP": "B\nscheme TOP = " + "extend B with " * (n - 1) + "B\n"}


def record_fields(n):
    """A record of n fields, each with a reconstructor."""
    fields = "\n".join(f"    a{i} : Int <-> re_a{i}" for i in range(n))
    return {"TOP": f"scheme TOP =\nclass\n  type R ::\n{fields}\nend\n"}


def variables_read(n):
    """A function that reads n variables."""
    variables = grouped("variable", [f"    v{i} : Int" for i in range(n)])
    total = " + ".join(f"v{i}" for i in range(n))
    return {"TOP": f"scheme TOP =\nclass\n{variables}  value sum : Unit -> read any Int sum() is {total}\nend\n"}


def variables_read_again(n):
    """A function that reads n variables, then all of them again the other way round."""
    variables = grouped("variable", [f"    v{i} : Int" for i in range(n)])
    reads = [f"v{i}" for i in range(n)]
    total = " + ".join(reads + reads[::-1])
    return {"TOP": f"scheme TOP =\nclass\n{variables}  value sum : Unit -> read any Int sum() is {total}\nend\n"}


def nested_binders(n):
    """An axiom of n comprehensions, each inside the restriction of the one before."""
    axiom = "true"
    for i in reversed(range(n)):
        axiom = f"card {{x{i} / 2 | x{i} : Nat :- {axiom}}} > 0"
    return {"TOP": f"scheme TOP = class axiom {axiom} end\n"}


def declarations(n):
    """n declarations, each with its keyword."""
    values = "\n".join(f"  value x{i} : Int" for i in range(n))
    return {"TOP": f"scheme TOP =\nclass\n{values}\nend\n"}


def list_items(n):
    """A list of n items."""
    items = ",\n    ".join(str(i) for i in range(n))
    return {"TOP": f"scheme TOP = class value l : Int-list = <.\n    {items} .> end\n"}


def modules(n):
    return SHAPES["modules"](n)


def extend_overloads(n):
    """A value name declared and applied in each of n parts of a left chain of `extend`s, each on a sort of its own."""
    return SHAPES["chain"](n)


def shared_types(n):
    """n variables and n values that share a product of n maps, in an object that implements its like."""
    shared = " >< ".join(["(Int -m-> Bool)"] * n)
    names = ", ".join(f"v{i}" for i in range(n))
    values = ", ".join(f"c{i}" for i in range(n))
    full = f"class object O : class variable {names} : {shared} value {values} : {shared} end end"
    return {"TOP": f"devt_relation TOP (x for y) : |- {full} {{= {full}\n"}


def left_chain(parts):
    """The parts as a chain of `extend`s to the left."""
    return "extend " * (len(parts) - 1) + parts[0] + "".join(f" with {p}" for p in parts[1:])


def left_chain_module(parts):
    """A scheme TOP whose class is the parts as a chain of `extend`s to the left."""
    return {"TOP": f"scheme TOP = {left_chain(parts)}\n"}


def left_chain_of(n, part):
    """The same of n parts, part(k) the k-th."""
    return left_chain_module([part(k) for k in range(n)])


def extend_without_sorts(n):
    """A chain of n parts to the left, each declaring values of four names whose parameters only start with a sort of
    its own: a product, a set, a map and a function."""
    return left_chain_of(n, lambda k: f"class type T{k} value + : T{k} >< T{k} -> T{k}, f : T{k}-set -> Int, "
                                      f"m : T{k} -m-> Int, q : (T{k} -> Int) -> Int end")


def extend_groups(n):
    """A chain to the left of n parts that come three at a time in chains of their own, nested to the right, in which
    two parts declare `g : Int`; each part declares and applies `f` on a sort of its own."""
    parts = [f"class type T{k} value f : T{k} -> Int" + (", g : Int" if k % 3 != 1 else "") +
             f", c{k} : T{k}, y{k} : Int = f(c{k}) end" for k in range(n)]
    groups = [f"extend {parts[k]} with extend {parts[k + 1]} with {parts[k + 2]}" for k in range(0, n - 2, 3)]
    return left_chain_module(groups)


def extend_renamed_groups(n):
    """As `extend_groups`, but each part applies `g` on its own sort, with no message, and a renaming around the last
    two parts of each group gives theirs another name."""
    parts = [f"class type T{k} value f : T{k} -> Int, c{k} : T{k}, y{k} : Nat = f(c{k})" +
             (f", g : T{k} -> Int, z{k} : Nat = g(c{k})" if k % 3 != 1 else "") + " end" for k in range(n)]
    groups = [f"extend {parts[k]} with use h for g in extend {parts[k + 1]} with {parts[k + 2]}"
              for k in range(0, n - 2, 3)]
    return left_chain_module(groups)


def extend_operators(n):
    """A chain of n parts to the left, each declaring `+` on a sort of its own and applying it."""
    return left_chain_of(n, lambda k: f"class type T{k} value + : T{k} >< T{k} -> T{k}, c{k} : T{k}, "
                                      f"d{k} : T{k} = c{k} + c{k} end")


def extend_one_type(n):
    """A chain of n parts to the left, each declaring `g : Int` and using it: each `g` but the first is reported."""
    return left_chain_of(n, lambda k: f"class value g : Int, y{k} : Int = g end")


def extend_abbreviations(n):
    """A chain of n parts to the left, each applying `f` on an abbreviation of a product that starts with its sort."""
    return left_chain_of(n, lambda k: f"class type T{k}, A{k} = T{k} >< Int value f : A{k} -> Int, c{k} : A{k}, "
                                      f"y{k} : Int = f(c{k}) end")


def extend_sorts_second(n):
    """A chain of n parts to the left, each declaring `+ : Int >< Tk -> Tk` and applying it: the types start alike."""
    return left_chain_of(n, lambda k: f"class type T{k} value + : Int >< T{k} -> T{k}, c{k} : T{k}, "
                                      f"d{k} : T{k} = 1 + c{k} end")


def extend_sorts_further(n):
    """A chain of n parts to the left after one that declares a sort S, each part declaring `+ : S >< Tk -> Tk` and
    applying it to a constant of S: the types start with one sort and differ only further on."""
    parts = ["class type S value s : S end"] + [f"class type T{k} value + : S >< T{k} -> T{k}, c{k} : T{k}, "
                                                f"d{k} : T{k} = s + c{k} end" for k in range(n - 1)]
    return left_chain_module(parts)


# family, options, small size; the large size is four times the small one
FAMILIES = [
    (nested_with, [], 250), (overloads, [], 5000), (applied_overloads, ["-c"], 5000),
    (applied_product_overloads, [], 5000), (applied_product_overloads, ["-c"], 5000), (nested_hide, [], 500),
    (chained_schemes, [], 150), (ambiguous_arguments, [], 8), (union_chain, [], 800), (union_choice, [], 2000),
    (self_extension, [], 750), (repeated_instantiations, [], 250), (record_fields, ["-c"], 1000),
    (variables_read, [], 1000), (variables_read_again, [], 1000), (nested_binders, ["-c"], 200),
    (declarations, [], 5000), (list_items, [], 5000), (modules, [], 2000), (extend_overloads, [], 2000),
    (shared_types, ["-c"], 500),
    (extend_without_sorts, [], 2000), (extend_without_sorts, ["-c"], 2000), (extend_groups, [], 2001),
    (extend_renamed_groups, [], 2001), (extend_renamed_groups, ["-c"], 2001), (extend_operators, [], 2000),
    (extend_operators, ["-c"], 2000), (extend_one_type, [], 2000), (extend_abbreviations, [], 2000),
    (extend_sorts_second, [], 500), (extend_sorts_further, [], 500), (extend_sorts_further, ["-c"], 500),
]


def bounded():
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE, ADDRESS_SPACE))


def bytes_written(process, deadline):
    """What the process writes, counted and dropped, or None if it is still writing at the deadline."""
    written = 0
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], max(0.0, deadline - time.perf_counter()))
        chunk = os.read(process.stdout.fileno(), 1 << 16) if ready else b""
        if ready and not chunk:
            return written
        written += len(chunk)
    return None


def measure(vekck, options, files, folder):
    """Seconds, peak MiB and bytes written of one run, or None for a run past the bounds."""
    folder.mkdir()
    for module, text in files.items():
        (folder / f"{module}.vek").write_text(text)
    report = folder / "time.txt"
    command = ["/usr/bin/time", "-f", "%M", "-o", str(report), vekck, *options, "TOP.vek"]
    start = time.perf_counter()
    with subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, preexec_fn=bounded,
                          start_new_session=True) as process:
        written = bytes_written(process, start + SECONDS)
        if written is None:
            os.killpg(process.pid, signal.SIGKILL)  # vekck too, not only time
        process.wait()
    seconds = time.perf_counter() - start
    fields = report.read_text().split() if report.exists() else []
    if written is None or not fields or not fields[-1].isdigit():
        return None  # killed: out of time or memory
    return seconds, int(fields[-1]) / 1024, written


def cell(measured, index, form):
    return f"{'over':>9}" if measured is None else form.format(measured[index])


def growth(small, large, index):
    if small is None or large is None:
        return f"{'-':>7}"
    ratio = large[index] / max(small[index], 1e-3)
    return f"{ratio:6.1f}" + ("!" if ratio > MOST_GROWTH else " ")


def print_families(vekck, names=()):
    print(f"\n{'family at n and 4n':30} {'n':>6} {'time':>9} {'4n':>9} {'x':>7} {'memory':>9} {'4n':>9} {'x':>7} "
          f"{'output':>9} {'4n':>9}")
    with tempfile.TemporaryDirectory(prefix="vekck-families-") as root:
        for family, options, n in FAMILIES:
            if names and family.__name__ not in names:
                continue
            name = family.__name__.replace("_", " ") + (" " + " ".join(options) if options else "")
            small, large = (measure(vekck, options, family(k), Path(root) / f"{name}-{k}".replace(" ", "_"))
                            for k in (n, 4 * n))
            print(f"{name:30} {n:6} {cell(small, 0, '{:8.3f}s')} {cell(large, 0, '{:8.3f}s')} {growth(small, large, 0)} "
                  f"{cell(small, 1, '{:7.0f}Mi')} {cell(large, 1, '{:7.0f}Mi')} {growth(small, large, 1)} "
                  f"{cell(small, 2, '{:9}')} {cell(large, 2, '{:9}')}", flush=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    print_families(str(Path(sys.argv[1]).resolve()), sys.argv[2:])
