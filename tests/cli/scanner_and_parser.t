Lexical and syntax errors end the run at once, with status 1, at the place where reading stopped.

  $ cat > A.vek <<EOF
  > scheme A = class value
  >   x : Int = 1 @ 2
  > end
  > EOF
  $ vekck A.vek
  A.vek:2:15: illegal token
  [1]
  $ printf 'scheme A = class value t : Text = "one\ntwo" end\n' > A.vek; vekck A.vek
  A.vek:1:39: end of line inside string
  [1]
  $ printf 'scheme A = class value t : Text = "one' > A.vek; vekck A.vek
  A.vek:1:39: end of file inside string
  [1]
  $ printf 'scheme A = class end /* one /* two */\n' > A.vek; vekck A.vek
  A.vek:2:1: unexpected eof in comment
  [1]
  $ printf 'scheme A = class value c : Char = '"'''"' end\n' > A.vek; vekck A.vek
  A.vek:1:35: illegal token
  [1]
  $ printf 'scheme A = class value x : Int = (1 + ) end\n' > A.vek; vekck A.vek
  A.vek:1:39: parse error
  [1]

A second suffix of a type needs brackets.

  $ printf 'scheme A = class type T = Int-set-list end\n' > A.vek; vekck A.vek
  A.vek:1:38: parse error
  [1]

No summary follows a syntax error, and nothing of the job is done.

  $ printf 'B\nscheme A = class end\n' > A.vek; printf 'scheme B = class value end\n' > B.vek
  $ vekck -g A.vek
  B.vek:1:26: parse error
  [1]
  $ ls
  A.vek
  B.vek

Comments nest, a "--" comment may end the file, and a backslash keeps a quote or a newline in a text.

  $ printf 'scheme A = /* a /* b */ c **/ class value\n  t : Text = "a\\"b\\\nc",\n  u : Int = t end -- t is no Int' > A.vek
  $ vekck A.vek
  Checking A ... 
  A.vek:4:13: Expected type Int
  found type Text
  Finished A
  vekck completed: 1 error message generated

Names, texts and lines may be of any length.

  $ long=$(printf 'x%.0s' $(seq 20000))
  $ printf 'scheme A = class value %s : Int = "%s", y : Int = %s end\n' $long $long $long > A.vek
  $ vekck A.vek 2>&1 | cut -c 1-60
  Checking A ... 
  A.vek:1:40035: Expected type Int
  found type Text
  Finished A
  vekck completed: 1 error message generated

The parser holds 9,999 entries at most: 9,986 brackets around a value fit, one more does not.

  $ nested() { printf 'scheme A = class value x : Int = '; printf '(%.0s' $(seq $1); printf 1; printf ')%.0s' $(seq $1); echo ' end'; }
  $ nested 9986 > A.vek; vekck A.vek
  Checking A ... 
  Finished A
  vekck completed with no errors
  $ nested 9987 > A.vek; vekck A.vek
  A.vek:1:10022: parser stack overflow
  [1]

The stack bounds nesting, not length: after twelve thousand declarations, which take one entry between them, one
bracket fewer fits.

  $ after() { python3 -c "print('scheme A = class ' + ''.join(f'value y{i} : Int ' for i in range(12000)) + 'value x : Int = ' + '(' * $1 + '1' + ')' * $1 + ' end')" > A.vek; }
  $ after 9985; vekck A.vek 2>&1 | tail -1
  vekck completed with no errors
  $ after 9986; vekck A.vek
  A.vek:1:226911: parser stack overflow
  [1]

So every list is read whole, however long. Each module below holds a list of twelve thousand items; a union of so
many choices and a class with so many with-objects are slow to check, so those two are printed instead.

  $ cat > long.py <<EOF
  > import sys
  > def items(form, separator=', '):
  >     return separator.join(form.format(i=i) for i in range(12000))
  > def basic(declarations):
  >     return 'scheme A = class ' + declarations + ' end'
  > modules = {
  >     'declarations': lambda: basic(items('value x{i} : Int', ' ')),
  >     'value definitions': lambda: basic('value ' + items('x{i} : Int')),
  >     'type definitions': lambda: basic('type ' + items('T{i}')),
  >     'variables': lambda: basic('variable ' + items('v{i} : Int')),
  >     'channels': lambda: basic('channel ' + items('c{i} : Int')),
  >     'axioms': lambda: basic('axiom ' + items('true')),
  >     'objects': lambda: basic('object ' + items('O{i} : class end')),
  >     'variants': lambda: basic('type V == ' + items('v{i}', ' | ')),
  >     'union choices': lambda: basic('type ' + items('T{i}') + ', U = ' + items('T{i}', ' | ')),
  >     'record components': lambda: basic('type R :: ' + items('f{i} : Int', ' ')),
  >     'product factors': lambda: basic('type P = ' + items('Int', ' >< ')),
  >     'set items': lambda: basic('value s : Int-set = {' + items('{i}') + '}'),
  >     'list items': lambda: basic('value l : Int-list = <.' + items('{i}') + '.>'),
  >     'maplets': lambda: basic('value m : Int -m-> Int = [' + items('{i} +> {i}') + ']'),
  >     'tuple items': lambda: basic('axiom (' + items('{i}') + ') = (' + items('{i}') + ')'),
  >     'let definitions': lambda: basic('value x : Int = let ' + items('x{i} = {i}') + ' in 0 end'),
  >     'case branches': lambda: basic('value x : Int = case 0 of ' + items('{i} -> {i}') + ', _ -> 0 end'),
  >     'elsif branches': lambda: basic('value x : Int = if false then 0 ' + items('elsif false then 0', ' ') + ' else 0 end'),
  >     'typings': lambda: basic('axiom all ' + items('x{i} : Int') + ' :- true'),
  >     'bindings': lambda: basic('axiom all ' + items('x{i}') + ' : Int :- true'),
  >     'patterns': lambda: basic('value x : Int = case (' + items('{i}') + ') of (' + items('x{i}') + ') -> 0 end'),
  >     'accesses': lambda: basic('variable ' + items('v{i} : Int') + ' value f : Unit -> read ' + items('v{i}') + ' Unit'),
  >     'access descriptions': lambda: basic('variable v : Int value f : Unit -> ' + items('read v', ' ') + ' Unit'),
  >     'hidden names': lambda: 'scheme A = hide ' + items('x{i}') + ' in ' + basic('value ' + items('x{i} : Int'))[11:],
  >     'renamings': lambda: 'scheme A = use ' + items('y{i} for x{i}') + ' in ' + basic('value ' + items('x{i} : Int'))[11:],
  >     'with-objects': lambda: 'scheme A = with ' + items('O{i}') + ' in ' + basic('object ' + items('O{i} : class end'))[11:],
  >     'formal parameters': lambda: 'scheme A(' + items('P{i} : class end') + ') = class end',
  >     'theory axioms': lambda: 'theory A : axiom ' + items('true') + ' end',
  > }
  > print(modules[sys.argv[1]]())
  > EOF
  $ for kind in declarations 'value definitions' 'type definitions' variables channels axioms objects variants \
  >     'record components' 'product factors' 'set items' 'list items' maplets 'tuple items' 'let definitions' \
  >     'case branches' 'elsif branches' typings bindings patterns accesses 'access descriptions' 'hidden names' \
  >     renamings 'formal parameters' 'theory axioms'; do
  >   python3 long.py "$kind" > A.vek; vekck A.vek 2>&1 | tail -1
  > done | sort | uniq -c
       26 vekck completed with no errors
  $ for kind in 'union choices' with-objects; do python3 long.py "$kind" > A.vek; vekck -p A.vek | tail -2; done
          T11996 | T11997 | T11998 | T11999 
    end
        O11999 : class  end 
    end

A context may name any number of modules.

  $ python3 -c "
  > names = [f'M{i}' for i in range(4000)]
  > for name in names: open(name + '.vek', 'w').write('scheme ' + name + ' = class end')
  > print(', '.join(names) + ' scheme A = class end')" > A.vek
  $ vekck A.vek 2>&1 | tail -1
  vekck completed with no errors
