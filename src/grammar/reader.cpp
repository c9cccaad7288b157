#include "grammar/reader.h"

#include <algorithm>
#include <string>

#include "support/failure.h"

namespace vek {
namespace {

// The room made for a file's lines and names at once, so that neither table grows step by step. A long text of many
// declarations brings a new name for about every 50 bytes, and its check a few more; the room for names is written
// whole, so a huge file, which may hold few of them, gets no more than for a million. Few lines are shorter than 16
// bytes; room for lines that does not fill is never touched.
constexpr std::size_t bytes_per_new_identifier = 32;
constexpr std::size_t most_names_at_once = std::size_t{1} << 20;
constexpr std::size_t bytes_per_line = 16;

}  // namespace

Reader::Reader(SourceFiles& files, PositionTable& positions, Diagnostics& diagnostics, const ParseSettings& settings)
    : files_(files),
      positions_(positions),
      diagnostics_(diagnostics),
      settings_(settings),
      scanner_(start_file(files.main(), first_position)) {}

Scanner Reader::start_file(const SourceFile& source, Pos column_0) {
  const std::string path = module_file_path_text(*source.file) + ".vek";
  // A byte takes at most two points of the scale of positions.
  if (column_0.point + 2 * (std::uint64_t{source.text.size()} + 1) > UINT32_MAX)
    fatal_error("cannot read source file: '" + path + "'");
  positions_.start_file(path);
  positions_.make_room_for_lines(source.text.size() / bytes_per_line);
  make_room_for_identifiers(std::min(source.text.size() / bytes_per_new_identifier, most_names_at_once));
  return Scanner(source.text, column_0, &positions_);
}

void Reader::report_lexical_error(const Token& token) const {
  switch (token.kind) {
    case TokenKind::illegal: diagnostics_.report_fatal_at(token.pos, "illegal token");
    case TokenKind::unended_comment: diagnostics_.report_fatal_at(token.pos, "unexpected eof in comment");
    case TokenKind::text_ended_by_line: diagnostics_.report_fatal_at(token.pos, "end of line inside string");
    case TokenKind::text_ended_by_file: diagnostics_.report_fatal_at(token.pos, "end of file inside string");
    default: no_rule_applicable();
  }
}

bool Reader::open_next_file() {
  const SourceFile* source = files_.open_next_module_file();
  if (!source) return false;
  scanner_ = start_file(*source, scanner_.free_position());
  told_end_of_file_ = false;
  return true;
}

void Reader::syntax_error(std::string_view text) const {
  diagnostics_.report_fatal_at(scanner_.scanner_position(), text);
}

ContextItem Reader::module_file(std::string_view root, List<Ident> path) const {
  std::string text(root);
  for (const Ident step : path) text.append(step.text()).push_back('/');
  text.pop_back();
  return module_file(text);
}

void Reader::note_context_modules(List<ContextItem> context) {
  for (const ContextItem file : context) files_.add_module_file(file);
}

TypeExpr Reader::type_named(Name name) const {
  const bool may_be_time = settings_.time_enabled && name.is<name::name>();  // a name is looked at only under -t
  if (may_be_time && is_predefined_time(name_id(name).as_ident().value_or(Ident()))) return type_expr::time{};
  return type_expr::named_type{name};
}

void Reader::check_type_def_name(Pos pos, Ident name) {
  if (is_predefined_time(name)) diagnostics_.error(pos) << "The type Time is predefined";
}

const FormalFunctionApplication* formal_operation(Pos pos, Op op, List<FormalOperand> operands) {
  const auto bind = [](const FormalOperand& operand) -> Binding { return binding::single{operand.pos, operand.name}; };
  return make<FormalFunctionApplication>(pos, op,
                                         List{FormalFunctionParameter{operands.front().pos, map_list(operands, bind)}});
}

}  // namespace vek
