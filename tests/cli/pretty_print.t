Pretty printing with -p and -pl: the top module in its layout, with its comments, and context modules only as
names.

  $ mkdir lib
  $ cat > lib/STACK.vek <<EOF
  > scheme STACK = class type Stack = Int-list end
  > EOF
  $ cat > A.vek <<EOF
  > lib/STACK
  > scheme A(S : STACK) = class
  >   type Colour == red | green | blue(level : Nat), Point :: x : Int  y : Int  z : Int
  >   value
  >     origin : Point, count : Nat = 0,
  >     grow : Int >< Int -> Int
  >     grow(a, b) is if a > b then a - b elsif a = b then 0 else let c = b - a in c * c end end
  >     pre a >= 0 /\ b >= 0,
  >     shade : Colour -> Nat
  >     shade(c) is case c of red -> 1, blue(l) -> l, _ -> 0 end
  >   axiom [no_growth] all a : Int :- grow(a, a) = 0
  > end
  > EOF
  $ vekck -p A.vek
  lib/STACK
  \t (esc)
  scheme A(S : STACK) = 
    class 
      type 
        Colour == red | green | blue(level : Nat), 
        Point :: x : Int   y : Int   z : Int 
      \t  (esc)
      value 
        origin : Point,
        count : Nat = 0,
        \t (esc)
        grow : Int >< Int -> Int
        grow(a, b) is 
          if a > b then a - b 
          elsif a = b then 0 
          else let c = b - a in c * c end 
          end 
        pre a >= 0 /\ b >= 0,
        \t (esc)
        shade : Colour -> Nat
        shade(c) is 
          case c of
            red -> 1,
            blue(l) -> l,
            _ -> 0
          end 
      \t  (esc)
      axiom 
        [no_growth]
          all a : Int :- grow(a, a) = 0 
    end
  $ vekck -pl 30 A.vek
  lib/STACK
  \t (esc)
  scheme A(S : STACK) = 
    class 
      type 
        Colour == 
          red | 
          green | 
          blue(level : Nat), 
        Point :: 
          x : Int   
          y : Int   
          z : Int 
      \t  (esc)
      value 
        origin : Point,
        count : Nat = 0,
        \t (esc)
        grow : Int >< Int -> Int
        grow(a, b) is 
          if a > b then a - b 
          elsif a = b then 0 
          else 
            let c = b - a in 
              c * c 
            end 
          end 
        pre a >= 0 /\ b >= 0,
        \t (esc)
        shade : Colour -> Nat
        shade(c) is 
          case c of
            red -> 1,
            blue(l) -> l,
            _ -> 0
          end 
      \t  (esc)
      axiom 
        [no_growth]
          all a : Int :- 
            grow(a, a) = 0 
    end

The other kinds of module: a theory with and without axioms, an object array, a development relation.

  $ cat > T.vek <<EOF
  > A theory T : axiom [unit] |- A {= A, (in class value k : Int end |- k = k) end
  > EOF
  $ vekck -p T.vek
  A
  \t (esc)
  theory T :
  axiom
    [unit]
      |- A {= A, 
    in 
      class 
        value 
          k : Int 
      end 
    |- 
      k = k
  end
  $ cat > T0.vek <<EOF
  > theory T0 : axiom end
  > EOF
  $ vekck -p T0.vek
  theory T0 : axiom end
  $ cat > O.vek <<EOF
  > object O[i : Int, j : Bool] : class variable v : Int := i end
  > EOF
  $ vekck -p O.vek
  object O[i : Int, j : Bool] : 
    class variable v : Int := i end
  $ cat > D.vek <<EOF
  > A devt_relation D(A for A) : |- A {= A
  > EOF
  $ vekck -p D.vek
  A
  \t (esc)
  devt_relation D(A for A) : |- A {= A

Comments stay where they were: one on the line of a token after that token, one on a line of its own above what
follows it. Under -pl 30 a long comment is cut at a blank, and each continuation of a line comment begins with `-- `.

  $ cat > C.vek <<EOF
  > /* Counters,
  >    one to a name. */
  > scheme C = class
  >   value
  >     -- how many there are
  >     count : Nat, /* never negative */ limit : Nat = 10, -- the most that a counter can ever reach
  >     reset : Unit -> Unit
  >     reset() is skip -- does nothing yet
  > end -- of C
  > -- the last line
  > EOF
  $ vekck -p C.vek
  /* Counters,
  one to a name. */
  \t (esc)
  scheme C = 
    class 
      value 
        -- how many there are
        count : Nat,/* never negative */
        limit : Nat = 10,-- the most that a counter can ever reach
        \t (esc)
        reset : Unit -> Unit
        reset() is skip -- does nothing yet 
    end -- of C 
    -- the last line
  $ vekck -pl 30 C.vek
  /* Counters,
  one to a name.
  */
  \t (esc)
  scheme C = 
    class 
      value 
        -- how many there
        -- are
        count : Nat,/* never negative
        */
        limit : Nat = 10,-- the most that
        -- a counter can
        -- ever reach
        \t (esc)
        reset : Unit -> Unit
        reset() is 
          skip -- does nothing 
          -- yet 
    end -- of C 
    -- the last line

Printing the output again gives the same text. A comment keeps the blanks and tabs at its end, and is not cut where
only they follow.

  $ printf 'scheme K = class -- to do \n  value x : Int -- after a tab\t\n  -- a long comment, cut at the blank before its end  \nend\n' > K.vek
  $ vekck -pl 30 K.vek > once
  $ cat once
  scheme K = 
    class -- to do 
      value 
        x : Int -- after a tab\t (esc)
          -- a long comment,
          -- cut at the blank
          -- before its end  
    end
  $ cp once K.vek
  $ vekck -pl 30 K.vek | cmp - once

A comment on a line of its own before a closing bracket is printed below the bracket, where printing the output
again finds it, and a comment on the bracket's line follows it there. One before the arguments of a name goes on a
line of its own, whatever the name's length.

  $ cat > P.vek <<EOF
  > scheme P = class
  >   value
  >     s : Int-set = {1, 2
  >       -- the small ones
  >     },
  >     f : Int -> Int
  >     f(n) is mk
  >       -- a name of two letters
  >       (n),
  >     g : Int -> Int
  >     g(n) is f(n
  >       -- before the bracket
  >     ) -- after it
  > end
  > EOF
  $ vekck -pl 30 P.vek > once
  $ cat once
  scheme P = 
    class 
      value 
        s : Int-set = {1, 2} 
        -- the small ones
        ,
        \t (esc)
        f : Int -> Int
        f(n) is 
          mk
            -- a name of two
            -- letters
          (n),
        \t (esc)
        g : Int -> Int
        g(n) is f(n) 
    -- before the bracket
    -- after it
    end
  $ cp once P.vek
  $ vekck -pl 30 P.vek | cmp - once

A comment after an opening bracket gets no blank that the source does not have, and nothing but a comment follows
a line comment on its line. The last comment of a file needs no line end.

  $ cat > E.vek <<EOF
  > theory E : -- the facts
  > axiom { /* one */ 1} = {1 -- also one
  > }, if true then 1 -- then
  > else 2 end = 1 end
  > EOF
  $ printf -- '-- no line end' >> E.vek
  $ vekck -p E.vek
  theory E : -- the facts
  axiom
    { /* one */1} = {1 -- also one
      }, 
    if true 
    then 1 -- then 
    else 2 
    end = 1
  end
  -- no line end

A blank line sets a function definition off from its neighbours, at each level of nesting: the value declaration
inside the body of f does not decide where the blank lines of the outer one go.

  $ cat > N.vek <<EOF
  > scheme N = class value
  >   f : Int -> Int f(x) is local value k : Int = x, h : Int -> Int h(y) is y in h(k) end,
  >   g : Int, e : Int
  > end
  > EOF
  $ vekck -p N.vek
  scheme N = 
    class 
      value 
        f : Int -> Int
        f(x) is 
          local 
            value 
              k : Int = x,
              \t (esc)
              h : Int -> Int
              h(y) is y 
          in h(k) end,
        \t (esc)
        g : Int,
        e : Int 
    end

A character literal is written so that it scans to the same character: the named escapes, a quote or a backslash
after a backslash, two hexadecimal digits for the other control characters and from 127 up.

  $ cat > L.vek <<EOF
  > scheme L = class value
  >   s : Char-set = {'\0', '\a', '\n', '\t', '\'', '\\\\', '\x1a', '\177', '\xE9', '"', 'A', '\q'}
  > end
  > EOF
  $ vekck -p L.vek
  scheme L = 
    class 
      value 
        s : Char-set = 
          {'\0', '\a', '\n', '\t', '\'', '\\', '\x1a', '\x7f', 
           '\xe9', '"', 'A', 'q'} 
    end

A code above 255 takes three octal digits; a raw byte from 128 up stays as it is.

  $ printf "scheme R = class value s : Char-set = {'\\\\400', '\\\\777', '\\351'} end\n" > R.vek
  $ vekck -p R.vek
  scheme R = 
    class 
      value 
        s : Char-set = {'\\400', '\\777', '\xe9'}  (esc)
    end

Where two texts would run together into another token or a comment, one blank stands between them.

  $ cat > F.vek <<EOF
  > scheme F = class
  >   value set : Int, isinside : Bool, k : Int = - -1, m : Int = - set
  >   axiom ~ isinside, { |=| {1 | i : Int} } = {}
  > end
  > EOF
  $ vekck -p F.vek
  scheme F = 
    class 
      value 
        set : Int,
        isinside : Bool,
        k : Int = - -1,
        m : Int = - set 
      \t  (esc)
      axiom ~ isinside, { |=|{ 1 | i : Int }} = {} 
    end

The source is only read: a read-only file prints, and so does one whose extension is in capitals.

  $ mkdir read_only capitals
  $ cp F.vek read_only/F.vek
  $ chmod a-w read_only/F.vek read_only
  $ vekck -p read_only/F.vek | head -1
  scheme F = 
  $ chmod u+w read_only
  $ cp C.vek capitals/C.VEK
  $ vekck -p capitals/C.VEK | tail -2
    end -- of C 
    -- the last line

A long chain of one operator keeps its operands in order, each in brackets where it needs them.

  $ cat > K.vek <<EOF
  > scheme K = class
  >   value a : Int = 1 - 2 - (3 - 4) - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - 16 - 17
  >   axiom a > 1 /\ a > 2 /\ (a > 3 => a > 4) /\ a > 5 /\ a > 6 /\ a > 7 /\ a > 8 /\ a > 9 /\ a > 10
  >     /\ a > 11 /\ a > 12 /\ a > 13 /\ a > 14 /\ a > 15 /\ a > 16 /\ (a > 17 \/ a > 18)
  > end
  > EOF
  $ vekck -p K.vek
  scheme K = 
    class 
      value 
        a : Int = 
          1 - 2 - (3 - 4) - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 
          13 - 14 - 15 - 16 - 17 
      \t  (esc)
      axiom 
        a > 1 /\ a > 2 /\ (a > 3 => a > 4) /\ a > 5 /\ 
        a > 6 /\ a > 7 /\ a > 8 /\ a > 9 /\ a > 10 /\ 
        a > 11 /\ a > 12 /\ a > 13 /\ a > 14 /\ a > 15 /\ 
        a > 16 /\ (a > 17 \/ a > 18) 
    end
