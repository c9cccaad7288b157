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
