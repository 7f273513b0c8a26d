/*
 * Turns the bytes of a theme file into a MyTheme, or into the message for the first check that
 * fails. read_theme_file parses the JSON, then checks the marker, name, picture and colours in
 * that order. Name, picture and colours are strict and refuse the whole file, while an odd dim or
 * fx falls back to a default. Nothing is written here and no settings are touched.
 */
#include "skin/theme_file.h"

#include <array>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_json/value.h"

namespace zov::player::skin {
namespace {

constexpr std::size_t longest_name = 40;  // characters
constexpr float default_dim = 0.25f;
constexpr float darkest_dim = 0.9f;

std::string_view without_marks(std::string_view text) {
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// Only the unsigned number 1 passes; the text "1" or true does not.
bool is_marker(const json::Value& value) {
  const auto* number = value.get<json::Number>();
  return number && std::holds_alternative<std::uint64_t>(*number) && std::get<std::uint64_t>(*number) == 1;
}

bool is_name_control(char32_t code) {
  return code <= 0x1F || (code >= 0x7F && code <= 0x9F);
}

// Walks the text one character at a time, so the cut at 40 never splits a character. Control
// characters are dropped and not counted, while invalid bytes are kept and counted. Trimming comes
// last, so leading spaces use up part of the 40. Anything but a string gives an empty name, which
// read_theme_file refuses.
std::string theme_name(const json::Value& value) {
  const auto* text = value.get<std::string>();
  if (!text) return {};
  std::string kept;
  std::size_t characters = 0;
  std::string_view rest = *text;
  while (!rest.empty() && characters < longest_name) {
    const auto first = utf8::decode_first(rest);
    if (!first.valid || !is_name_control(first.code)) {
      kept.append(rest.substr(0, first.length));
      ++characters;
    }
    rest.remove_prefix(first.length);
  }
  return std::string(zov::trim(kept));
}

float theme_dim(const json::Value& value) {
  const auto number = value.number();
  if (!number) return default_dim;
  // Written as a negation so that NaN also ends up as 0. Otherwise 0.95 is cut to 0.9, and a
  // missing number gives 0.25.
  if (!(*number > 0)) return 0;
  return *number > darkest_dim ? darkest_dim : static_cast<float>(*number);
}

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<config::Rgb> hex_colour(std::string_view text) {
  text = zov::trim(text);
  while (text.starts_with('#')) text.remove_prefix(1);
  // Exactly six digits must be left: "##FF8000" gives 255, 128, 0, while "#fff" is refused.
  if (text.size() != 6) return std::nullopt;
  config::Rgb rgb{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const auto high = hex_digit(text[2 * channel]);
    const auto low = hex_digit(text[2 * channel + 1]);
    if (!high || !low) return std::nullopt;
    rgb[channel] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return rgb;
}

// Each character's six bits; skipped ones and those that fail the decoding are marked.
constexpr std::uint8_t skipped = 0x40;
// Both marks lie above the six value bits, whose largest value is 63, so a mark cannot be mistaken
// for a value.
constexpr std::uint8_t refused = 0x80;

constexpr std::array<std::uint8_t, 256> base64_table() {
  std::array<std::uint8_t, 256> table{};
  table.fill(refused);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'A');
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'a' + 26);
  for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<std::uint8_t>(c - '0' + 52);
  table['+'] = table['-'] = 62;
  table['/'] = table['_'] = 63;
  for (const char c : {'\t', '\n', '\r', ' ', '='}) table[static_cast<unsigned char>(c)] = skipped;
  return table;
}

tl::unexpected<Error> refuse(std::string_view thai) {
  return fail(std::string(tr(thai)));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  static constexpr auto table = base64_table();
  // Room for the most that can come out: seven characters reserve 6 bytes and yield 5. The vector
  // is cut to the real size at the end.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t size = 0;
  std::uint32_t bits = 0;
  int pending = 0;
  for (const char c : text) {
    const std::uint8_t value = table[static_cast<unsigned char>(c)];
    if (value & (skipped | refused)) {
      if (value & refused) return std::nullopt;
      continue;
    }
    // Bits gather at the low end, and a byte is taken once eight are waiting. Values 19 and 22
    // make 1238 with 12 bits pending; shifted right by 4 that is byte 77, and 4 bits stay for the
    // next. Older bits fall off the top or are cut by the cast.
    bits = (bits << 6) | value;
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      bytes[size++] = static_cast<std::uint8_t>(bits >> pending);
    }
  }
  bytes.resize(size);
  return bytes;
}

std::optional<std::string_view> picture_kind(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 3> jpeg = {0xFF, 0xD8, 0xFF};
  constexpr std::array<std::uint8_t, 4> png = {0x89, 0x50, 0x4E, 0x47};
  // The size is checked first, because std::equal reads as many bytes as the signature has.
  if (bytes.size() >= jpeg.size() && std::equal(jpeg.begin(), jpeg.end(), bytes.begin())) return "jpg";
  if (bytes.size() >= png.size() && std::equal(png.begin(), png.end(), bytes.begin())) return "png";
  return std::nullopt;
}

Result<config::Rgb> read_theme_color(const json::Value& theme, std::string_view key) {
  const auto* text = theme[key].get<std::string>();
  if (const auto rgb = text ? hex_colour(*text) : std::nullopt) return *rgb;
  return fail(trf("สีในไฟล์ธีมไม่ถูกต้อง ({})", key));
}

Result<config::MyTheme> read_theme_file(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Leading byte order marks are taken off before the parser sees the text.
  const auto parsed = json::read<json::Value>(without_marks(text));
  if (!parsed) return refuse("ไฟล์ธีมอ่านไม่ได้");
  const json::Value& theme = *parsed;
  if (!theme.get<json::Value::Object>() || !is_marker(theme["zovtheme"])) {
    return refuse("ไฟล์นี้ไม่ใช่ไฟล์ธีมของโปรแกรม");
  }

  config::MyTheme out;
  out.name = theme_name(theme["name"]);
  if (out.name.empty()) return refuse("ไฟล์ธีมไม่มีชื่อ");
  out.dim = theme_dim(theme["dim"]);

  // A missing, blank or non-text picture means a theme without one; only a picture that is given
  // and unusable refuses the file.
  if (const auto* picture = theme["background"].get<std::string>(); picture && !zov::is_blank(*picture)) {
    auto decoded = decode_base64(*picture);
    if (!decoded) return refuse("ภาพพื้นหลังในไฟล์ธีมอ่านไม่ได้");
    // The limit is on the decoded bytes. The kind check is also what lets store_picture use
    // picture_kind without testing its result.
    if (decoded->size() > largest_theme_picture || !picture_kind(*decoded)) {
      return refuse("ภาพพื้นหลังในไฟล์ธีมต้องเป็น JPG หรือ PNG ขนาดไม่เกิน 8 MB");
    }
    out.picture = std::move(*decoded);
  }
  if (const auto* fx = theme["fx"].get<std::string>(); fx && zov::trim(*fx) == "parade") out.fx = "parade";

  out.colours.base = ZOV_TRY(read_theme_color(theme, "base"));
  out.colours.text = ZOV_TRY(read_theme_color(theme, "text"));
  out.colours.accent = ZOV_TRY(read_theme_color(theme, "accent"));
  return out;
}

}  // namespace zov::player::skin
