Messages go to standard error; the summary counts them, or the conditions under -c on standard output.

  $ cat > Io.vek <<EOF
  > scheme Io = class
  >   variable v : Int
  >   channel c : Int
  >   value
  >     f : Unit -~-> read v write v in c out c Int,
  >     g : Unit -> read any Unit,
  >     n : Int = f
  > end
  > EOF

A function type is written with its accesses, as in the source.

  $ vekck Io.vek 2>&1 >/dev/null
  Checking Io ... 
  Io.vek:7:15: Expected type Int
  found type Unit -~-> read v write v in c out c Int
  Finished Io
  vekck completed: 1 error message generated

Progress lines are not counted; two errors are "messages".

  $ printf 'scheme Two = class value a : Int = true, b : Bool = 0 end\n' > Two.vek
  $ vekck Two.vek 2>&1 >/dev/null | tail -1
  vekck completed: 2 error messages generated

Under -c and without errors the count of conditions ends the run, on standard output.

  $ printf 'scheme None = class value a : Int = 1 end\n' > None.vek
  $ vekck -c None.vek 2>/dev/null
  vekck completed: 0 confidence conditions generated
  $ vekck None.vek 2>&1 >/dev/null | tail -1
  vekck completed with no errors
