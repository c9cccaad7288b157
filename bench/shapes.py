#!/usr/bin/env python3
"""Writes a generated specification without errors into a folder; its top module is TOP.

usage: shapes.py SHAPE N FOLDER

  wide N         one class of N units; a unit is a record, a map, three functions and an axiom
  overloads N    as wide, but all the records have the same field names
  modules N      a chain of N global objects, one unit each, that TOP names at its end
  enumeration N  one variant type of N constants
  ladder N       N rungs of two modules each; each module names both modules of the rung below
  chain N        a class extended N - 1 times to the left; each part a sort, a function f of it and its application
"""
import sys
from pathlib import Path

UNITS_PER_DECLARATION = 10  # definitions of each kind that one declaration holds


def unit_parts(k, field_suffix):
    """The type, value and axiom definitions of unit k."""
    key, name, load = (f"{field}{field_suffix}" for field in ("key", "name", "load"))
    record, table = f"R_{k}", f"Db_{k}"
    types = (f"    {record} ::\n      {key} : Nat\n      {name} : Text\n      {load} : Int,\n"
             f"    {table} = Nat -m-> {record}")
    values = (f"    get_{k} : {table} >< Nat -~-> Int\n"
              f"    get_{k}(db, i) is {load}(db(i)) + {k}\n    pre i isin dom db,\n"
              f"    put_{k} : {table} >< Nat >< {record} -> {table}\n"
              f"    put_{k}(db, i, r) is db !! [i +> r],\n"
              f"    size_{k} : {table} -> Nat\n"
              f"    size_{k}(db) is if db = [] then 0 else card dom db end")
    axiom = (f"    [put_get_{k}]\n      all db : {table}, i : Nat, r : {record} :-\n"
             f"        get_{k}(put_{k}(db, i, r), i) = {load}(r) + {k}")
    return {"type": types, "value": values, "axiom": axiom}


def class_of_units(numbers, shared_fields=False):
    lines = ["class"]
    numbers = list(numbers)
    for start in range(0, len(numbers), UNITS_PER_DECLARATION):
        parts = [unit_parts(k, "" if shared_fields else f"_{k}")
                 for k in numbers[start:start + UNITS_PER_DECLARATION]]
        for keyword in ("type", "value", "axiom"):
            lines.append(f"  {keyword}")
            lines.append(",\n".join(part[keyword] for part in parts))
    lines.append("end")
    return "\n".join(lines) + "\n"


def wide(n):
    return {"TOP": "scheme TOP =\n" + class_of_units(range(n))}


def overloads(n):
    return {"TOP": "scheme TOP =\n" + class_of_units(range(n), shared_fields=True)}


def modules(n):
    files = {}
    for k in range(n):
        context = f"M{k - 1}\n" if k > 0 else ""
        files[f"M{k}"] = context + f"object M{k} :\n" + class_of_units([k])
    files["TOP"] = f"M{n - 1}\nscheme TOP = class end\n"
    return files


def enumeration(n):
    constants = " |\n".join(f"    c{k}" for k in range(n))
    return {"TOP": f"scheme TOP =\nclass\n  type T ==\n{constants}\n  value first : T = c0\nend\n"}


def ladder(n):
    def below(rung):
        return f"L{rung}, R{rung}\n" if rung >= 0 else ""
    files = {f"{side}{k}": below(k - 1) + f"scheme {side}{k} = class end\n" for k in range(n) for side in "LR"}
    files["TOP"] = below(n - 1) + "scheme TOP = class end\n"
    return files


def chain(n):
    parts = [f"class type T{k} value f : T{k} -> Int, c{k} : T{k}, y{k} : Int = f(c{k}) end" for k in range(n)]
    body = "extend " * (n - 1) + parts[0] + "".join(f"\n  with {part}" for part in parts[1:])
    return {"TOP": f"scheme TOP =\n{body}\n"}


SHAPES = {shape.__name__: shape for shape in (wide, overloads, modules, enumeration, ladder, chain)}


def write_shape(shape, n, folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for module, text in SHAPES[shape](n).items():
        (folder / f"{module}.vek").write_text(text)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in SHAPES or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    write_shape(sys.argv[1], int(sys.argv[2]), sys.argv[3])
