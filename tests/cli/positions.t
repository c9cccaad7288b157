Every message begins with the file, the line in that file and the column, at any line length.

  $ cat > Long.vek <<EOF
  > scheme Long = class value
  > $(printf ' %.0s' $(seq 120))x : Int = true,
  >   y : Int = $(printf ' %.0s' $(seq 300))false
  > end
  > EOF
  $ vekck Long.vek
  Checking Long ... 
  Long.vek:2:131: Expected type Int
  found type Bool
  Long.vek:3:313: Expected type Int
  found type Bool
  Finished Long
  vekck completed: 2 error messages generated

A module read later has its own lines, from 1, and its folder in front of its name.

  $ mkdir lib
  $ cat > Top.vek <<EOF
  > lib/Inner
  > scheme Top = class value
  >   t : Bool = 1
  > end
  > EOF
  $ cat > lib/Inner.vek <<EOF
  > -- a comment
  > /* and one
  >    of two lines */ scheme Inner = class value
  >   i : Int = 'c'
  > end
  > EOF
  $ vekck Top.vek
  Checking Inner ... 
  lib/Inner.vek:4:13: Expected type Int
  found type Char
  Finished Inner
  Checking Top ... 
  Top.vek:3:14: Expected type Bool
  found type Int
  Finished Top
  vekck completed: 2 error messages generated

What has no place in the source, as the axioms that a variant type implies, is at line 0, column 0.

  $ cat > Colours.vek <<EOF
  > scheme Colours =
  >   extend class type Colour == red | green end
  >   with class type Colour == blue end
  > EOF
  $ vekck Colours.vek
  Checking Colours ... 
  Colours.vek:3:29: Type Colour also defined at Colours.vek:2:35: 
  Colours.vek:0:0: Axiom name Colour_disjointness_axiom used twice
  Colours.vek:0:0: Axiom name Colour_induction_axiom used twice
  Finished Colours
  vekck completed: 3 error messages generated

A syntax error is at the last character read: after a newline that is column 0 of the next line.

  $ printf 'scheme A = class\n' > A.vek; vekck A.vek
  A.vek:2:0: parse error
  [1]
  $ printf 'scheme A = class' > A.vek; vekck A.vek
  A.vek:1:16: parse error
  [1]
  $ printf 'scheme A = class end end' > A.vek; vekck A.vek
  A.vek:1:24: parse error
  [1]
  $ printf 'scheme B =\n  class end\n  end\n' > B.vek; printf 'B\nscheme A = class end\n' > A.vek; vekck A.vek
  B.vek:3:5: parse error
  [1]
