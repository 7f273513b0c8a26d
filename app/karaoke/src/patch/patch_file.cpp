#include "patch/patch_file.h"

#include <algorithm>

#include "app/product.h"
#include "patch/gzip_reader.h"
#include "update/version.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"

namespace zov::patch {
namespace {

constexpr std::size_t copy_buffer_size = 1 << 18;

struct Tag {
  update::Version version;
  std::uint32_t number = 0;
};

std::optional<Tag> read_tag(std::string_view text) {
  text = trim(text);
  const auto at = text.rfind("-p");
  if (at == text.npos) return std::nullopt;
  const auto number = parse_number<std::uint32_t>(text.substr(at + 2));
  if (!number || *number < 1 || *number > 9999) return std::nullopt;
  const auto version = update::parse_bare_version(text.substr(0, at));
  if (!version) return std::nullopt;
  return Tag{*version, *number};
}

std::string broken(std::string_view why) {
  return trf("ไฟล์แพตช์เสียหรือไม่ครบ ({})", why);
}

// Reads the whole buffer; false when the stream ends first.
Result<bool> read_all(GzipReader& in, std::span<std::uint8_t> buffer) {
  const auto count = ZOV_TRY(in.read(buffer));
  return count == buffer.size();
}

std::uint64_t little_endian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

class Unpacker {
 public:
  Unpacker(GzipReader& in, std::string_view stage) : in_(in), stage_(stage) {}

  Result<Unpacked> run() {
    ZOV_TRY(read_magic());
    for (std::size_t entries = 0;; ++entries) {
      std::uint8_t length[2];
      const auto count = in_.read(length);
      if (!count) return fail(broken(count.error().message));
      if (*count == 0) {
        if (entries == 0) return fail("แพตช์ว่างเปล่า");
        return std::move(unpacked_);
      }
      if (*count < 2) return fail(broken(unexpected_end()));
      ZOV_TRY(read_entry(little_endian(length), entries));
    }
  }

 private:
  Result<> read_magic() {
    std::uint8_t start[magic.size()];
    const auto count = in_.read(start);
    if (!count) return fail(broken(count.error().message));
    if (*count > 0 && *count < magic.size()) return fail(broken(unexpected_end()));
    if (*count == 0 || text_of(start) != magic) return fail("นี่ไม่ใช่ไฟล์แพตช์ของ ZOV");
    return {};
  }

  Result<> read_exactly(std::span<std::uint8_t> buffer) {
    const auto whole = read_all(in_, buffer);
    if (!whole) return fail(broken(whole.error().message));
    if (!*whole) return fail(broken(unexpected_end()));
    return {};
  }

  Result<> read_entry(std::size_t name_length, std::size_t entries_before) {
    std::string name(name_length, '\0');
    ZOV_TRY(read_exactly({reinterpret_cast<std::uint8_t*>(name.data()), name.size()}));
    if (!utf8::is_valid(name)) return fail("ชื่อไฟล์ในแพตช์ไม่ถูกต้อง");
    if (!is_safe_name(name)) return fail(trf("แพตช์มีชื่อไฟล์ที่ไม่ปลอดภัย จึงไม่ใช้: {}", name));
    std::uint8_t size_bytes[8];
    ZOV_TRY(read_exactly(size_bytes));
    if (entries_before >= most_entries) return fail("แพตช์มีไฟล์มากเกินไป");

    const auto size = little_endian(size_bytes);
    // The last entry for a name is the one that counts.
    if (size == delete_mark) {
      if (std::erase(unpacked_.written, name) > 0) remove_file(path::join(stage_, name));
      if (std::ranges::find(unpacked_.deletes, name) == unpacked_.deletes.end())
        unpacked_.deletes.push_back(name);
      return {};
    }
    total_ = size > largest_total - std::min(total_, largest_total) ? largest_total + 1 : total_ + size;
    if (total_ > largest_total) return fail("แพตช์ใหญ่เกินไป");
    std::erase(unpacked_.deletes, name);
    ZOV_TRY(copy_file_out(name, size));
    if (std::ranges::find(unpacked_.written, name) == unpacked_.written.end())
      unpacked_.written.push_back(name);
    return {};
  }

  Result<> copy_file_out(const std::string& name, std::uint64_t size) {
    const auto target = path::join(stage_, name);
    if (const auto made = create_folders(path::parent(target)); !made)
      return fail(trf("สร้างโฟลเดอร์ชั่วคราวไม่ได้: {}", made.error().message));
    auto file = File::open(target, File::Mode::create);
    if (!file) return fail(trf("เขียนไฟล์ชั่วคราวไม่ได้: {}", file.error().message));
    buffer_.resize(copy_buffer_size);
    for (std::uint64_t left = size; left > 0;) {
      const auto chunk =
          std::span(buffer_).first(static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer_.size())));
      ZOV_TRY(read_exactly(chunk));
      if (const auto written = file->write(chunk); !written) return fail(broken(written.error().message));
      left -= chunk.size();
    }
    if (const auto closed = file->close(); !closed) return fail(broken(closed.error().message));
    return {};
  }

  GzipReader& in_;
  std::string stage_;
  Unpacked unpacked_;
  std::uint64_t total_ = 0;
  std::vector<std::uint8_t> buffer_;
};

Result<Unpacked> unpack(std::string_view patch_path, std::string_view stage, std::uint32_t expected) {
  auto file = File::open(patch_path);
  if (!file) return fail(trf("อ่านไฟล์แพตช์ไม่ได้: {}", file.error().message));
  GzipReader in(std::move(*file));
  auto unpacked = ZOV_TRY(Unpacker(in, stage).run());

  // A patch whose deletions were lost would be installed only in part.
  if (const auto written =
          write_file(path::join(stage, deletes_file), bytes_of(join(unpacked.deletes, "\n")));
      !written) {
    return fail(trf("เขียนไฟล์ชั่วคราวไม่ได้: {}", written.error().message));
  }
  const auto level = read_text_file(path::join(stage, level_file)).value_or("");
  if (split_tag(level, player::program_version) != expected)
    return fail("แพตช์นี้ไม่ใช่ของโปรแกรมรุ่นนี้ หรือเลขแพตช์ไม่ตรง จึงไม่ใช้");
  return unpacked;
}

}  // namespace

std::optional<std::uint32_t> split_tag(std::string_view text, std::string_view program_version) {
  const auto tag = read_tag(text);
  if (!tag || update::parse_version(program_version) != tag->version) return std::nullopt;
  return tag->number;
}

bool is_patch_tag(std::string_view text) {
  return read_tag(text).has_value();
}

std::uint32_t read_level(std::string_view folder, std::string_view program_version) {
  const auto text = read_text_file(path::join(folder, level_file));
  if (!text || !utf8::is_valid(*text)) return 0;
  return split_tag(*text, program_version).value_or(0);
}

bool is_safe_name(std::string_view name) {
  constexpr std::size_t longest = 399;
  if (name.empty() || name.size() > longest || name.starts_with('/')) return false;
  // Besides the drive and the other separator, what Windows forbids in a name and its shell expands.
  if (name.find_first_of(":\\*?<>|\"") != name.npos) return false;
  for (std::string_view rest = name; !rest.empty();) {
    const char32_t code = utf8::take(rest);
    if (code < 32 || (code >= 127 && code <= 159)) return false;
  }
  return std::ranges::none_of(
      split(name, '/'), [](std::string_view part) { return part.empty() || part == "." || part == ".."; });
}

Result<Unpacked> apply(std::string_view patch_path, std::string_view stage, std::uint32_t expected) {
  remove_folder(stage);
  if (const auto made = create_folders(stage); !made)
    return fail(trf("สร้างโฟลเดอร์ชั่วคราวไม่ได้: {}", made.error().message));
  auto unpacked = unpack(patch_path, stage, expected);
  if (!unpacked) remove_folder(stage);
  return unpacked;
}

}  // namespace zov::patch
