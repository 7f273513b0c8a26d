// The ways in which lyric writers mark who sings a line: "(ญ) ...", "male: ..." and "2.ช.ญ. ...".
#include <algorithm>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_song/timeline.h"

namespace zov::song::timeline {

namespace {

using enum SingerPart;
using Text = std::u32string_view;

constexpr std::pair<std::string_view, SingerPart> tag_words[] = {
    {"1", singer1},  {"m", singer1},    {"male", singer1},   {"ช", singer1},       {"ชาย", singer1},
    {"2", singer2},  {"f", singer2},    {"female", singer2}, {"ญ", singer2},       {"หญิง", singer2},
    {"3", singer3},  {"h", together},   {"bg", together},    {"all", together},    {"chorus", together},
    {"ร", together}, {"ร่วม", together}, {"ร่วมกัน", together}, {"ประสาน", together}, {"ท่อนประสาน", together},
};

constexpr std::size_t longest_tag = 12;  // characters
// Brackets pair up by position with the closing ones below, so both strings must keep the same
// order.
constexpr Text opening_brackets = U"(<[【";
constexpr Text closing_brackets = U")>]】";
constexpr Text colons = U":：";
constexpr Text digits = U"0123456789";

Text skip(Text text, Text characters) {
  // find_first_not_of gives npos when the whole text is skipped, and substr would throw on that;
  // the minimum makes the result empty instead.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// The part that the text names in front of the first of `ends`.
std::optional<SingerPart> tag_before(Text text, Text ends) {
  const auto end = text.find_first_of(ends);
  if (end == Text::npos) return std::nullopt;
  return parse_part_tag(utf8::encode(text.substr(0, end)));
}

// "2.ช.ญ." becomes "ช.ญ.", but digits without a full stop behind them stay, since they may belong
// to the lyrics.
Text without_list_number(Text text) {
  text = skip(text, U".…");
  const auto after_digits = skip(text, digits);
  return after_digits.starts_with(U'.') ? after_digits.substr(1) : text;
}

// Takes one mark such as "ช1." off the front. "ร." is no mark: it begins ranks such as "ร.ต.".
std::optional<SingerPart> take_singer_letter(Text& text) {
  // An empty text also fails here, so front() below has a character to read.
  if (text.find_first_of(U"ชญร") != 0) return std::nullopt;
  const auto part = parse_part_tag(utf8::encode(text.front()));
  const auto rest = skip(text.substr(1), digits);
  if (rest.find_first_of(part == together ? U"):：" : U"):：.") != 0) return std::nullopt;
  text = rest.substr(1);
  return part;
}

// Marks are taken one after another until none is left. "ช.ญ." names two different singers and
// gives together, while "ช.ช." stays with singer1; once the result is together, a further singer
// does not change it.
std::optional<SingerPart> part_of_singer_letters(Text text) {
  text = without_list_number(text);
  std::optional<SingerPart> found;
  while (const auto part = take_singer_letter(text)) found = !found || found == part ? *part : together;
  return found;
}

std::optional<SingerPart> tagged_part(Text text) {
  if (text.empty()) return std::nullopt;
  if (const auto bracket = opening_brackets.find(text.front()); bracket != Text::npos) {
    // One character more than the longest tag is allowed, to leave room for the closing bracket. A
    // line that opens with a bracket is decided here, even when the bracket holds no known tag.
    return tag_before(text.substr(1, longest_tag + 1), closing_brackets.substr(bracket, 1));
  }
  // The words in front of the colon must be a known tag, so an ordinary colon in the lyrics falls
  // through to the singer letters.
  if (const auto part = tag_before(text.substr(0, longest_tag), colons)) return part;
  return part_of_singer_letters(text);
}

bool is_parenthesised(Text text) {
  const auto is_between = [&](char32_t open, char32_t close) {
    return text.front() == open && text.back() == close;
  };
  // The size is tested first, which keeps front() and back() off an empty text and leaves out a
  // bare "()".
  return text.size() > 2 && (is_between(U'(', U')') || is_between(U'（', U'）'));
}

}  // namespace

// The whole word has to match after trimming and lowering: " Male " is singer1, but "males" is
// nothing.
std::optional<SingerPart> parse_part_tag(std::string_view word) {
  const auto wanted = to_lower(trim(word));
  for (const auto& [tag, part] : tag_words) {
    if (tag == wanted) return part;
  }
  return std::nullopt;
}

SingerPart part_of_line(std::string_view text) {
  const auto characters = utf8::decode(trim(text));
  // A tag wins over the parentheses: "(ญ)" belongs to singer2, "(la la)" is sung together, and an
  // untagged line without parentheses goes to singer1.
  return tagged_part(characters).value_or(is_parenthesised(characters) ? together : singer1);
}

}  // namespace zov::song::timeline
