/*
 * Edits the recorded layers of one song in memory. Opening a song probes each layer, and adding or
 * removing one changes doc.stems and probes together, because the two are matched by index. The
 * song file changes only when save_stem_song is called.
 */
#include "core/stem_edit.h"

#include <cmath>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_media/audio.h"

namespace zov::studio {
namespace {

// A layer that fails the probe becomes (0, 0), so the song still opens and later probes keep their
// index.
StemProbe probe_or_nothing(ByteSpan audio) {
  return probe_stem_audio(audio).value_or(StemProbe{});
}

// Counts the stored, still encoded bytes, not the decoded sound.
std::size_t stem_bytes(const song::SongDoc& doc) {
  std::size_t total = 0;
  for (const auto& stem : doc.stems) total += stem.audio.size();
  return total;
}

}  // namespace

Result<StemProbe> probe_stem_audio(ByteSpan audio) {
  auto decoder = media::AudioDecoder::open(audio);
  if (!decoder) {
    if (decoder.error().kind == media::AudioError::Kind::no_audio_track) return fail("ไม่พบเสียงในไฟล์นี้");
    return fail(decoder.error().message);
  }
  const std::uint32_t rate = decoder->sample_rate();
  if (rate == 0) return fail("อ่านอัตราสุ่มตัวอย่าง (sample rate) ไม่ได้");
  double seconds = decoder->duration().value_or(0);
  // Without a stated duration the whole audio is decoded and its frames counted: 441000 frames at
  // 44100 Hz make 10 seconds.
  if (!decoder->duration()) {
    std::size_t frames = 0;
    while (const auto block = decoder->next()) frames += block->frames();
    seconds = static_cast<double>(frames) / rate;
  }
  // Written as a negation so that NaN is refused along with zero and negative lengths.
  if (!(seconds > 0)) return fail("ไฟล์นี้ไม่มีเสียง");
  return StemProbe{seconds, rate};
}

Result<StemSong> open_stem_song(std::string_view path) {
  auto doc = song::SongDoc::read_file(path);
  if (!doc) return fail(doc.error().message);
  StemSong song{.path = std::string(path), .doc = std::move(*doc)};
  for (const auto& stem : song.doc.stems) song.probes.push_back(probe_or_nothing(stem.audio));
  return song;
}

// All checks come before the first change, so a refused file leaves the song as it was.
std::string add_stem_file(StemSong& song, std::string_view audio_path) {
  if (song.doc.stems.size() >= song::max_stems) {
    return fmt::format("เพิ่มได้ไม่เกิน {} ชั้นต่อเพลง", song::max_stems);
  }
  auto audio = read_file(audio_path);
  if (!audio) return fmt::format("อ่านไฟล์เสียงไม่ได้: {}: {}", audio_path, audio.error().message);
  if (stem_bytes(song.doc) + audio->size() > most_stem_bytes) {
    return "เสียงสดรวมกันใหญ่เกิน 300 MB — ใช้ไฟล์ที่เล็กลง (เช่น mp3)";
  }
  const auto probe = probe_stem_audio(*audio);
  if (!probe) return fmt::format("ไฟล์เสียงนี้ใช้ไม่ได้: {}", probe.error().message);

  const auto stem = path::stem(audio_path);
  song.doc.stems.push_back(
      {.info = {.name = stem.empty() ? "เสียงสด" : utf8::lossy(stem)}, .audio = std::move(*audio)});
  // Pads missing probes with (0, 0) or trims extra ones, so that the new probe lands on the new
  // layer's index: with 3 layers now, 2 are kept and the third is added.
  song.probes.resize(song.doc.stems.size() - 1);
  song.probes.push_back(*probe);
  return fmt::format("เพิ่มแล้ว ({}) — ตั้งชื่อ/ช่องที่ใช้แทน แล้วกดบันทึก", clock_text(probe->seconds));
}

// An index out of range is ignored.
void remove_stem(StemSong& song, std::size_t index) {
  if (index >= song.doc.stems.size()) return;
  song.doc.stems.erase(song.doc.stems.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < song.probes.size()) song.probes.erase(song.probes.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string save_stem_song(const StemSong& song, bool backup) {
  if (backup) {
    // Turns song.zov into song.zov.bak. A backup that already exists is kept, so later saves do
    // not replace the earlier copy, and a failed copy stops the save.
    const std::string copy = path::with_extension(song.path, "zov.bak");
    if (!exists(copy)) {
      if (auto copied = copy_file(song.path, copy); !copied) {
        return fmt::format("สำรองไฟล์เดิมไม่ได้ จึงไม่บันทึก: {}", copied.error().message);
      }
    }
  }
  if (auto written = song::write_song(song.doc, song.path); !written) {
    return fmt::format("บันทึกไม่ได้: {}", written.error().message);
  }
  return fmt::format("บันทึกแล้ว — เพลงนี้มีเสียงสด {} ชั้น", song.doc.stems.size());
}

std::string clock_text(double seconds) {
  // Rounding comes before the split, so 59.6 shows as 1:00 and not 0:60. Zero, negative and NaN
  // lengths give 0:00.
  const auto whole = seconds > 0 ? static_cast<std::uint64_t>(std::llround(seconds)) : 0;
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace zov::studio
