/*
 * Builds the texts that describe a song: labelled rows, a one-line summary and the file type.
 * `current_song_rows` extends the rows of `song_info_rows` with values read from the synth, so
 * they are right only for the moment of the call.
 */
#include "search/song_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/app.h"
#include "flow/now_playing.h"
#include "library/song_files.h"
#include "music/note_names.h"
#include "music/time_text.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::player {
namespace {

constexpr std::size_t longest_key_name = 5;
constexpr const char* unknown = "–";

// "Cm" with a shift of 2 gives "Cm → Dm  (+2)". With no shift, or a name that cannot be
// transposed, the stored text stands alone.
std::string shifted_key(const std::optional<std::string>& key, int shift) {
  if (!key) return unknown;
  const auto sounding = shift == 0 ? std::nullopt : transpose_name(*key, shift);
  return sounding ? fmt::format("{} → {}  ({:+})", *key, *sounding, shift) : *key;
}

bool is_key_name(std::string_view key) {
  const std::u32string codes = utf8::decode(key);
  // Length is counted in characters, not bytes. "C#m" passes; "C or D" fails by its spaces and its
  // length of six.
  return !codes.empty() && codes.size() <= longest_key_name && std::ranges::none_of(codes, is_whitespace);
}

}  // namespace

std::vector<SongInfoRow> song_info_rows(const songdb::Song& song, int shift) {
  return {
      {"รหัสเพลง", song.id},
      {"ศิลปิน", song.artist.empty() ? unknown : song.artist},
      {"คีย์", shifted_key(song.key, shift)},
  };
}

std::vector<SongInfoRow> current_song_rows(const App& app) {
  if (!app.playing.current) return {};
  // The transport's key is the shift in use now, so the row follows each key change.
  auto rows = song_info_rows(app.playing.current->song, app.synth.transport.key);
  // When the tempo is not known the row reads "0 BPM".
  rows.push_back({"ความเร็ว", fmt::format("{} BPM", round_to<int>(current_bpm(app).value_or(0)))});
  rows.push_back({"ความยาว", minutes_seconds(std::round(song_length(app.synth)))});
  return rows;
}

std::string song_line(const songdb::Song& song) {
  std::string line = song_display_title(song);
  if (song.key && is_key_name(*song.key)) line += fmt::format("  ({})", *song.key);
  if (!song.artist.empty()) line += fmt::format("  ->  {}", song.artist);
  return line;
}

std::string song_type_text(const songdb::Song& song) {
  const bool is_ncn = std::holds_alternative<songdb::NcnLocation>(song.location);
  std::string_view extension = path::extension(main_path(song.location));
  // A missing or undecodable extension is replaced by the usual one for the kind of location.
  if (extension.empty() || !utf8::is_valid(extension)) extension = is_ncn ? "mid" : "zov";
  return fmt::format("{} .{}", is_ncn ? "NCN" : "ZOV", ascii_upper(extension));
}

std::string dotted(std::string_view first, std::string_view second) {
  return fmt::format("{}{}{}", first, first.empty() || second.empty() ? "" : "  ·  ", second);
}

int speed_percent(double speed) {
  // Truncating would be wrong here: 1.15 * 100 comes out just below 115 in floating point.
  return round_to<int>(speed * 100);
}

}  // namespace zov::player
