Deep input goes through every job within seconds, or is refused as too deep with status 1; it never overflows the
stack. Each module names B, so that -g has a graph to draw. A status of 124 would be a job that took too long.

  $ echo 'scheme B = class end' > B.vek
  $ jobs() {
  >   for job in "" -c -cc -p "-pl 30" -d -g; do
  >     timeout 20 vekck $job A.vek >out 2>&1
  >     status=$? summary=$(grep -E 'vekck completed|stack overflow|Graph' out | head -1)
  >     echo "${job:-check}: $status${summary:+ $summary}"
  >   done
  > }

The module A is written by a line of Python: `module EXPRESSION` puts the text of EXPRESSION into its class.

  $ module() { python3 -c "print('B scheme A = class ' + ($1) + ' end')" > A.vek; }

Nested a thousand deep: brackets, conditionals, lets, sets, extensions and objects.

  $ module "'value x : Nat = ' + '(' * 1000 + '1' + ')' * 1000"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'value x : Nat = ' + 'if true then 1 else ' * 1000 + '1' + ' end' * 1000"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'value x : Nat = ' + ''.join(f'let x{i} = {i} in ' for i in range(1000)) + 'x0' + ' end' * 1000"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'axiom card ' + '{' * 1000 + '1' + '}' * 1000 + ' = 1'"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ python3 -c "print('B scheme A = ' + ''.join(f'extend class value x{i} : Nat = {i} end with ' for i in range(1000)) + 'class end')" > A.vek
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'object O : class ' * 1000 + 'value x : Nat = 1' + ' end' * 1000"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg

Chains that the parser's own stack does not bound: a hundred thousand operations, or indices after an object.

  $ module "'value x : Nat = 1' + ' + 1' * 100000"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'object O[i : Nat] : class value x : Nat = 1 end value y : Nat = O' + '[1]' * 100000 + '.x'"
  $ jobs
  check: 0 vekck completed: 199998 error messages generated
  -c: 0 vekck completed: 199998 error messages generated
  -cc: 0 vekck completed: 199998 error messages generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg

Qualifiers are refused at a generous depth.

  $ module "'object O : class value x : Nat = 1 end value y : Nat = ' + 'O.' * 100000 + 'x'"
  $ jobs
  check: 1 A.vek:1:120076: parser stack overflow
  -c: 1 A.vek:1:120076: parser stack overflow
  -cc: 1 A.vek:1:120076: parser stack overflow
  -p: 1 A.vek:1:120076: parser stack overflow
  -pl 30: 1 A.vek:1:120076: parser stack overflow
  -d: 1 A.vek:1:120076: parser stack overflow
  -g: 1 A.vek:1:120076: parser stack overflow

Comments nest without limit, and names and texts have no limit of length.

  $ python3 -c "print('B /*' + '/*' * 100000 + ' deep ' + '*/' * 100000 + '*/ scheme A = class end')" > A.vek
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
  $ module "'value ' + 'n' * 1000000 + ' : Text = \"' + 't' * 1000000 + '\"'"
  $ jobs
  check: 0 vekck completed with no errors
  -c: 0 vekck completed: 0 confidence conditions generated
  -cc: 0 vekck completed: 0 confidence conditions generated
  -p: 0
  -pl 30: 0
  -d: 0
  -g: 0 Graph for displaying with vcg is in file A.vcg
