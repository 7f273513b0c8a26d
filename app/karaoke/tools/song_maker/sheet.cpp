/*
 * Reads a sheet line by line, letting the first word decide what a line means: a part, a voicing,
 * a setting, a detail of the song, words, or else a row of the current system. Blank lines
 * separate systems. Helpers report what is wrong, and read_sheet adds the number of the line.
 * Whether a row names a real part or chord is not checked until the sheet is performed.
 */
#include "sheet.h"

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::song_maker {
namespace {

// A new number needs a field in the struct and an entry here; its word can then no longer name a
// row.
const std::map<std::string_view, int Sheet::*> sheet_numbers = {
    {"tempo", &Sheet::tempo}, {"beats", &Sheet::beats}, {"swing", &Sheet::swing}};

const std::map<std::string_view, int Part::*> part_numbers = {
    {"channel", &Part::channel}, {"program", &Part::program}, {"volume", &Part::volume},
    {"pan", &Part::pan},         {"reverb", &Part::reverb},   {"velocity", &Part::velocity},
    {"gate", &Part::gate},       {"shift", &Part::shift},     {"strum", &Part::strum},
    {"note", &Part::note}};

// The first word, and all that follows it.
std::pair<std::string_view, std::string_view> split_off_word(std::string_view text) {
  // Without a space, find gives npos, so the word is the whole text and the rest is empty.
  const auto word = text.substr(0, text.find(' '));
  return {word, trim(text.substr(word.size()))};
}

Result<int> read_number(std::string_view text) {
  if (const auto number = parse_number<int>(text)) return *number;
  return fail("\"{}\" is not a number", text);
}

Result<> read_part(Sheet& sheet, std::string_view text) {
  const auto [name, settings] = split_off_word(text);
  // Creates the part with its defaults, or reopens it: a second line for the same part changes
  // only the settings it names.
  auto& part = sheet.parts[name];
  for (const auto setting : split_whitespace(settings)) {
    const auto sides = split(setting, '=');
    const auto known = part_numbers.find(sides.front());
    if (known == part_numbers.end()) return fail("a part has no \"{}\"", sides.front());
    // A setting without "=" has one side, so its own name is read as the number and refused.
    part.*known->second = ZOV_TRY(read_number(sides.back()));
  }
  return {};
}

Result<> read_voicing(Sheet& sheet, std::string_view text) {
  const auto [chord, notes] = split_off_word(text);
  // The order of the notes matters, as rows pick them by place. A second line for the same chord
  // adds to the first.
  for (const auto note : split_whitespace(notes)) sheet.voicings[chord].push_back(ZOV_TRY(note_number(note)));
  return {};
}

Row read_row(std::size_t line, std::string_view name, std::string_view text) {
  Row row{.line = line, .name = name};
  for (const auto bar : split(text, '|')) {
    // Copies the bar already stored, so several "%" in a row all repeat the same one.
    row.bars.push_back(trim(bar) == "%" && !row.bars.empty() ? row.bars.back() : trim(bar));
  }
  return row;
}

Result<> read_line(Sheet& sheet, std::size_t line, std::string_view text) {
  const auto [word, rest] = split_off_word(text);
  if (word == "part") return read_part(sheet, rest);
  if (word == "voicing") return read_voicing(sheet, rest);

  if (sheet_numbers.contains(word)) {
    sheet.*sheet_numbers.at(word) = ZOV_TRY(read_number(rest));
  } else if (word == "id") {
    sheet.meta.id = rest;
  } else if (word == "title") {
    sheet.meta.title = rest;
  } else if (word == "artist") {
    sheet.meta.artist = rest;
  } else if (word == "key") {
    sheet.meta.key = rest;
  } else if (word == "words") {
    sheet.systems.back().words.push_back(rest);
  } else {
    // back() is valid because read_sheet starts with one empty system.
    sheet.systems.back().rows.push_back(read_row(line, word, rest));
  }
  return {};
}

}  // namespace

Result<Sheet> read_sheet(std::string_view text) {
  Sheet sheet{.systems = {{}}};
  std::size_t number = 0;
  for (const auto line : split_lines(text)) {
    ++number;
    // Tested before trimming, so only a "#" in the first column makes a comment, and such a line
    // does not end a system.
    if (line.starts_with('#')) continue;
    if (is_blank(line)) {
      sheet.systems.emplace_back();
    } else if (const auto read = read_line(sheet, number, trim(line)); !read) {
      return fail("line {}: {}", number, read.error().message);
    }
  }
  // Checked last because settings may stand on any line. The performance divides by the tempo.
  if (sheet.tempo <= 0 || sheet.beats <= 0) return fail("a sheet needs its tempo and its beats");
  return sheet;
}

Result<int> note_number(std::string_view name) {
  // A letter's place is its distance from C in semitones, with dots for the black keys: F is at 5.
  constexpr std::string_view scale = "C.D.EF.G.A.B";
  if (name.size() < 2 || !is_ascii_letter(name.front()) || !contains(scale, name.substr(0, 1))) {
    return fail("\"{}\" is not a note", name);
  }
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const int octave = ZOV_TRY(read_number(name.substr(accidental == 0 ? 1 : 2)));
  // "Bb2" gives 12 * 3 + 11 - 1 = 46.
  return 12 * (octave + 1) + static_cast<int>(scale.find(name.front())) + accidental;
}

}  // namespace zov::song_maker
