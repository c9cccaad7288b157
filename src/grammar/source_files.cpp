#include "grammar/source_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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

ContextItem make_module_file(std::string_view path) {
  const std::string_view base = base_name(path);
  const std::string_view directory = path.substr(0, path.size() - base.size());
  return make<ModuleFile>(intern_text(base.substr(0, base.find('.'))), keep_text(directory));
}

// Carriage returns are dropped, and a Ctrl-Z ends the text.
std::string_view drop_line_end_and_file_end_marks(char* text, std::size_t size) {
  constexpr char ctrl_z = 26;
  const std::string_view read(text, size);
  const std::size_t end = std::min(read.find(ctrl_z), size);
  if (read.substr(0, end).find('\r') == std::string_view::npos) return read.substr(0, end);
  return {text, static_cast<std::size_t>(std::remove(text, text + end, '\r') - text)};
}

[[noreturn]] void cannot_read(const std::string& path) { fatal_error("cannot read source file: '" + path + "'"); }

// Room in the term heap for a text of this size. A text too large for memory or for positions cannot be read.
char* text_room(const std::string& path, std::size_t size) {
  constexpr std::size_t too_large = std::size_t{512} << 20;
  if (size > too_large) cannot_read(path);
  try {
    return static_cast<char*>(Heap::allocate(size));
  } catch (const InternalFailure&) {
    cannot_read(path);
  }
}

// Nothing if the path is not a file that can be opened.
std::optional<std::string_view> read_source(const std::string& path) {
  std::error_code no_size;
  if (std::filesystem::is_directory(path, no_size)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;

  // One read does for an ordinary file. A pipe has no size, and a device may have no end.
  const std::size_t expected_size = std::filesystem::file_size(path, no_size);
  std::size_t room = no_size ? 4096 : expected_size + 1;
  char* text = text_room(path, room);
  std::size_t filled = 0;
  while (in.read(text + filled, static_cast<std::streamsize>(room - filled))) {
    char* larger = text_room(path, 2 * room);
    text = std::copy_n(text, room, larger) - room;
    filled = std::exchange(room, 2 * room);
  }
  if (!in.eof()) cannot_read(path);
  return drop_line_end_and_file_end_marks(text, filled + static_cast<std::size_t>(in.gcount()));
}

}  // namespace

Ident module_key(Ident name) { return intern_text(lower_case(name.text())); }

std::string module_file_path_text(const ModuleFile& file) {
  return std::string(file.directory).append(file.module.text());
}

std::string normalise_path(std::string_view path) {
  std::vector<std::string_view> folders;  // each with its '/'
  while (const std::size_t length = path.find('/') + 1) {
    const std::string_view folder = path.substr(0, length);
    path.remove_prefix(length);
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
  const std::size_t dot = base.find('.');
  const bool has_extension = dot != std::string_view::npos;
  if (has_extension && lower_case(base.substr(dot)) != ".vek")
    fatal_error("'" + argument + "' is not a correct VEK source file name");

  const std::string path = has_extension ? argument : argument + ".vek";
  const std::optional<std::string_view> text = read_source(path);
  if (!text) fatal_error("cannot open source file: '" + path + "'");
  return {make_module_file(path), *text};
}

SourceFiles::SourceFiles(SourceFile main) : main_(main), keys_{module_key(main_.file->module)} {}

ContextItem SourceFiles::module_file_from_path(std::string_view path) const {
  const std::string_view current_directory = library_file_ ? library_file_->file->directory : "";
  if (path.starts_with('/') || current_directory.empty()) return make_module_file(path);
  return make_module_file(normalise_path(std::string(current_directory).append(path)));
}

void SourceFiles::add_module_file(ContextItem file) {
  if (keys_.insert(module_key(file->module)).second) listed_.push_back(file);
}

const SourceFile* SourceFiles::open_next_module_file() {
  if (next_ == listed_.size()) return nullptr;
  const ContextItem file = listed_[next_++];
  const std::string path = module_file_path_text(*file) + ".vek";
  const std::optional<std::string_view> text = read_source(path);
  if (!text) fatal_error("cannot find VEK file '" + path + "'");
  return &library_file_.emplace(SourceFile{file, *text});
}

}  // namespace vek
