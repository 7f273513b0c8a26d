// Every message that changes the engine. Each owns what it carries, built on the sender's thread, and takes
// effect at the start of the next block. One that names a place that does not exist does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "zov_base/lock_free_queue.h"
#include "zov_synth/effects/insert.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/engine/master_eq.h"
#include "zov_synth/engine/midi_message.h"
#include "zov_synth/engine/slot_layout.h"
#include "zov_synth/params.h"

namespace zov::synth {

struct Smf;

namespace cmd {

// The song.

// Leaves the song stopped at its start.
struct LoadSong {
  std::shared_ptr<const Smf> song;
  std::uint32_t serial = 0;  // comes back in `TransportLive` once this load is applied
};
struct Play {};
struct Pause {};
struct Stop {};
struct Seek {
  double seconds = 0;
};
struct SetSpeed {
  double speed = 1;  // 0.1..4
};
// Pauses, and silences every voice at once.
struct CutAllNotes {};

// Sounds from outside the song.

struct LiveMidi {
  MidiMessage message;
};
struct DrumHit {
  float pan = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
};
// Takes the place of a sample with the same id that is still playing.
struct PlaySample {
  SharedClip clip;
  float gain = 1;  // 0..2
  std::int32_t id = 0;
};
struct StopSample {
  static constexpr std::int32_t all = -1;
  std::int32_t id = all;
};
struct Click {
  float gain = 1;  // 0..2
  bool accent = false;
};
struct SetClickRoute {
  ClickRoute route = ClickRoute::mixed;
};
struct SetClickQueue {
  std::shared_ptr<ClickQueue> queue;
};

// Instruments.

struct AddSlot {
  SlotPtr slot;
};
struct RemoveSlot {
  std::size_t index = 0;
};
struct SetSlotLayout {
  SlotLayout layout;
  std::size_t slot = 0;
};
// Pins a preset to a channel, or without one lets the channel follow the song again.
struct SetChannelPreset {
  std::optional<std::size_t> preset;
  std::size_t slot = 0;
  std::uint8_t channel = 0;
};
struct SetProgramMap {
  std::unique_ptr<ProgramMap> map;
  std::size_t slot = 0;
};
struct SetPieceTune {
  PieceValues cents{};
};
struct SetPieceDecay {
  PieceValues seconds{};  // 0 keeps the sound's own
};
struct SetVoiceLimit {
  std::size_t limit = max_voices;  // per slot, at least 8
};
struct SetCheapInterp {
  bool on = false;
};

// The mixer. The engine never builds an insert: a new kind arrives as an object, new values as parameters.

struct SetStrip {
  std::size_t slot = 0;
  std::size_t strip = 0;
  StripParams params;
};
struct SetStripInsert {
  std::size_t slot = 0;
  std::size_t strip = 0;
  std::size_t position = 0;  // the `fx` slots, then the `rig` slots
  std::unique_ptr<Insert> insert;
};
struct SetGroup {
  std::size_t group = 0;
  GroupParams params;
};
struct SetGroupInsert {
  std::size_t group = 0;
  std::size_t position = 0;
  std::unique_ptr<Insert> insert;
};
struct SetFx {
  FxParams fx;
};
struct SetOutputSplit {
  SplitMap map;
};

// The master section.

struct SetMasterGain {
  float gain = 1;  // linear
};
struct SetMasterEq {
  MasterEqValues gains{};  // dB
  MasterEqValues qs{};
  bool on = false;
};
struct SetMasterInsert {
  std::size_t position = 0;
  std::unique_ptr<Insert> insert;
};
struct SetMasterInsertParams {
  std::size_t position = 0;
  InsertParams params;
};
struct SetEnhancerMode {
  std::uint8_t mode = 0;  // 1 or 2; anything else is off
};
struct SetLeveler {
  float target_db = -18;  // -30..-6
  bool on = false;
};
// What an earlier run learnt of the loudness of songs without stems; taken only while there is no other.
struct SetMidiLoudness {
  float reference = 0;
};

// Stems.

// Also resets the settings and inserts of every stem.
struct SetStems {
  SharedStems stems;
};
struct SetStemsOn {
  bool on = false;
};
// The stems are the whole song: no MIDI note plays and the master effects are passed by.
struct SetStemsOnly {
  bool on = false;
};
struct SetStemGain {
  std::size_t stem = 0;
  float gain = 1;  // linear, 0..4
  bool mute = false;
};
struct SetStemPan {
  std::size_t stem = 0;
  float pan = 0;
  bool solo = false;
};
struct SetStemEq {
  EqCurve curve;
  std::size_t stem = 0;
};
struct SetStemBusEq {
  EqCurve curve;
};
struct SetStemFx {
  std::size_t stem = 0;
  StemFx fx;
};
struct SetStemInsert {
  std::size_t stem = 0;
  std::size_t position = 0;  // the `chain` slots, then the `rig` slots
  std::unique_ptr<Insert> insert;
};
struct SetStemInsertParams {
  std::size_t stem = 0;
  std::size_t position = 0;
  InsertParams params;
};
// The tempo and the pitch for which the stem audio was prepared, as ratios from 0.5 to 2.
struct SetStemTempo {
  double ratio = 1;
};
struct SetStemPitch {
  double ratio = 1;
};

using Any =
    std::variant<PlaySample, StopSample, SetMasterEq, Click, SetClickRoute, SetClickQueue, SetOutputSplit,
                 AddSlot, RemoveSlot, SetSlotLayout, LiveMidi, DrumHit, CutAllNotes, SetMasterGain, LoadSong,
                 Play, Pause, Stop, Seek, SetSpeed, SetChannelPreset, SetStrip, SetStripInsert, SetPieceTune,
                 SetPieceDecay, SetVoiceLimit, SetCheapInterp, SetFx, SetProgramMap, SetMasterInsert,
                 SetMasterInsertParams, SetGroup, SetGroupInsert, SetStems, SetStemsOn, SetStemsOnly,
                 SetStemGain, SetStemBusEq, SetStemPan, SetStemEq, SetStemFx, SetMidiLoudness, SetStemInsert,
                 SetStemInsertParams, SetStemTempo, SetStemPitch, SetLeveler, SetEnhancerMode>;

}  // namespace cmd

using EngineCmd = cmd::Any;

// Any thread may send; the engine alone receives.
class CommandQueue {
 public:
  CommandQueue();
  ~CommandQueue();

  // Never waits. False when the queue is full; the command then stays with the caller.
  bool try_push(EngineCmd&& command);
  std::optional<EngineCmd> try_pop();

 private:
  LockFreeQueue<EngineCmd> queue_;
};

}  // namespace zov::synth
