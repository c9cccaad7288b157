Which files are read, and where they are found.

  $ cat > shop.vek <<EOF
  > scheme SHOP = class end
  > EOF

The extension may be left out, and its case does not matter; any other is refused. Only the last
part of the path counts.

  $ vekck -d shop
  SHOP
  $ cp shop.vek copy.VEK; vekck -d copy.VEK
  copy.vek:1:1: Module name SHOP does not match file name copy.vek
  SHOP
  $ vekck -d shop.txt
  'shop.txt' is not a correct VEK source file name
  [2]
  $ vekck -d shop.vek.txt
  'shop.vek.txt' is not a correct VEK source file name
  [2]
  $ mkdir -p old.d/sub; cp shop.vek old.d/; cp shop.vek old.d/sub/
  $ vekck -d ./shop.vek
  SHOP
  $ vekck -d old.d/shop.vek
  SHOP
  $ (cd old.d/sub && vekck -d ../shop)
  SHOP

A file that cannot be read is named as the run formed its path.

  $ vekck -d missing
  cannot open source file: 'missing.vek'
  [2]
  $ mkdir folder.vek; vekck -d folder.vek
  cannot open source file: 'folder.vek'
  [2]
  $ vekck -d ./$(printf 'd%.0s' $(seq 600)).vek 2>&1 | wc -c
  634

A context of the main file is looked up from the working directory, one of any other file from that
file's folder. A module is read once, from the first place that names it, whatever the case.

  $ mkdir -p models lib x
  $ cat > models/Top.vek <<EOF
  > B, lib/C, ../x/D, c
  > scheme Top = class end
  > EOF
  $ cat > B.vek <<EOF
  > scheme B = class end
  > EOF
  $ cat > lib/C.vek <<EOF
  > K, ../x/D, ./a/b/../../E, ./F
  > scheme C = class end
  > EOF
  $ cat > lib/K.vek <<EOF
  > scheme K = class end
  > EOF
  $ cat > x/D.vek <<EOF
  > scheme D = class end
  > EOF
  $ cat > lib/E.vek <<EOF
  > scheme E = class end
  > EOF
  $ cat > lib/F.vek <<EOF
  > scheme F = class end
  > EOF
  $ vekck models/Top.vek
  cannot find VEK file '../x/D.vek'
  [2]
  $ (cd models && vekck -d Top.vek)
  cannot find VEK file 'B.vek'
  [2]
  $ sed -i 's|../x/D, ||' models/Top.vek; vekck -d models/Top.vek
  Top
  \tB (esc)
  \tlib/C (esc)
  \t\tlib/K (esc)
  \t\tx/D (esc)
  \t\tlib/./E (esc)
  \t\tlib/./F (esc)
  \tc (esc)
  \t\tlib/K (esc)
  \t\tx/D (esc)
  \t\tlib/./E (esc)
  \t\tlib/./F (esc)
  $ vekck models/Top.vek
  Checking B ... 
  Finished B
  Checking K ... 
  Finished K
  Checking D ... 
  Finished D
  Checking E ... 
  Finished E
  Checking F ... 
  Finished F
  Checking C ... 
  Finished C
  Checking Top ... 
  Finished Top
  vekck completed with no errors

A path that begins with "~/" starts from a folder named "~", and the main module named again is not read again.

  $ mkdir '~'; echo 'scheme Home = class end' > '~/Home.vek'
  $ printf '~/Home, MAIN\nscheme Main = class end\n' > Main.vek
  $ vekck -d Main.vek
  Main
  \t~/Home (esc)
  \tMAIN (esc)
  $ vekck Main.vek
  Checking Home ... 
  Finished Home
  Checking Main ... 
  Finished Main
  vekck completed with no errors

A module file that is missing or a folder stops the run. A library module that names a file which
declares another module waits for it forever.

  $ cat > Main.vek <<EOF
  > Mid
  > scheme Main = class end
  > EOF
  $ cat > Mid.vek <<EOF
  > Gone
  > scheme Mid = class end
  > EOF
  $ vekck Main.vek
  cannot find VEK file 'Gone.vek'
  [2]
  $ mkdir Gone.vek; vekck -g Main.vek
  cannot find VEK file 'Gone.vek'
  [2]
  $ rmdir Gone.vek; echo 'scheme Other = class end' > Gone.vek; vekck Main.vek
  Checking Other ... 
  Finished Other
  Dependencies for module Mid are circular
  [2]

The top module is named as its file, or it is one counted error, and checking goes on.

  $ echo 'scheme stack = class end' > Stack.vek; vekck Stack.vek
  Checking stack ... 
  Finished stack
  vekck completed with no errors
  $ echo 'scheme Queue = class end' > Stack.vek; vekck Stack.vek
  Stack.vek:1:1: Module name Queue does not match file name Stack.vek
  Checking Queue ... 
  Finished Queue
  vekck completed: 1 error message generated

Contexts that wait for each other, or for the top module, are circular.

  $ printf 'P\nscheme Q = class end\n' > Q.vek
  $ printf 'Q\nscheme P = class end\n' > P.vek
  $ printf 'P\nscheme R = class end\n' > R.vek
  $ vekck R.vek
  Dependencies for module Q are circular
  [2]
  $ printf 'Loop\nscheme Lib = class end\n' > Lib.vek
  $ printf 'Lib\nscheme Loop = class end\n' > Loop.vek
  $ vekck Loop.vek
  Dependencies for module Lib are circular
  [2]

Any bytes may stand in a file: outside comments and texts, those that start no token are illegal.

  $ for byte in '\000' '\001' '\033' '\177' '\200' '\303\251' '\377' '@' '$'; do
  >   printf "scheme A = class value x : Int = 1 ${byte}end\n" > A.vek; vekck A.vek; echo "status $?"
  > done
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  A.vek:1:36: illegal token
  status 1
  $ printf 'scheme A = class -- \000\377\033\n /* \000\200 */ value x : Text = "\000\377\t" end\n' > A.vek
  $ vekck A.vek
  Checking A ... 
  Finished A
  vekck completed with no errors

Carriage returns are not read, and a Ctrl-Z ends the text.

  $ printf 'scheme A =\r\n class value x : Int = true end\r\n\032 whatever follows\000' > A.vek
  $ vekck A.vek
  Checking A ... 
  A.vek:2:24: Expected type Int
  found type Bool
  Finished A
  vekck completed: 1 error message generated

A file without a size, such as a pipe, is read to its end, however long.

  $ rm A.vek; mkfifo A.vek
  $ python3 -c "print('scheme A = class value x : Int = true' + ' ' * 10000 + ', y : Bool = 1 end')" > A.vek &
  $ vekck A.vek
  Checking A ... 
  A.vek:1:34: Expected type Int
  found type Bool
  A.vek:1:10051: Expected type Bool
  found type Int
  Finished A
  vekck completed: 2 error messages generated
  $ wait; rm A.vek

An empty file, or one of blanks only, is a syntax error at its end.

  $ : > A.vek; vekck A.vek
  A.vek:1:0: parse error
  [1]
  $ printf '\n\n  \n' > A.vek; vekck A.vek
  A.vek:4:0: parse error
  [1]
