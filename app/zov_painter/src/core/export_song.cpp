/*
 * Builds the exported song file from a painting, its details and the decoded audio. export_song
 * gathers everything into one song value, and export_lines decides which lines go in and when each
 * ends. The name comes from the details unless a target path is given. Nothing is written until at
 * least one line is complete and the bytes have been built, and each failure comes back as a
 * status with its detail instead of an exception from here.
 */
#include "core/export_song.h"

#include <algorithm>

#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_song/painted_song.h"

namespace zov::painter {
namespace {

constexpr std::uint32_t line_tail = 4000;       // ms after the last piece of a line with a next one
constexpr std::uint32_t last_line_tail = 1500;  // ms after the last piece of the last line
constexpr int language_factor = 3;

constexpr std::string_view failed = "ส่งออกไม่สำเร็จ";

std::optional<std::string> trimmed_or_none(std::string_view text) {
  const auto kept = trim(text);
  return kept.empty() ? std::nullopt : std::optional<std::string>(kept);
}

bool is_reserved(char32_t code) {
  return std::u32string_view(U"\\/:*?\"<>|").find(code) != std::u32string_view::npos || code < 0x20 ||
         (code >= 0x7F && code <= 0x9F);
}

}  // namespace

// The times form one flat list over all lines, so `first` is the index of the current line's first
// piece. Every line needs at least one piece, which prepare_lines ensures by leaving out empty
// ones.
song::Lyrics export_lines(const Painting& painting, std::uint32_t duration_ms) {
  const auto& times = painting.piece_times;
  song::Lyrics lyrics;
  std::size_t first = 0;
  for (std::size_t index = 0; index < painting.lines.size(); ++index) {
    const auto& pieces = painting.lines[index];
    const std::size_t n = pieces.size();
    // With lines of 3 and 4 pieces and 5 times, only the first line is exported.
    if (first + n > times.size()) break;
    const std::uint32_t last = times[first + n - 1];
    const std::optional<std::uint32_t> next =
        first + n < times.size() ? std::optional(times[first + n]) : std::nullopt;
    const LineEnd given = index < painting.line_ends.size() ? painting.line_ends[index] : LineEnd{};

    std::uint32_t end = 0;
    if (given.set) {
      // The upper bound is raised to `last` because std::clamp needs its low bound not above its
      // high one.
      end = next ? std::clamp(given.time, last, std::max(last, *next)) : given.time;
    } else if (next) {
      // A last piece at 10000 ends its line at 14000, or at 12000 if the next line starts there.
      // The inner min keeps the sum from wrapping near the top of 32 bits.
      end = std::clamp(last + std::min(line_tail, UINT32_MAX - last), last, std::max(last, *next));
    } else {
      // In a song of 180000 ms, a last piece at 178000 gives 179500 and one at 179000 gives
      // 180000.
      end = std::min(std::max(duration_ms, last), last + std::min(last_line_tail, UINT32_MAX - last));
    }
    song::Line line{.end = std::max(end, last)};
    for (std::size_t i = 0; i < n; ++i) line.segments.push_back({times[first + i], pieces[i]});
    lyrics.lines.push_back(std::move(line));
    first += n;
  }
  return lyrics;
}

std::string_view lyric_language(std::string_view lyrics) {
  long thai = 0;
  long lao = 0;
  long latin = 0;
  for (const char32_t code : utf8::decode(lyrics)) {
    if (code >= 0x0E00 && code <= 0x0E7F) ++thai;
    if (code >= 0x0E80 && code <= 0x0EFF) ++lao;
    if ((code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z')) ++latin;
  }
  // Thai or Lao wins unless Latin letters are more than three times as many: 10 Thai letters with
  // 30 Latin ones give "th", with 31 "en". Text without letters falls through to "en".
  if (lao > thai && language_factor * lao >= latin) return "lo";
  if (thai > 0 && language_factor * thai >= latin) return "th";
  return "en";
}

std::string clean_file_name(std::string_view name) {
  std::string cleaned;
  for (const char32_t code : utf8::decode(name)) utf8::append(cleaned, is_reserved(code) ? U'_' : code);
  return cleaned;
}

// Takes the first of code, title and audio name that is not blank. "A/B." becomes "A_B.zovm", and
// a name of dots alone becomes "song.zovm".
std::string export_file_name(const SongDetails& details, std::string_view audio_name) {
  std::string_view chosen = "songpaint";
  for (const std::string_view candidate :
       {std::string_view(details.code), std::string_view(details.title), audio_name}) {
    if (!is_blank(candidate)) {
      chosen = candidate;
      break;
    }
  }
  std::string name(trim(clean_file_name(trim(chosen))));
  while (name.ends_with('.')) name.pop_back();
  if (name.empty()) name = "song";
  return fmt::format("{}.{}", name, "zovm");
}

Exported export_song(const Painting& painting, const SongDetails& details, const DecodedSong& audio,
                     const std::optional<std::string>& target, std::string_view folder) {
  const std::uint32_t duration_ms = audio.duration_ms();
  const song::PaintedSong song{
      .meta = {.title = std::string(trim(details.title)),
               .artist = std::string(trim(details.artist)),
               .key = trimmed_or_none(details.key),
               .id = trimmed_or_none(details.code),
               .duration =
                   static_cast<double>(audio.frames()) / std::max<std::uint32_t>(audio.sample_rate, 1),
               .channels = details.channels,
               .swap_lr = details.swap_lr,
               .language = std::string(lyric_language(painting.lyrics_text)),
               .maker = std::string(maker)},
      .audio = audio.file_bytes,
      .lyrics = export_lines(painting, duration_ms),
  };
  if (song.lyrics.lines.empty()) return {.status = "ยังไม่มีบรรทัดที่ปาดครบ", .is_error = true};

  // A given target is used exactly as it stands; only names made here are cleaned.
  const auto path = target ? *target : path::join(folder, export_file_name(details, audio.name));
  const auto bytes = song::build_painted_song(song);
  if (!bytes) return {.status = failed, .detail = bytes.error().message, .is_error = true};
  if (auto written = song::write_painted_song_file(path, *bytes); !written) {
    return {.status = failed, .detail = written.error().message, .is_error = true};
  }
  return {.status = "ส่งออกสำเร็จ", .detail = path, .written = path};
}

}  // namespace zov::painter
