/*
 * Empties the engine's command queue and hands each command to the Applier overload for its type,
 * which passes it on to the sequencer, rack, mixer, master section or stems. Overloads that take a
 * plain reference do so to move an object out of the command; what that object displaces, or the
 * object itself if it finds no place, goes to the release queue. A command that names a slot,
 * group, stem or position that does not exist changes nothing there, but what it carries is still
 * released.
 */
#include <utility>

#include "engine/engine_state.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/commands.h"

namespace zov::synth {
namespace {

constexpr std::size_t fewest_voices = 8;

// Whatever a command carries either stays in the engine or leaves by the release queue. None of it may die
// with the command, on the audio thread.
class Applier {
 public:
  explicit Applier(EngineState& engine) : engine_(engine) {}

  // The song.

  void operator()(cmd::LoadSong& load) {
    release(engine_.sequencer.load(std::move(load.song), load.serial));
    engine_.leveler.restart();
    engine_.master.enhancer().reset_dynamics();
  }
  void operator()(cmd::Stop) {
    engine_.sequencer.stop();
    engine_.leveler.restart();
  }
  void operator()(cmd::Play) { engine_.sequencer.play(); }
  void operator()(cmd::Pause) { engine_.sequencer.pause(); }
  void operator()(cmd::Seek seek) { engine_.sequencer.seek(seek.seconds); }
  void operator()(cmd::SetSpeed set) { engine_.sequencer.set_speed(set.speed); }
  void operator()(cmd::CutAllNotes) { engine_.sequencer.cut_all_notes(); }

  // Sounds from outside the song.

  void operator()(cmd::LiveMidi live) { engine_.rack.apply_midi(live.message); }
  // A drum hit is played as a note-on on the drum channel. The pan is made finite before it is
  // bounded, so NaN becomes the centre and 3 becomes 1.
  void operator()(cmd::DrumHit hit) {
    engine_.rack.apply_midi(MidiMessage::make(midi::note_on, midi::drum_channel, hit.key, hit.velocity),
                            bounded(finite_or(hit.pan, 0), -1, 1));
  }
  void operator()(cmd::PlaySample& play) { engine_.one_shots.play(std::move(play.clip), play.gain, play.id); }
  void operator()(cmd::StopSample stop) {
    // The reserved id has to be tested first, or it would be looked up as the id of a single
    // sample.
    if (stop.id == cmd::StopSample::all) return engine_.one_shots.stop_all();
    engine_.one_shots.stop(stop.id);
  }
  void operator()(cmd::Click click) { engine_.metronome.strike(click.gain, click.accent); }
  void operator()(cmd::SetClickRoute set) { engine_.metronome.set_route(set.route); }
  void operator()(cmd::SetClickQueue& set) {
    // The exchange installs the new queue and yields the old one in a single step, so the old one
    // goes straight to release.
    release(std::exchange(engine_.metronome.queue(), std::move(set.queue)));
  }

  // Instruments.

  void operator()(cmd::AddSlot& add) { release(engine_.rack.add(std::move(add.slot))); }
  void operator()(cmd::RemoveSlot remove) { release(engine_.rack.remove(remove.index)); }
  void operator()(const cmd::SetSlotLayout& set) {
    if (auto* slot = engine_.rack.find(set.slot)) slot->set_layout(set.layout);
  }
  void operator()(const cmd::SetChannelPreset& set) {
    // A channel that is too high is taken as the last one, not ignored.
    const auto channel = std::min<std::size_t>(set.channel, midi::channel_count - 1);
    if (auto* slot = engine_.rack.find(set.slot)) slot->pin_preset(channel, set.preset);
  }
  void operator()(cmd::SetProgramMap& set) {
    // The slot has to read the map before the next line moves it away. The map is released whether
    // or not the slot exists.
    if (auto* slot = engine_.rack.find(set.slot); slot && set.map) slot->set_program_map(*set.map);
    release(std::move(set.map));
  }
  void operator()(const cmd::SetPieceTune& set) {
    engine_.rack.reconfigure([&](VoiceSettings& voices) { voices.piece_tune = set.cents; });
  }
  void operator()(const cmd::SetPieceDecay& set) {
    engine_.rack.reconfigure([&](VoiceSettings& voices) { voices.piece_decay = set.seconds; });
  }
  void operator()(cmd::SetVoiceLimit set) {
    // A limit of 0 becomes 8, and one above max_voices becomes max_voices.
    const auto limit = std::clamp(set.limit, fewest_voices, max_voices);
    engine_.rack.reconfigure([&](VoiceSettings& voices) { voices.voice_limit = limit; });
  }
  void operator()(cmd::SetCheapInterp set) {
    engine_.rack.reconfigure([&](VoiceSettings& voices) { voices.cheap_interp = set.on; });
  }

  // The mixer.

  void operator()(const cmd::SetStrip& set) {
    if (auto* strip = find_strip(set.slot, set.strip)) strip->update(set.params);
  }
  void operator()(cmd::SetStripInsert& set) {
    if (auto* strip = find_strip(set.slot, set.strip)) {
      // A strip places the insert itself and reports whatever leaves through the callback, unlike
      // the other owners, which go through place_insert().
      strip->place(set.position, std::move(set.insert),
                   [this](auto leaving) { release(std::move(leaving)); });
    }
    // Without such a strip the command still holds its insert, and this keeps it from being
    // destroyed here.
    release(std::move(set.insert));
  }
  void operator()(const cmd::SetGroup& set) {
    if (auto* group = engine_.mixer.find_group(set.group)) group->update(set.params);
  }
  void operator()(cmd::SetGroupInsert& set) { place_insert(engine_.mixer.find_group(set.group), set); }
  void operator()(const cmd::SetFx& set) { engine_.mixer.set_fx(set.fx); }
  void operator()(const cmd::SetOutputSplit& set) { engine_.mixer.set_split(set.map); }

  // The master section.

  void operator()(cmd::SetMasterGain set) { engine_.master_gain = finite_or(set.gain, engine_.master_gain); }
  // A gain that is not finite leaves the current one in force.
  void operator()(const cmd::SetMasterEq& set) {
    // Switching off sends default gains in place of the command's own; the Q values are passed on
    // either way.
    engine_.master.set_eq(set.on ? set.gains : MasterEqValues(), set.qs);
  }
  void operator()(cmd::SetMasterInsert& set) { place_insert(&engine_.master, set); }
  void operator()(const cmd::SetMasterInsertParams& set) { tune_insert(&engine_.master, set); }
  void operator()(cmd::SetEnhancerMode set) { engine_.master.enhancer().set_mode(enhancer_mode(set.mode)); }
  void operator()(cmd::SetLeveler set) { engine_.leveler.configure(set.on, set.target_db); }
  void operator()(cmd::SetMidiLoudness set) { engine_.loudness.seed(set.reference); }

  // Stems.

  void operator()(cmd::SetStems& set) {
    // The stems get the release queue itself, so that they can hand over what they no longer need.
    engine_.stems.load(std::move(set.stems), engine_.garbage);
    apply_stem_mutes();
  }
  void operator()(cmd::SetStemsOn set) {
    engine_.stems.set_on(set.on);
    apply_stem_mutes();
  }
  void operator()(cmd::SetStemsOnly set) {
    engine_.stems.set_only(set.on);
    apply_stem_mutes();
  }
  void operator()(cmd::SetStemGain set) {
    if (auto* stem = engine_.stems.find(set.stem)) stem->set_gain(set.gain, set.mute);
    apply_stem_mutes();
  }
  void operator()(cmd::SetStemPan set) {
    if (auto* stem = engine_.stems.find(set.stem)) stem->set_pan(set.pan, set.solo);
  }
  void operator()(const cmd::SetStemEq& set) {
    if (auto* stem = engine_.stems.find(set.stem)) stem->set_eq(set.curve, engine_.rate);
  }
  void operator()(const cmd::SetStemFx& set) {
    if (auto* stem = engine_.stems.find(set.stem)) stem->set_fx(set.fx);
  }
  void operator()(cmd::SetStemInsert& set) { place_insert(engine_.stems.find(set.stem), set); }
  void operator()(const cmd::SetStemInsertParams& set) { tune_insert(engine_.stems.find(set.stem), set); }
  void operator()(const cmd::SetStemBusEq& set) { engine_.stems.set_bus_eq(set.curve); }
  void operator()(cmd::SetStemTempo set) { engine_.stems.set_tempo(set.ratio); }
  void operator()(cmd::SetStemPitch set) { engine_.stems.set_pitch(set.ratio); }

 private:
  // Taking the object by value means that the caller must give it up with a move, and it is then
  // moved on into the queue.
  void release(auto object) { engine_.garbage.release(std::move(object)); }

  // The set of channels that stems replace depends on the loaded stems and their switches, so the
  // handlers that change those call this afterwards, once the new state is in place.
  void apply_stem_mutes() { engine_.sequencer.mute_channels(engine_.stems.replaced_channels()); }

  ChannelStrip* find_strip(std::size_t slot_index, std::size_t strip) {
    Slot* const slot = engine_.rack.find(slot_index);
    // A missing slot and a strip index out of range both give null, which the callers take as
    // nothing to do.
    return slot && strip < strips_per_slot ? &slot->strips()[strip] : nullptr;
  }

  // `owner` is anything with an insert chain, or null.
  static std::unique_ptr<Insert>* find_position(auto* owner, std::size_t position) {
    // Returns the address of the owning pointer, not of the insert, so that a caller can also fill
    // an empty position.
    return owner && position < owner->inserts().size() ? &owner->inserts()[position] : nullptr;
  }
  void place_insert(auto* owner, auto& set) {
    // After the swap the command holds the previous insert; with no such position it still holds
    // the new one. The release below is right for both, and a null insert simply empties the
    // position.
    if (auto* place = find_position(owner, set.position)) std::swap(*place, set.insert);
    release(std::move(set.insert));
  }
  static void tune_insert(auto* owner, const auto& set) {
    // Two checks are needed, since a position can exist and hold no insert.
    if (auto* place = find_position(owner, set.position); place && *place) (*place)->set_params(set.params);
  }

  EngineState& engine_;
};

}  // namespace

// Runs until the queue has nothing left. Each command is visited as a named variable, which lets
// the overloads with a plain reference move its contents out before it is destroyed at the end of
// the pass.
void apply_commands(EngineState& engine) {
  while (auto command = engine.link.commands->try_pop()) std::visit(Applier(engine), *command);
}

}  // namespace zov::synth
