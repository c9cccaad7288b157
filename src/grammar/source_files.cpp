/*
 * Turns the name on the command line and the paths in contexts into module names with folders, and
 * reads the texts of those files into memory. A `SourceFiles` starts with the main file already
 * read. While a file is scanned, `module_file_from_path` and `add_module_file` list the modules it
 * names, and `open_next_module_file` then reads them one at a time in that order. Relative paths
 * depend on which file is open, so work out those of one file before opening the next. A file that
 * cannot be opened or read ends the run.
 */
#include "grammar/source_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <utility>

#include "grammar/lexemes.h"
#include "support/failure.h"
#include "support/heap.h"

namespace vek {
namespace {

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// What follows the last '/'.
std::string_view base_name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The name stops at the first dot and the folder keeps its '/': "lib/B.vek" gives B and "lib/".
// Without a '/' the folder is empty.
ContextItem make_module_file(std::string_view path) {
  const std::string_view base = base_name(path);
  const std::string_view directory = path.substr(0, path.size() - base.size());
  return make<ModuleFile>(intern_text(base.substr(0, base.find('.'))), keep_text(directory));
}

// Carriage returns are dropped, and a Ctrl-Z ends the text.
void drop_line_end_and_file_end_marks(std::string& text) {
  constexpr char ctrl_z = 26;
  // Without a Ctrl-Z, `find` gives `npos`, and the minimum leaves the text as long as it was.
  text.resize(std::min(text.find(ctrl_z), text.size()));
  if (text.find('\r') != std::string::npos) text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
}

[[noreturn]] void cannot_read(const std::string& path) { fatal_error("cannot read source file: '" + path + "'"); }

// Makes room for a text of this size. A text too large for memory or for positions cannot be read.
void make_room(const std::string& path, std::string& text, std::size_t size) {
  constexpr std::size_t too_large = std::size_t{512} << 20;
  if (size > too_large) cannot_read(path);
  try {
    text.resize(size);
  } catch (const std::bad_alloc&) {
    cannot_read(path);
  }
}

// Nothing if the path is not a file that can be opened.
std::optional<std::string> read_source(const std::string& path) {
  std::error_code no_size;
  if (std::filesystem::is_directory(path, no_size)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;

  // One read does for an ordinary file. A pipe has no size, and a device may have no end.
  const std::size_t expected_size = std::filesystem::file_size(path, no_size);
  std::string text;
  // The extra byte makes the first read meet the end of the file: 10 bytes are read into room for
  // 11, the read falls short, and the loop body never runs.
  make_room(path, text, no_size ? 4096 : expected_size + 1);
  std::size_t filled = 0;
  // A read that fills the room may have left more behind, so the room doubles and the next read
  // goes on after the bytes already there.
  while (in.read(text.data() + filled, static_cast<std::streamsize>(text.size() - filled))) {
    filled = text.size();
    make_room(path, text, 2 * filled);
  }
  // A read also stops short on an error; only the end of the file makes the text complete.
  if (!in.eof()) cannot_read(path);
  // The last, short read is not yet counted in `filled`. This adds it and cuts off the unused
  // room.
  text.resize(filled + static_cast<std::size_t>(in.gcount()));
  drop_line_end_and_file_end_marks(text);
  return text;
}

}  // namespace

Ident module_key(Ident name) { return intern_text(lower_case(name.text())); }

std::string module_file_path_text(const ModuleFile& file) {
  return std::string(file.directory).append(file.module.text());
}

std::string normalise_path(std::string_view path) {
  std::vector<std::string_view> folders;  // each with its '/'
  // Once no '/' is left, `npos + 1` wraps to 0 and ends the loop, with the file name still in
  // `path`.
  while (const std::size_t length = path.find('/') + 1) {
    const std::string_view folder = path.substr(0, length);
    path.remove_prefix(length);
    // "lib/../B" becomes "B", but "../../B" stays whole, since one ".." must not cancel another.
    if (folder == "../" && !folders.empty() && (is_letter(folders.back()[0]) || is_digit(folders.back()[0])))
      folders.pop_back();
    else
      folders.push_back(folder);
  }
  std::string normal;
  for (const std::string_view folder : folders) normal += folder;
  return normal.append(path);
}

SourceFile open_source_file(const std::string& argument) {
  const std::string_view base = base_name(argument);
  // The extension runs from the first dot, so "a.b.vek" is refused, while "a.VEK" passes.
  const std::size_t dot = base.find('.');
  const bool has_extension = dot != std::string_view::npos;
  if (has_extension && lower_case(base.substr(dot)) != ".vek")
    fatal_error("'" + argument + "' is not a correct VEK source file name");

  const std::string path = has_extension ? argument : argument + ".vek";
  std::optional<std::string> text = read_source(path);
  if (!text) fatal_error("cannot open source file: '" + path + "'");
  return {make_module_file(path), std::move(*text)};
}

// The main module's key is entered at once, so that a context naming it does not have it read
// again. `main_` is declared before `keys_`, and so is filled by the time its module is read here.
SourceFiles::SourceFiles(SourceFile main) : main_(std::move(main)), keys_{module_key(main_.file->module)} {}

ContextItem SourceFiles::module_file_from_path(std::string_view path) const {
  const std::string_view current_directory = library_file_ ? library_file_->file->directory : "";
  if (path.starts_with('/') || current_directory.empty()) return make_module_file(path);
  return make_module_file(normalise_path(std::string(current_directory).append(path)));
}

void SourceFiles::add_module_file(ContextItem file) {
  // The key leaves out the folder: after "lib/B", a mention of "other/b" adds nothing.
  if (keys_.insert(module_key(file->module)).second) listed_.push_back(file);
}

const SourceFile* SourceFiles::open_next_module_file() {
  if (next_ == listed_.size()) return nullptr;
  // An index stays good when the files read later add to the list and move its storage.
  const ContextItem file = listed_[next_++];
  const std::string path = module_file_path_text(*file) + ".vek";
  std::optional<std::string> text = read_source(path);
  if (!text) fatal_error("cannot find VEK file '" + path + "'");
  // This ends the previous library file and its text, and makes this file's folder the start of
  // relative paths.
  return &library_file_.emplace(SourceFile{file, std::move(*text)});
}

void SourceFiles::close() {
  std::string().swap(main_.text);  // an assignment would keep the room
  library_file_.reset();
}

}  // namespace vek
