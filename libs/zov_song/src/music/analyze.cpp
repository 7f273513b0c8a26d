/*
 * Gathers notes, channel settings and markers from a MIDI file, and turns a document's chord marks
 * into timed spans. The parser feeds events to a collector, which holds each sounding note in a
 * slot for its channel and key until something ends it. Notes are thus stored in the order they
 * end, and are sorted once parsing is done. The chord spans need the same analysis for its tempo
 * clock and length.
 */
#include "zov_song/analyze.h"

#include <algorithm>
#include <bitset>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_base/windows874.h"
#include "zov_ncnparser/midi_events.h"
#include "zov_song/song_doc.h"

namespace zov::song {

namespace {

using ncn::ChannelMessage;
using ncn::MetaType;

constexpr std::size_t key_count = 128;
constexpr std::uint8_t data_bits = 0x7F;

// Ties a controller number to the ChannelInfo field that keeps its value, so noting another
// controller takes one more row in the table.
struct NotedController {
  std::uint8_t number;
  std::optional<std::uint8_t> ChannelInfo::*field;
};

constexpr NotedController noted_controllers[] = {{7, &ChannelInfo::volume},
                                                 {10, &ChannelInfo::pan},
                                                 {91, &ChannelInfo::reverb},
                                                 {93, &ChannelInfo::chorus}};

std::string_view without_padding(std::string_view text) {
  while (text.starts_with('\0')) text.remove_prefix(1);
  while (text.ends_with('\0')) text.remove_suffix(1);
  return trim(text);
}

// UTF-8 when it is valid as such; otherwise the printable ASCII and the Thai of Windows-874.
std::string decode_meta_text(ByteSpan bytes) {
  constexpr std::uint8_t first_thai_byte = 0xA1;
  // UTF-8 is tried first because Windows-874 can give a meaning to nearly any byte, so trying it
  // first would garble valid UTF-8.
  if (utf8::is_valid(text_of(bytes))) return std::string(without_padding(text_of(bytes)));
  std::string text;
  for (const auto byte : bytes) {
    const auto code = windows874::to_unicode(byte);
    // Bytes from 0x7F to 0xA0 are dropped even where the code page has a sign for them; 0xA1 is
    // the first Thai letter, U+0E01.
    if (code && ((byte >= ' ' && byte <= '~') || byte >= first_thai_byte)) utf8::append(text, *code);
  }
  return std::string(trim(text));
}

class Collector : public ncn::MidiListener {
 public:
  explicit Collector(SongAnalysis& found) : found_(found) {}

  bool on_event(const ncn::MidiEvent& event) override {
    if (event.meta) take_meta(event);
    if (!event.is_channel_message()) return true;
    if (event.data.empty()) return false;
    // Must come before the message is taken: it marks the channel as met, and on_track_end closes
    // notes for met channels only.
    name_channel(event.channel());
    take_channel_message(event);
    return true;
  }

  // Notes still sounding end with their track. That leaves the slots empty for the next track,
  // which is why channels not met in this one can be skipped.
  void on_track_end(std::uint32_t last_tick) override {
    for (std::size_t channel = 0; channel < sounding_.size(); ++channel) {
      if (!met_in_track_[channel]) continue;
      for (auto& note : sounding_[channel]) finish(note, last_tick);
    }
    met_in_track_.reset();
    track_name_.clear();
  }

 private:
  void take_meta(const ncn::MidiEvent& event) {
    if (event.meta == MetaType::track_name) track_name_ = decode_meta_text(event.data);
    if (event.meta == MetaType::marker || event.meta == MetaType::cue_point) {
      auto text = decode_meta_text(event.data);
      if (!text.empty()) found_.markers.push_back({event.tick, std::move(text)});
    }
  }

  // Only a name that stands before the channel's first message in the track is the channel's.
  void name_channel(std::uint8_t channel) {
    auto& name = found_.channels[channel].name;
    // With the name "Piano", a message on channel 0, the name "Bass" and a message on channel 1,
    // channel 0 becomes Piano and channel 1 Bass. A name once given is kept through later tracks.
    if (!met_in_track_[channel] && !name && !track_name_.empty()) name = track_name_;
    met_in_track_.set(channel);
  }

  void take_channel_message(const ncn::MidiEvent& event) {
    const auto channel = event.channel();
    // The mask keeps the value below key_count, so it can index the slots. A missing second byte
    // reads as 0, which makes a note-on without velocity end the note.
    const std::uint8_t first = event.data[0] & data_bits;
    const std::uint8_t second = event.data.size() > 1 ? event.data[1] & data_bits : 0;
    auto& info = found_.channels[channel];
    switch (event.message()) {
      case ChannelMessage::note_off: finish(sounding_[channel][first], event.tick); break;
      case ChannelMessage::note_on:
        start({.start = event.tick, .channel = channel, .key = first, .velocity = second});
        break;
      case ChannelMessage::control_change:
        for (const auto& [number, field] : noted_controllers) {
          // The first value in parsing order stays, so later changes during the song are not
          // reflected. The program below follows the same rule.
          if (first == number && !(info.*field)) info.*field = second;
        }
        break;
      case ChannelMessage::program_change:
        if (!info.program) info.program = first;
        break;
      default: break;
    }
  }

  void start(const AnalysisNote& note) {
    auto& slot = sounding_[note.channel][note.key];
    // A key struck again while it sounds ends the earlier note at this tick. That has to happen
    // before the velocity test, since a note-on with velocity 0 is a note-off.
    finish(slot, note.start);
    if (note.velocity == 0) return;
    slot = note;
    ++found_.channels[note.channel].note_count;
  }

  void finish(std::optional<AnalysisNote>& note, std::uint32_t tick) {
    if (!note) return;
    note->end = tick;
    found_.notes.push_back(*note);
    note.reset();
  }

  SongAnalysis& found_;
  std::array<std::array<std::optional<AnalysisNote>, key_count>, SongAnalysis::channel_count> sounding_;
  std::bitset<SongAnalysis::channel_count> met_in_track_;
  std::string track_name_;
};

}  // namespace

std::optional<SongAnalysis> analyze::analyze(ByteSpan midi) {
  SongAnalysis analysis;
  Collector collector(analysis);
  auto timing = ncn::parse_midi(midi, collector);
  if (!timing) return std::nullopt;
  analysis.midi = std::move(*timing);
  // Ordered by start and then by key; notes equal in both keep the order in which they ended.
  // Markers need sorting too, as they may come from several tracks.
  std::ranges::stable_sort(analysis.notes, {},
                           [](const auto& note) { return std::pair(note.start, note.key); });
  std::ranges::stable_sort(analysis.markers, {}, &Marker::tick);
  return analysis;
}

// Gives nothing when there are no chord marks or the MIDI cannot be parsed, but an empty list when
// no mark yields a span.
std::optional<std::vector<ChordSpan>> analyze_song(const SongDoc& doc) {
  if (doc.chords.empty()) return std::nullopt;
  const auto analysis = analyze::analyze(doc.midi);
  if (!analysis) return std::nullopt;

  // The song ends at the analysis' length, which leaves out an event that the track cut short.
  const ncn::TickClock clock(analysis->midi);
  const auto& marks = doc.chords.marks;
  std::vector<ChordSpan> spans;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const auto chord = chordfind::parse_chord(marks[i].name);
    const double start = clock.seconds(marks[i].tick);
    // A mark lasts until the next one, even if the next name cannot be parsed, which then leaves a
    // gap. Marks that share a tick with their successor, or stand at or after the song's end, have
    // no length and are dropped.
    const double end = clock.seconds(i + 1 < marks.size() ? marks[i + 1].tick : analysis->midi.length);
    if (chord && end > start) spans.push_back({start, end, chord->kind, chord->root});
  }
  return spans;
}

}  // namespace zov::song
