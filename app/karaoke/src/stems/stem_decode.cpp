/*
 * Decodes a song's files into float stems, several at a time, under one budget of samples that
 * they all draw on. Each file goes through decode_samples(), which appends block after block, and
 * then gets its offset and the MIDI channel it replaces. Studio tracks are panned and cleaned
 * after that, while a painted song is instead split into its two channels. Failures travel back as
 * results, running out of memory included. loudness_correction() works afterwards on a finished
 * stem and changes nothing in it.
 */
#include "stems/stem_decode.h"

#include <algorithm>
#include <numeric>

#include "stems/stem_clean.h"
#include "synth/synth_control.h"
#include "zov_base/numeric.h"
#include "zov_base/thread.h"
#include "zov_i18n/tr.h"
#include "zov_media/audio.h"
#include "zov_media/song_budget.h"
#include "zov_synth/dsp/denormals.h"

namespace zov::player {
namespace {

// Limits both the room reserved up front and the length that is really decoded.
constexpr double max_seconds = 1200;
constexpr std::size_t max_decoders = 8;

std::string no_sound() {
  return std::string(tr("ไฟล์นี้ไม่มีเสียง"));
}

std::string reason_for(const media::AudioError& error) {
  switch (error.kind) {
    case media::AudioError::Kind::no_audio_track: return std::string(tr("ในไฟล์ไม่มีแทร็กเสียง"));
    case media::AudioError::Kind::nothing_decoded: return no_sound();
    case media::AudioError::Kind::no_decoder: return "unsupported feature: core (codec):unsupported codec";
    default: return error.message;
  }
}

// A header can claim any length and rate, so both are capped. Audio beyond this merely makes the stem grow.
std::size_t expected_frames(const media::AudioDecoder& decoder) {
  constexpr std::uint32_t highest_likely_rate = 48000;
  // Room for a packet that runs past the stated end. A file that states 180 s at 44100 Hz gets
  // 7,938,000 + 8192 frames. One that states ten hours at 192000 Hz gets no more than 1200 * 48000
  // + 8192, and one without a duration just the 8192.
  constexpr std::size_t last_packet = 8192;
  const double seconds = bounded(decoder.duration().value_or(0), 0, max_seconds);
  return saturate<std::size_t>(seconds * std::min(decoder.sample_rate(), highest_likely_rate)) + last_packet;
}

// Compares the first two channels, sample by sample, and stops at the first difference. An empty
// block counts as alike.
bool channels_alike(const media::AudioBlock& block) {
  if (block.channels < 2) return true;
  for (std::size_t at = 0; at < block.samples.size(); at += block.channels) {
    if (block.samples[at] != block.samples[at + 1]) return false;
  }
  return true;
}

// A stem is mono while its two channels are one, as a silent track's are, and until its first stereo block
// whose channels differ: a file may change between mono and stereo on the way. False when the song has no
// room left for the block.
bool append(synth::Stem& stem, const media::AudioBlock& block, media::SongBudget& budget) {
  const std::size_t frames = block.frames();
  const bool stereo = !stem.right.empty() || !channels_alike(block);
  if (stereo && stem.right.empty()) {
    // The frames so far were equal on both sides, so the right channel starts as a copy of the
    // left. If 1000 mono frames are followed by a block of 500 that differs, room is asked for
    // 1500, 1000 are copied and the loop below adds the rest.
    if (!media::grow_within(budget, stem.right, stem.left.size() + frames)) return false;
    stem.right.assign(stem.left.begin(), stem.left.end());
  }
  if (!media::grow_within(budget, stem.left, frames)) return false;
  if (stereo && !media::grow_within(budget, stem.right, frames)) return false;
  // A mono block in a stereo stem goes to both sides. Of a block with more than two channels, the
  // first two are kept.
  const std::size_t second = block.channels > 1 ? 1 : 0;
  for (std::size_t at = 0; at < block.samples.size(); at += block.channels) {
    stem.left.push_back(block.samples[at]);
    if (stereo) stem.right.push_back(block.samples[at + second]);
  }
  stem.rate = static_cast<float>(block.sample_rate);
  return true;
}

std::string past_budget(const media::SongBudget& budget) {
  return trf("เสียงทุกไฟล์ของเพลงนี้รวมกันเกิน {} ตัวอย่าง ({} ต่อไบต์ของไฟล์) มากกว่าที่เสียงจริงจะมีได้", budget.most(),
             media::song_samples_per_byte);
}

// The catch belongs to the whole function, so a failed allocation in any of the steps becomes this
// file's error and does not escape from the worker.
Result<synth::Stem> decode_samples(ByteSpan file, media::SongBudget& budget) try {
  auto decoder = media::AudioDecoder::open(file);
  if (!decoder) return fail(reason_for(decoder.error()));

  synth::Stem stem;
  // Twenty minutes of silence at the highest rate that a header may name would fill memory from a few
  // kilobytes, so a stem also stops where a file of its size could hold no more real sound.
  const auto most_frames = media::most_frames_of_real_sound(file.size(), media::song_frames_per_byte);
  // If the budget does not grant the estimate, nothing is reserved and decoding still goes on,
  // with append() asking for room block by block.
  if (const auto expected = std::min(expected_frames(*decoder), most_frames); budget.take(expected)) {
    stem.left.reserve(expected);
  }
  while (const auto block = decoder->next()) {
    if (!append(stem, *block, budget)) return fail(past_budget(budget));
    // Both limits are checked after the block is in, so a stem can pass them by up to one block.
    // Unlike a spent budget, reaching them is no failure: what has been decoded is kept.
    if (static_cast<double>(stem.left.size()) > max_seconds * stem.rate) break;
    if (stem.left.size() > most_frames) break;
  }
  if (stem.left.empty() || stem.rate == 0) return fail(no_sound());
  return stem;
} catch (const std::bad_alloc&) {
  return fail(std::make_error_code(std::errc::not_enough_memory));
}

Result<synth::Stem> decode_audio_file(const song::Stem& source, media::SongBudget& budget) {
  auto stem = decode_samples(source.audio, budget);
  if (!stem) return fail("{}: {}", source.info.name, stem.error().message);
  stem->offset = source.info.offset_ms / 1000.0;
  // A channel number out of range is dropped, and the stem then plays without replacing a MIDI
  // part.
  if (source.info.ch && *source.info.ch < channel_count) stem->replaces_channel = source.info.ch;
  return stem;
}

// Turns the far side down and leaves the near side as it is.
void apply_pan(synth::Stem& stem, float pan) {
  if (pan == 0) return;
  if (stem.right.empty()) stem.right = stem.left;
  for (float& sample : pan > 0 ? stem.left : stem.right) sample *= 1 - std::abs(pan);
}

Result<synth::Stem> load_stem(const song::Stem& source, media::SongBudget& budget) {
  auto stem = ZOV_TRY(decode_audio_file(source, budget));
  const auto track = songdb::stem_song_tag_parse(source.info.name);
  if (track) apply_pan(stem, track->pan);
  // Panning a silent mono track leaves two equal channels. Assigning a new vector gives the memory
  // back, which clear() would not, and the empty right side tells clean() that the stem is mono.
  if (stem.right == stem.left) stem.right = std::vector<float>();
  if (track) stemclean::clean(track->role, stem.rate, stem.left, stem.right);
  return stem;
}

// The mean power of each 0.4 s, from every 16th frame.
std::vector<double> block_powers(const synth::Stem& stem) {
  constexpr std::size_t stride = 16;
  // At 44100 Hz this is 17640 / 16 = 1102 points to a block. The minimum of 1 keeps the remainder
  // below from dividing by zero at tiny rates.
  const auto points = std::max<std::size_t>(1, saturate<std::size_t>(stem.rate * 0.4) / stride);
  std::vector<double> powers;
  double sum = 0;
  std::size_t taken = 0;
  for (std::size_t n = 0; n < stem.left.size(); n += stride) {
    const double left = stem.left[n];
    // A mono stem counts as two equal channels, so it measures the same as its stereo twin.
    const double right = n < stem.right.size() ? stem.right[n] : left;
    sum += (left * left + right * right) / 2;
    // Only full blocks are stored. The tail is dropped, and a stem shorter than one block gives an
    // empty list.
    if (++taken % points == 0) powers.push_back(std::exchange(sum, 0) / static_cast<double>(points));
  }
  return powers;
}

}  // namespace

Result<synth::StemSet> load_stems(std::span<const song::Stem> stems) {
  std::size_t file_bytes = 0;
  for (const auto& stem : stems) file_bytes += stem.audio.size();
  auto budget = media::SongBudget::of_files(file_bytes);
  return load_stems(stems, budget);
}

Result<synth::StemSet> load_stems(std::span<const song::Stem> stems, media::SongBudget& budget) {
  std::vector<Result<synth::Stem>> results(stems.size());
  // Four processors give three decoders, and sixteen give eight.
  const auto decoders = std::clamp<std::size_t>(processor_count() - 1, 1, max_decoders);
  parallel_for(stems.size(), decoders, [&](std::size_t i) {
    // The setting belongs to a thread, so it has to be made on the worker and not by the caller.
    synth::flush_denormals_to_zero();  // the filters would crawl through a track's long silences
    // Each call writes its own slot, so the stems keep the order of the files, whichever ends
    // first. The budget, however, is shared by the calls that run at the same time.
    results[i] = load_stem(stems[i], budget);
  });

  synth::StemSet loaded;
  // All files have been tried by now, and the first failure in file order is the one reported.
  for (auto& result : results) loaded.push_back(ZOV_TRY(std::move(result)));
  return loaded;
}

Result<synth::StemSet> load_painted_audio(const song::Stem& stem, songdb::AudioSongTag tag) {
  auto budget = media::SongBudget::of_files(stem.audio.size());
  auto whole = ZOV_TRY(decode_audio_file(stem, budget));
  // This is the whole song, so it stands in for no single MIDI channel, whatever the file's record
  // says.
  whole.replaces_channel.reset();
  synth::StemSet stems;
  if (tag.layout == song::ChannelLayout::stereo) {
    stems.push_back(std::move(whole));
    return stems;
  }
  // From here the left channel is the music and the right one the vocal, once a swapped file has
  // been turned round. A mono file gives the same sound to both stems.
  if (whole.right.empty()) whole.right = whole.left;
  if (tag.swap) std::swap(whole.left, whole.right);
  stems.push_back({.left = std::move(whole.left), .rate = whole.rate});
  stems.push_back({.left = std::move(whole.right), .rate = whole.rate});
  return stems;
}

// Averages the power of the blocks that lie within 25 dB of the loudest and above a fixed floor. A
// mean of 0.001 is -30 dB, so the answer is +9. A silent stem, or one too short for a single
// block, gets 0.
float loudness_correction(const synth::Stem& stem) {
  constexpr double silent_power = 1e-9;
  constexpr double pause_below_peak = 0.0031622776;  // 25 dB
  constexpr double faintest_power = 1e-5;
  constexpr double target_db = -21;
  constexpr double limit_db = 12;

  auto powers = block_powers(stem);
  const double peak = powers.empty() ? 0 : std::ranges::max(powers);
  if (peak <= silent_power) return 0;
  const double gate = std::max(peak * pause_below_peak, faintest_power);
  std::erase_if(powers, [&](double power) { return power < gate; });
  // Here even the loudest block is under the floor of 1e-5: there is sound, but so faint that it
  // gets the full 12 dB.
  if (powers.empty()) return limit_db;
  const double mean = std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
  return static_cast<float>(bounded(target_db - 10 * std::log10(mean), -limit_db, limit_db));
}

}  // namespace zov::player
