Deep input goes through every job within seconds, or is refused as too deep with status 1; it never overflows the
stack. Each module names B, so that -g has a graph to draw. For each module, `jobs` shows the status of a check, -c,
-cc, -p, -pl 30, -d and -g, in that order, then each different last line that they write; a status of 124 would be
a job that took too long.

  $ echo 'scheme B = class end' > B.vek
  $ jobs() {
  >   statuses=""
  >   for job in "" -c -cc -p "-pl 30" -d -g; do
  >     timeout 20 vekck $job A.vek >out 2>&1
  >     statuses="$statuses $?"
  >     grep -E 'vekck completed|stack overflow' out | head -1
  >   done >summaries
  >   echo "$1:$statuses; $(sort -u summaries | paste -sd ';' | sed 's/;/; /g')"
  > }

Each line of the table names a module A and gives its text as a line of Python, in which `inside(TEXT)` puts TEXT
into the class of A. The modules: nested a thousand deep (brackets, conditionals, lets, sets, extensions and
objects); chains that the parser's own stack does not bound (a hundred thousand operations, or indices after an
object); qualifiers, which are refused at a generous depth; comments, which nest without limit; and names and
texts, which have no limit of length.

  $ while read -r name text; do
  >   python3 -c "inside = lambda text: 'B scheme A = class ' + text + ' end'; print($text)" > A.vek
  >   jobs "$name"
  > done <<'TABLE'
  > brackets inside('value x : Nat = ' + '(' * 1000 + '1' + ')' * 1000)
  > conditionals inside('value x : Nat = ' + 'if true then 1 else ' * 1000 + '1' + ' end' * 1000)
  > lets inside('value x : Nat = ' + ''.join(f'let x{i} = {i} in ' for i in range(1000)) + 'x0' + ' end' * 1000)
  > sets inside('axiom card ' + '{' * 1000 + '1' + '}' * 1000 + ' = 1')
  > extensions 'B scheme A = ' + ''.join(f'extend class value x{i} : Nat = {i} end with ' for i in range(1000)) + 'class end'
  > objects inside('object O : class ' * 1000 + 'value x : Nat = 1' + ' end' * 1000)
  > operations inside('value x : Nat = 1' + ' + 1' * 100000)
  > indices inside('object O[i : Nat] : class value x : Nat = 1 end value y : Nat = O' + '[1]' * 100000 + '.x')
  > qualifiers inside('object O : class value x : Nat = 1 end value y : Nat = ' + 'O.' * 100000 + 'x')
  > comments 'B /*' + '/*' * 100000 + ' deep ' + '*/' * 100000 + '*/ scheme A = class end'
  > lengths inside('value ' + 'n' * 1000000 + ' : Text = "' + 't' * 1000000 + '"')
  > TABLE
  brackets: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  conditionals: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  lets: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  sets: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  extensions: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  objects: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  operations: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  indices: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 199998 error messages generated
  qualifiers: 1 1 1 1 1 1 1; A.vek:1:120076: parser stack overflow
  comments: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
  lengths: 0 0 0 0 0 0 0; vekck completed with no errors; vekck completed: 0 confidence conditions generated
