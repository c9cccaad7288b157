#include "print/dependencies.h"

#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vek {
namespace {

// A module is found by the name that it declares, which need not be that of its file.
class Library {
 public:
  explicit Library(List<LibModule> modules) {
    for (const LibModule module : modules) by_key_.emplace(module_key(module_name(module)), module);
  }

  std::optional<LibModule> find_library_module(Ident key) const {
    const auto found = by_key_.find(key);
    return found == by_key_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::unordered_map<Ident, LibModule> by_key_;
};

// ---- The tree

// `path` holds the keys of the library modules from the top down to this one.
void print_context(std::ostream& out, LibModule module, const Library& library, std::unordered_set<Ident>& path) {
  for (const ContextItem item : module_context(module)) {
    out << std::string(path.size() + 1, '\t') << module_file_path_text(*item) << '\n';
    if (!out) return;  // a tree can be far too large to finish for nobody
    const Ident key = module_key(item->module);
    const std::optional<LibModule> named = library.find_library_module(key);
    if (!named || !path.insert(key).second) continue;
    print_context(out, *named, library, path);
    path.erase(key);
  }
}

// ---- The graph

struct Edge {
  Ident name;  // as the source's context spells it
  std::size_t target;
};

struct Node {
  Ident name;
  std::optional<LibModule> module;  // none for a name that no file declares: it is a target, but is not drawn
  std::vector<Edge> edges{};
};

class Graph {
 public:
  explicit Graph(const Specification& specification) : library_(specification.library) {
    add_graph_node(module_name(specification.top), specification.top);
  }

  // In depth-first order, the top module first.
  const std::vector<Node>& nodes() const { return nodes_; }

  // For each node, whether a path from another target of `source` leads to it. Only the top module can name itself,
  // and then all that it names is reached through itself: `A, B scheme A = ...` keeps only the edge from A to A.
  std::vector<bool> reached_indirectly(std::size_t source) const {
    std::vector<bool> reached(nodes_.size());
    std::vector<std::size_t> to_visit;
    for (const Edge& edge : nodes_[source].edges) to_visit.push_back(edge.target);
    while (!to_visit.empty()) {
      const std::size_t from = to_visit.back();
      to_visit.pop_back();
      for (const Edge& edge : nodes_[from].edges) {
        if (edge.target == from || reached[edge.target]) continue;
        reached[edge.target] = true;
        to_visit.push_back(edge.target);
      }
    }
    return reached;
  }

 private:
  // The number of the node of this name. A new one is followed by all that it depends on.
  std::size_t add_graph_node(Ident name, std::optional<LibModule> module) {
    const auto [known, is_new] = numbers_.emplace(module_key(name), nodes_.size());
    const std::size_t number = known->second;
    if (!is_new) return number;
    nodes_.push_back({name, module});
    if (module) collect_graph_nodes(number, module_context(*module));
    return number;
  }

  void collect_graph_nodes(std::size_t source, List<ContextItem> context) {
    std::unordered_set<std::size_t> targets;
    for (const ContextItem item : context) {
      const std::size_t target = add_graph_node(item->module, library_.find_library_module(module_key(item->module)));
      if (targets.insert(target).second) nodes_[source].edges.push_back({item->module, target});
    }
  }

  Library library_;
  std::vector<Node> nodes_;
  std::unordered_map<Ident, std::size_t> numbers_;
};

std::string_view node_style(LibModule module) {
  return module.match<std::string_view>([](const lib_module::scheme&) { return "color: red shape: ellipse"; },
                                        [](const lib_module::object&) { return "color: blue shape: box"; },
                                        [](const lib_module::theory&) { return "color: yellow shape: rhomb"; },
                                        [](const lib_module::devt_relation&) { return "color: cyan shape: triangle"; });
}

void write_reduced_edges(std::ostream& out, const Graph& graph, std::size_t source) {
  const Node& node = graph.nodes()[source];
  const std::vector<bool> implied = graph.reached_indirectly(source);
  for (const Edge& edge : node.edges | std::views::reverse)
    if (!implied[edge.target])
      out << "edge: {sourcename: \"" << node.name << "\" targetname: \"" << edge.name << "\"}\n";
}

}  // namespace

void print_dependency_tree(std::ostream& out, const Specification& specification) {
  out << module_name(specification.top) << '\n';
  std::unordered_set<Ident> path;
  print_context(out, specification.top, Library(specification.library), path);
}

void write_dependency_graph(std::ostream& out, const Specification& specification) {
  const Graph graph(specification);
  out << "graph: {\n"
      << "title: \"" << module_name(specification.top) << "\"\n"
      << "manhatten_edges: yes\n"
      << "port_sharing: no\n"
      << "edge.thickness: 3\n";
  for (const Node& node : graph.nodes())
    if (node.module) out << "node: {title: \"" << node.name << "\" " << node_style(*node.module) << "}\n";
  for (std::size_t source = 0; source < graph.nodes().size(); ++source) write_reduced_edges(out, graph, source);
  out << "}\n";
}

}  // namespace vek
