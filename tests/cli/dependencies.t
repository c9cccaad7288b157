The dependencies of the modules: a tree under -d, a graph file under -g. Neither checks the modules.

  $ mkdir lib
  $ cat > Top.vek <<EOF
  > A, lib/B
  > scheme Top = class value x : Int = true end
  > EOF
  $ cat > A.vek <<EOF
  > lib/b
  > scheme A = class end
  > EOF
  $ cat > lib/B.vek <<EOF
  > scheme B = class end
  > EOF

A module appears, with all below it, under each module that names it; names match whatever their case.

  $ vekck -d Top.vek
  Top
  \tA (esc)
  \t\tlib/b (esc)
  \tlib/B (esc)

The graph leaves out the edge from Top to B, which the path through A implies. Nodes are named as the
first context that led to them, in depth-first order.

  $ vekck -g Top.vek
  Graph for displaying with vcg is in file Top.vcg
  vekck completed with no errors
  $ cat Top.vcg
  graph: {
  title: "Top"
  manhatten_edges: yes
  port_sharing: no
  edge.thickness: 3
  node: {title: "Top" color: red shape: ellipse}
  node: {title: "A" color: red shape: ellipse}
  node: {title: "b" color: red shape: ellipse}
  edge: {sourcename: "Top" targetname: "A"}
  edge: {sourcename: "A" targetname: "b"}
  }

Each kind of module has its own node, and edges that nothing implies come in the reverse of their context's order.

  $ cat > Kinds.vek <<EOF
  > Obj, Th, Rel
  > scheme Kinds = class end
  > EOF
  $ cat > Obj.vek <<EOF
  > object Obj : class end
  > EOF
  $ cat > Th.vek <<EOF
  > theory Th : axiom true end
  > EOF
  $ cat > Rel.vek <<EOF
  > Obj
  > devt_relation Rel(Obj for Obj) : |- Obj {= Obj
  > EOF
  $ vekck -g Kinds.vek > /dev/null 2>&1; grep -E '^(node|edge):' Kinds.vcg
  node: {title: "Kinds" color: red shape: ellipse}
  node: {title: "Obj" color: blue shape: box}
  node: {title: "Th" color: yellow shape: rhomb}
  node: {title: "Rel" color: cyan shape: triangle}
  edge: {sourcename: "Kinds" targetname: "Rel"}
  edge: {sourcename: "Kinds" targetname: "Th"}
  edge: {sourcename: "Rel" targetname: "Obj"}

With -d the graph is written and no summary follows. A module that names itself keeps only that edge, since
all else it names is reached through itself.

  $ printf 'Self, Leaf\nscheme Self = class end\n' > Self.vek; echo 'scheme Leaf = class end' > Leaf.vek
  $ vekck -g -d Self.vek; grep edge: Self.vcg
  Graph for displaying with vcg is in file Self.vcg
  edge: {sourcename: "Self" targetname: "Self"}

A graph needs two modules, and modules that wait for each other have none.

  $ echo 'scheme Alone = class end' > Alone.vek
  $ vekck -g Alone.vek
  There is only one module: no graph to draw
  [2]
  $ printf 'Q\nscheme P = class end\n' > P.vek; printf 'P\nscheme Q = class end\n' > Q.vek
  $ printf 'P\nscheme Ring = class end\n' > Ring.vek
  $ vekck -g Ring.vek
  Dependencies for module Q are circular
  [2]
  $ ls *.vcg
  Kinds.vcg
  Self.vcg
  Top.vcg

Under -d a module that repeats on its own path is listed without what it names, and so is the top module.

  $ vekck -d Ring.vek
  Ring
  \tP (esc)
  \t\tQ (esc)
  \t\t\tP (esc)
  $ printf 'Loop\nscheme Lib = class end\n' > Lib.vek; printf 'Lib\nscheme Loop = class end\n' > Loop.vek
  $ vekck -d Loop.vek
  Loop
  \tLib (esc)
  \t\tLoop (esc)

A graph file that cannot be made or written is an error.

  $ rm Top.vcg; mkdir Top.vcg
  $ vekck -g Top.vek
  cannot open graph file: 'Top.vcg'
  [2]
  $ rmdir Top.vcg; ln -s /dev/full Top.vcg
  $ vekck -g Top.vek
  cannot write graph file: 'Top.vcg'
  [2]
  $ vekck -d Top.vek > /dev/full
  cannot write to standard output
  [2]

On modules in layers, each naming both of the layer below, the tree doubles with each layer, but the graph
is written at once.

  $ echo 'scheme L0a = class end' > L0a.vek; echo 'scheme L0b = class end' > L0b.vek
  $ for n in $(seq 1 400); do
  >   for side in a b; do printf 'L%sa, L%sb\nscheme L%s%s = class end\n' $((n-1)) $((n-1)) $n $side > L$n$side.vek; done
  > done
  $ printf 'L400a\nscheme Ladder = class end\n' > Ladder.vek
  $ timeout 10 vekck -g Ladder.vek
  Graph for displaying with vcg is in file Ladder.vcg
  vekck completed with no errors
  $ grep -c node: Ladder.vcg; grep -c 'edge: ' Ladder.vcg
  802
  1599
  $ timeout 10 vekck -d Ladder.vek 2>/dev/null | head -4
  Ladder
  \tL400a (esc)
  \t\tL399a (esc)
  \t\t\tL398a (esc)
