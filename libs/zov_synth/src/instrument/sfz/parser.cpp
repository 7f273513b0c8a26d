#include "instrument/sfz/parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "instrument/files.h"
#include "zov_base/file.h"
#include "zov_base/file_identity.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::synth::sfz {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view define_word = "#define";
constexpr std::string_view include_word = "#include";
constexpr std::size_t deepest_include = 17;
// Defines that name each other can double a line again and again.
constexpr std::size_t longest_expanded_line = 1 << 16;

// What a bank may add up to. A few small files that include each other again and again, or a long
// <global> that every region inherits, would otherwise take hours and gigabytes. No real bank comes
// near any of these: a drum kit of 30 pieces under 12 microphones, 25 layers and 4 takes each, is
// 36,000 regions of some 33 opcodes.
constexpr std::size_t most_includes = 10'000;
constexpr std::size_t most_text = std::size_t{64} << 20;  // bytes read, and added by defines
constexpr std::size_t most_region_opcodes = std::size_t{4} << 20;
constexpr std::size_t most_define_search = std::size_t{1} << 30;  // bytes searched for defined names
// Includes and inherited opcodes repeat what a file holds, so the regions and their opcodes are also bounded
// by the bytes of the bank's files, each file counted once however often it is included: a region costs
// some hundreds of bytes, an opcode in it a hundred. A real bank writes a region in a line of some tens of
// bytes, with tens of opcodes of its own and its groups', and includes a file a dozen times at most, once
// for each microphone of a kit.
constexpr std::size_t regions_of_any_bank = 16'384;
constexpr std::size_t regions_per_byte = 1;
constexpr std::size_t region_opcodes_of_any_bank = 65'536;
constexpr std::size_t region_opcodes_per_byte = 16;
// What defines add, which a name of two letters for a long value multiplies.
constexpr std::size_t defined_text_of_any_bank = std::size_t{1} << 20;
constexpr std::size_t defined_text_per_byte = 64;
// What the regions hold of names and values, which an inherited value of a megabyte fills a thousand times.
constexpr std::size_t most_region_text = std::size_t{256} << 20;
constexpr std::size_t region_text_of_any_bank = std::size_t{16} << 20;
constexpr std::size_t region_text_per_byte = 256;

// The headers whose opcodes a region inherits, outermost first.
constexpr std::array<std::string_view, 3> outer_headers{"global", "master", "group"};

std::string_view after(std::string_view text, std::string_view mark) {
  const auto at = text.find(mark);
  return at == npos ? std::string_view{} : text.substr(at + mark.size());
}

std::string without_comments(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    if (text.starts_with("//")) {
      text.remove_prefix(std::min(text.find('\n'), text.size()));
    } else if (text.starts_with("/*")) {
      text = after(text.substr(2), "*/");
      kept += ' ';
    } else {
      kept += text.front();
      text.remove_prefix(1);
    }
  }
  return kept;
}

std::string_view without_quotes(std::string_view text) {
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  return text;
}

// A value may hold spaces and "=": it runs up to a header, or to a space that is followed by "word=".
std::size_t value_length(std::string_view text) {
  std::optional<std::size_t> last_space;
  for (std::size_t at = 0; at < text.size();) {
    const auto character = utf8::decode_first(text.substr(at));
    if (character.code == '<') return at;
    if (character.code == '=' && last_space && !is_blank(text.substr(*last_space, at - *last_space))) {
      return *last_space;
    }
    if (is_whitespace(character.code)) last_space = at;
    at += character.length;
  }
  return text.size();
}

class Parser {
 public:
  explicit Parser(std::string_view top) : top_(top), folder_(path::parent(top)) {}

  // An included file goes on in whichever section was open. A file larger than the bank's text may still
  // come to is refused unread, and no more than that is read of one that grows meanwhile.
  Result<> read(std::string_view path) {
    const auto identified = identify_file(path);
    const auto left = text_.most - std::min(text_.most, text_.value);
    Bytes file;
    if (!identified || identified->size <= left) {
      file = ZOV_TRY(with_context("read", path, read_file_start(path, left + 1)));
    }
    open_files_.push_back(resolved_path(path));
    if (!identified || read_files_.insert(identified->identity).second) bytes_ += file.size();
    if (count(text_, identified && identified->size > left ? identified->size : file.size())) {
      const auto text = without_comments(utf8::lossy(utf8::without_bom(text_of(file))));
      for (const auto line : split_lines(text)) {
        if (refusal_) break;
        read_line(trim(line));
      }
    }
    open_files_.pop_back();
    if (refusal_) return fail(*refusal_);
    return {};
  }

  Result<Document> finish() && {
    flush_region();
    if (refusal_) return fail(*refusal_);
    return std::move(document_);
  }

 private:
  struct LongestFirst {
    bool operator()(const std::string& a, const std::string& b) const {
      return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
  };

  void read_line(std::string_view line) {
    if (line.starts_with(define_word)) return define(line.substr(define_word.size()));
    if (line.starts_with(include_word))
      return include(without_quotes(trim(line.substr(include_word.size()))));
    const auto expanded = expand(line);
    for (std::string_view rest = expanded; !rest.empty(); rest = trim_start(rest)) {
      rest = rest.starts_with('<') ? read_header(rest) : read_opcode(rest);
    }
  }

  void define(std::string_view text) {
    const auto words = split_whitespace(text);
    if (words.size() >= 2) defines_[std::string(words[0])] = words[1];
  }

  struct Total {
    std::size_t most;
    std::string_view unit;
    std::size_t value = 0;
    // When not 0, the total is also bounded by the bytes of the bank's files.
    std::size_t per_byte = 0;
    std::size_t of_any_bank = 0;
  };

  // False once the bank has gone past one of its limits, which refuses it.
  bool count(Total& total, std::size_t more) {
    if (refusal_) return false;
    total.value += more;
    const auto& file = open_files_.empty() ? top_ : open_files_.back();
    if (total.value > total.most) {
      refusal_ =
          fmt::format("the bank adds up to more than {} {}, reached in {}", total.most, total.unit, file);
    } else if (const auto most = total.of_any_bank + total.per_byte * bytes_;
               total.per_byte > 0 && total.value > most) {
      refusal_ =
          fmt::format("the bank adds up to more than {} {}, {} for each byte of its files, reached in {}",
                      most, total.unit, total.per_byte, file);
    }
    return !refusal_;
  }

  void include(std::string_view written) {
    if (!count(includes_, 1)) return;
    const auto path = resolve_path(folder_, written);
    const bool circular = std::ranges::count(open_files_, resolved_path(path)) > 0;
    if (circular || open_files_.size() > deepest_include) {
      document_.warnings.push_back(fmt::format("#include depth exceeded at {}", written));
    } else if (const auto done = read(path); !done && !refusal_) {
      document_.warnings.push_back(fmt::format("#include {}: {}", written, done.error().message));
    }
  }

  // Each name's uses are counted before they are replaced, so that what a replacement would add is weighed
  // against the bank's text before any of it is made: one line of short uses of a long value could
  // otherwise ask for gigabytes at once.
  std::string expand(std::string_view line) {
    std::string expanded(line);
    if (!contains(line, "$")) return expanded;
    for (const auto& [name, value] : defines_) {
      if (expanded.size() > line.size() + longest_expanded_line) break;
      if (!count(define_search_, expanded.size())) return {};
      const auto uses = uses_of(expanded, name);
      if (uses == 0) continue;
      if (const auto added = uses * (value.size() - std::min(value.size(), name.size()));
          !count(defined_text_, added) || !count(text_, added)) {
        return {};
      }
      expanded = replace_all(expanded, name, value);
    }
    return expanded;
  }

  // As `replace_all` finds them: apart, from the left.
  static std::size_t uses_of(std::string_view text, std::string_view name) {
    std::size_t uses = 0;
    for (auto at = text.find(name); at != npos; at = text.find(name, at + name.size())) ++uses;
    return uses;
  }

  // This and `read_opcode` return the rest of the line.
  std::string_view read_header(std::string_view text) {
    const auto close = text.find('>');
    if (close == npos) return {};
    open_section(trim(text.substr(1, close - 1)));
    return text.substr(close + 1);
  }

  std::string_view read_opcode(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == npos) return {};
    const auto name = trim(text.substr(0, equals));
    text.remove_prefix(equals + 1);
    const auto length = value_length(text);
    if (section_) (*section_)[std::string(name)] = trim(text.substr(0, length));
    return text.substr(length);
  }

  void open_section(std::string_view header) {
    flush_region();
    section_ = nullptr;
    if (header == "control") {
      section_ = &document_.control;
    } else if (header == "region") {
      section_ = &region_.emplace();
    } else if (const auto outer = std::ranges::find(outer_headers, header); outer != outer_headers.end()) {
      const auto level = inherited_.begin() + (outer - outer_headers.begin());
      std::fill(level, inherited_.end(), Opcodes{});
      section_ = &*level;
    }
  }

  void flush_region() {
    if (!region_) return;
    // Inserting keeps what is there, so the innermost level goes first.
    for (auto level = inherited_.rbegin(); level != inherited_.rend(); ++level) {
      region_->insert(level->begin(), level->end());
    }
    std::size_t text = 0;
    for (const auto& [name, value] : *region_) text += name.size() + value.size();
    if (!count(regions_, 1) || !count(region_opcodes_, region_->size()) || !count(region_text_, text)) {
      return region_.reset();
    }
    document_.regions.push_back(std::move(*region_));
    region_.reset();
  }

  std::string top_;
  std::string folder_;
  std::vector<std::string> open_files_;
  std::set<FileIdentity> read_files_;
  std::size_t bytes_ = 0;  // of the files read, each once by its identity on disk
  std::map<std::string, std::string, LongestFirst> defines_;
  std::array<Opcodes, outer_headers.size()> inherited_;
  std::optional<Opcodes> region_;
  Opcodes* section_ = nullptr;  // where opcodes go; nowhere under an unknown header
  Document document_;
  Total includes_{most_includes, "#include lines"};
  Total text_{most_text, "bytes of text"};
  Total defined_text_{SIZE_MAX, "bytes of text added by #define", 0, defined_text_per_byte,
                      defined_text_of_any_bank};
  Total regions_{SIZE_MAX, "regions", 0, regions_per_byte, regions_of_any_bank};
  Total region_opcodes_{most_region_opcodes, "opcodes in its regions", 0, region_opcodes_per_byte,
                        region_opcodes_of_any_bank};
  Total region_text_{most_region_text, "bytes of opcodes in its regions", 0, region_text_per_byte,
                     region_text_of_any_bank};
  Total define_search_{most_define_search, "bytes searched for #define names"};
  std::optional<std::string> refusal_;
};

}  // namespace

Result<Document> parse_file(std::string_view path) {
  Parser parser(path);
  ZOV_TRY(parser.read(path));
  return std::move(parser).finish();
}

std::string resolve_path(std::string_view folder, std::string_view written) {
  std::string resolved(folder);
  const auto with_slashes = replace_all(written, "\\", "/");
  for (const auto piece : split(with_slashes, '/')) {
    if (!piece.empty()) resolved = path::join(resolved, piece);
  }
  return resolved;
}

}  // namespace zov::synth::sfz
