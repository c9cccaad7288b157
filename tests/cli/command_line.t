The command line: options, the one file name, and what each run ends with.

  $ cat > Stack.vek <<EOF
  > scheme Stack = class type Elem value empty : Elem-list = <..> end
  > EOF

A file name is needed, and only one.

  $ vekck
  you must supply an VEK file name
  [2]
  $ vekck -c
  you must supply an VEK file name
  [2]
  $ vekck Stack.vek Queue.vek
  only one VEK file name is allowed
  [2]

An option is known by its second character; only -cc, -d, -g and -pl take more after it.

  $ vekck -cx Stack.vek
  invalid argument: '-cx'
  [2]
  $ vekck -tx Stack.vek
  invalid argument: '-tx'
  [2]
  $ vekck -pq Stack.vek
  invalid argument: '-pq'
  [2]
  $ vekck - Stack.vek
  invalid argument: '-'
  [2]
  $ vekck -x Stack.vek
  invalid argument: '-x'
  [2]
  $ vekck -dump Stack.vek
  Stack
  $ vekck -ccc Stack.vek -t
  Checking Stack ... 
  Finished Stack
  vekck completed: 0 confidence conditions generated

The message quotes an argument whole, however long.

  $ vekck -c$(printf 'x%.0s' $(seq 300)) Stack.vek 2>&1 | wc -c
  323

Options come before or after the file, and the last of -c and -cc counts.

  $ vekck Stack.vek -c
  Checking Stack ... 
  Finished Stack
  vekck completed: 0 confidence conditions generated
  $ vekck -cc -c Stack.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated

The pretty-print line length: at least 30, read as a number up to its first other character. Without a
value it is an error; a value too large for the printer is taken as the largest one.

  $ vekck -pl 29 Stack.vek
  pretty print line length set to 29: must be at least 30
  [2]
  $ vekck -pl abc Stack.vek
  pretty print line length set to abc: must be at least 30
  [2]
  $ vekck -pl -99999999999999999999 Stack.vek
  pretty print line length set to -99999999999999999999: must be at least 30
  [2]
  $ vekck Stack.vek -pl
  -pl must be followed by a line length
  [2]
  $ vekck -pl 40x Stack.vek > forty.txt
  $ vekck -plfoo 40 Stack.vek | cmp - forty.txt
  $ vekck -pl 99999999999999999999 Stack.vek > widest.txt
  $ vekck -pl 2147483647 Stack.vek | cmp - widest.txt

One job: pretty printing before the graph, the graph before the tree. Only checking and -g end with a summary.

  $ cat > Top.vek <<EOF
  > Stack
  > scheme Top = class end
  > EOF
  $ vekck -p Top.vek > printed.txt
  $ vekck -p -g -d Top.vek | cmp - printed.txt
  $ ls *.vcg
  ls: cannot access '*.vcg': No such file or directory
  [2]
  $ vekck -g -d Top.vek
  Graph for displaying with vcg is in file Top.vcg
  $ rm Top.vcg; vekck -g Top.vek
  Graph for displaying with vcg is in file Top.vcg
  vekck completed with no errors

Errors in a module are counted, and the run still ends with status 0.

  $ cat > Bad.vek <<EOF
  > scheme Bad = class value x : Int = true, y : Bool = 1 end
  > EOF
  $ vekck Bad.vek
  Checking Bad ... 
  Bad.vek:1:36: Expected type Int
  found type Bool
  Bad.vek:1:53: Expected type Bool
  found type Int
  Finished Bad
  vekck completed: 2 error messages generated
  $ vekck -c Bad.vek 2>&1 > /dev/null | tail -1
  vekck completed: 2 error messages generated

Output that cannot be written is an error, whatever the job.

  $ vekck -d Top.vek > /dev/full
  cannot write to standard output
  [2]
  $ vekck -p Top.vek > /dev/full
  cannot write to standard output
  [2]
  $ vekck -c Top.vek > /dev/full
  Loading Stack ... 
  Loaded Stack
  Checking Top ... 
  Finished Top
  cannot write to standard output
  [2]
