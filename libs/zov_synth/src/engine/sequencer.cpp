/*
 * Keeps the song position and turns it into MIDI messages for the rack and the external output.
 * For each stretch of a block the caller first plays the due events, renders the frames it is
 * told, and then advances the clock by the same number. Transport changes also silence both
 * destinations, so that no note is left hanging. A seek rebuilds the channel settings from the
 * events it skips instead of playing them.
 */
#include "engine/sequencer.h"

#include <utility>

#include "engine/channel_chase.h"
#include "mixer/meters.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr double slowest = 0.1;
constexpr double fastest = 4;

MidiMessage message_of(const SmfEvent& event) {
  return MidiMessage{event.status, event.data1, event.data2}.masked();
}

}  // namespace

std::shared_ptr<const Smf> Sequencer::load(std::shared_ptr<const Smf> song, std::uint32_t serial) {
  // Stopped first, so the new song starts at zero with nothing sounding. The old song is returned,
  // which leaves its release to the caller.
  stop();
  load_serial_ = serial;
  return std::exchange(song_, std::move(song));
}

void Sequencer::play() {
  if (!song_) return;
  // At the end, play starts over. At the first event, channels are reset to leave nothing from
  // before. Later in the song they are kept, as after a pause or a seek, whose chased settings
  // must survive.
  if (position_ >= song_->duration) {
    stop();
  } else if (next_event_ == 0) {
    for (const auto& slot : rack_.slots()) slot->reset_channels();
  }
  playing_ = true;
}

void Sequencer::pause() {
  if (!std::exchange(playing_, false)) return;
  for (const auto& slot : rack_.slots()) slot->release_all();
  midi_out_all_notes_off();
}

void Sequencer::stop() {
  playing_ = false;
  position_ = 0;
  next_event_ = 0;
  for (const auto& slot : rack_.slots()) {
    slot->release_all();
    slot->reset_channels();
  }
  midi_out_all_notes_off();
}

// Unlike stop, this keeps the position and the channel settings.
void Sequencer::cut_all_notes() {
  playing_ = false;
  for (const auto& slot : rack_.slots()) slot->cut_all();
  midi_out_all_notes_off();
}

// Leaves the playing flag alone, so a running song goes on from the new place. The channels are
// reset before the chase, which would otherwise be wiped out.
void Sequencer::seek(double seconds) {
  if (!song_) return;
  for (const auto& slot : rack_.slots()) {
    slot->fade_out();
    slot->reset_channels();
  }
  midi_out_all_notes_off();

  // An event exactly at the target is still to come.
  position_ = bounded(seconds, 0, song_->duration);
  // Needs events sorted by time. With events at 1.5 and 2.0 and a target of 2.0, the first is
  // chased and the second is next to play.
  const auto future = std::ranges::lower_bound(song_->events, position_, {}, &SmfEvent::time);
  next_event_ = static_cast<std::size_t>(future - song_->events.begin());
  chase(std::span(song_->events).first(next_event_));
}

void Sequencer::chase(std::span<const SmfEvent> past) {
  std::array<ChannelChase, midi::channel_count> channels;
  for (const auto& event : past) {
    const auto message = message_of(event);
    // A system reset voids what the channels had gathered. System messages go out at once in song
    // order, while channel settings wait until the whole past has been read.
    if (message.is_system_reset()) channels = {};
    if (message.kind() == midi::system) {
      send(message);
    } else {
      channels[message.channel()].take(message);
    }
  }
  for (std::size_t channel = 0; channel < channels.size(); ++channel) {
    channels[channel].replay(channel, [this](MidiMessage message) { send(message); });
  }
}

void Sequencer::set_speed(double speed) {
  speed_ = bounded(speed, slowest, fastest);
}

void Sequencer::mute_channels(ChannelSet channels) {
  // The exchange stores the new set and yields the old. Going from channels {0, 1} to {1, 2}
  // releases channel 2 alone; unmuting sends nothing.
  const ChannelSet newly_muted = channels & ~std::exchange(muted_, channels);
  for (std::size_t channel = 0; channel < channels.size(); ++channel) {
    if (!newly_muted[channel]) continue;
    for (const auto& slot : rack_.slots()) slot->all_notes_off(channel);
    send_out(MidiMessage::control(channel, midi::cc::all_notes_off, 0));
  }
}

std::size_t Sequencer::play_due_events(std::size_t limit) {
  if (!playing_) return limit;
  const auto& events = song_->events;
  while (next_event_ < events.size() && events[next_event_].time <= position_)
    play_event(events[next_event_++]);

  const bool all_played = next_event_ == events.size();
  if (all_played && position_ >= song_->duration) {
    stop();
    return limit;
  }
  const double next_time = all_played ? song_->duration : events[next_event_].time;
  // Rounded up, so an event never plays early. An event 0.01 s ahead at double speed and 48 kHz is
  // 240 frames away. The lower bound of 1 keeps the caller's loop moving, so the limit must be at
  // least 1 too. After the last event the song's end is the next stop.
  const auto until_next = saturate<std::size_t>(std::ceil((next_time - position_) / speed_ * rate_));
  return std::clamp<std::size_t>(until_next, 1, limit);
}

void Sequencer::advance(std::size_t frames) {
  if (playing_) position_ += static_cast<double>(frames) / rate_ * speed_;
}

void Sequencer::publish() const {
  const auto state = !song_          ? Transport::no_song
                     : playing_      ? Transport::playing
                     : position_ > 0 ? Transport::paused
                                     : Transport::stopped;
  live_.position.store(position_);
  // Stored last and with release order, so that a reader who acquires this state sees a position
  // no older than it.
  live_.transport.store({.state = state, .load_serial = load_serial_}, std::memory_order_release);
}

void Sequencer::play_event(const SmfEvent& event) {
  if (event.is_note_on()) {
    // Only note-ons are held back. Note-offs and controllers still pass, so a channel has its
    // right settings when unmuted.
    if (muted_[event.channel()]) return;
    feed_meter(live_.note_meters[event.channel()], event.data2 / 127.0f, 1);
  }
  send(message_of(event));
}

void Sequencer::send(MidiMessage message) {
  if (live_.synth_on.load()) rack_.apply_midi(message);
  if (message.status != midi::system || live_.sysex_out_on.load()) send_out(message);
}

void Sequencer::send_out(MidiMessage message) {
  if (live_.midi_out_on.load()) live_.midi_out.try_push(MidiMessage(message));
}

void Sequencer::midi_out_all_notes_off() {
  for (std::size_t channel = 0; channel < midi::channel_count; ++channel) {
    // The pedal is lifted first, since a held sustain would keep notes ringing through the
    // all-notes-off.
    send_out(MidiMessage::control(channel, midi::cc::sustain, 0));
    send_out(MidiMessage::control(channel, midi::cc::all_notes_off, 0));
  }
}

}  // namespace zov::synth
