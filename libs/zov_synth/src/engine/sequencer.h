// The song clock. It plays the song's events to the slots and to the external MIDI output.
#pragma once

#include <memory>

#include "engine/slot_rack.h"
#include "zov_synth/midi/smf.h"

namespace zov::synth {

class Sequencer {
 public:
  Sequencer(SlotRack& rack, EngineLive& live, float rate) : rack_(rack), live_(live), rate_(rate) {}

  bool playing() const { return playing_; }
  double position() const { return position_; }
  // Song time per output frame.
  double seconds_per_frame() const { return speed_ / rate_; }

  // Gives back the song before.
  [[nodiscard]] std::shared_ptr<const Smf> load(std::shared_ptr<const Smf> song, std::uint32_t serial);
  void play();
  void pause();
  void stop();
  void cut_all_notes();
  // Goes on from there as if the song had been played up to it.
  void seek(double seconds);
  void set_speed(double speed);
  // No note starts on these channels, and those that sound are released.
  void mute_channels(ChannelSet channels);

  // Plays the events that are due, and tells how many frames, up to `limit`, may pass before the next.
  std::size_t play_due_events(std::size_t limit);
  void advance(std::size_t frames);
  void publish() const;

 private:
  void play_event(const SmfEvent& event);
  void chase(std::span<const SmfEvent> past);
  void send(MidiMessage message);
  void send_out(MidiMessage message);
  void midi_out_all_notes_off();

  SlotRack& rack_;
  EngineLive& live_;
  float rate_;

  std::shared_ptr<const Smf> song_;
  std::uint32_t load_serial_ = 0;
  bool playing_ = false;  // only ever with a song
  double position_ = 0;   // seconds of song time, at the next frame to render
  std::size_t next_event_ = 0;
  double speed_ = 1;
  ChannelSet muted_;
};

}  // namespace zov::synth
