/*
 * Turns the player's transport operations into engine commands and updates the UI's mirror in the
 * same call. A song goes out with a new serial, and what the engine reports counts only once it
 * carries that serial; until then `sought` stands in for the position. Play state is the user's
 * wish, which a hold can keep from the engine for a while. The end of a song is found by watching
 * the engine go from playing to stopped.
 */
#include "synth/transport.h"

#include "config/settings.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/slots.h"
#include "synth/stem_mixer.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/feel/human_feel.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

// Nothing while the engine has yet to take the latest song, and still tells of the one before.
std::optional<synth::Transport> engine_transport(const SynthControl& synth) {
  // Serial and state are read in one load, so that both belong to the same song.
  const auto transport = synth.live.transport.load();
  if (transport.load_serial != synth.engine->load_serial) return std::nullopt;
  return transport.state;
}

void send_song(SynthControl& synth) {
  send(synth, cmd::LoadSong{synth.transport.song_human ? synth.transport.song_human : synth.transport.song,
                            ++synth.engine->load_serial});
  send(synth, cmd::SetSpeed{synth.transport.speed});
  // Until the engine reports the new serial, `song_position` answers with this.
  synth.engine->sought = 0;
  synth.transport.end_seen = false;
}

}  // namespace

SharedSong humanized(const synth::Smf& song, const HumanAmounts& amounts) {
  auto played = synth::human::humanize(song, amounts);
  return played ? std::make_shared<const synth::Smf>(std::move(*played)) : nullptr;
}

HumanAmounts human_amounts(const config::Settings& settings) {
  // A setting of 50 gives 0.5, and one of 120 is held at 1.
  const auto share = [](std::uint8_t percent) { return std::min<float>(percent, 100) / 100; };
  // Percussion has no setting of its own, and goes with the drums.
  return {share(settings.feel.guitar), share(settings.feel.bass),    share(settings.feel.keys),
          share(settings.feel.drums),  share(settings.feel.strings), share(settings.feel.winds),
          share(settings.feel.synth),  share(settings.feel.drums)};
}

void set_song(SynthControl& synth, SharedSong song, SharedSong human) {
  synth.transport.song = std::move(song);
  synth.transport.song_human = std::move(human);
  synth.transport.play_state = PlayState::stopped;
  synth.transport.holds.reset();
  send_song(synth);
}

// The seek has to follow `send_song`, which sets `sought` back to 0, and `Play` comes last. A
// paused or stopped song is loaded and placed, but not started.
void resend_song(SynthControl& synth, double seconds) {
  if (!synth.transport.song) return;
  send_song(synth);
  seek(synth, seconds);
  if (synth.transport.play_state == PlayState::playing) play(synth);
}

void play(SynthControl& synth) {
  if (!synth.transport.song) return;
  if (!is_held(synth)) send(synth, cmd::Play{});
  synth.transport.play_state = PlayState::playing;
  synth.transport.end_seen = false;
}

void hold(SynthControl& synth, Hold what) {
  synth.transport.holds.set(static_cast<std::size_t>(what));
}

void release_hold(SynthControl& synth, Hold what) {
  auto& holds = synth.transport.holds;
  const auto bit = static_cast<std::size_t>(what);
  // Releasing a hold that was not set must not send a second `Play`.
  if (!holds.test(bit)) return;
  holds.reset(bit);
  if (!is_held(synth) && synth.transport.play_state == PlayState::playing) play(synth);
}

bool is_held(const SynthControl& synth) {
  return synth.transport.holds.any();
}

void toggle_pause(SynthControl& synth) {
  if (synth.transport.play_state != PlayState::playing) return play(synth);
  send(synth, cmd::Pause{});
  synth.transport.play_state = PlayState::paused;
}

void stop(SynthControl& synth) {
  send(synth, cmd::Stop{});
  synth.transport.play_state = PlayState::stopped;
  synth.engine->sought = 0;
}

void seek(SynthControl& synth, double seconds) {
  if (!synth.transport.song) return;
  synth.engine->sought = bounded(seconds, 0, song_length(synth));
  send(synth, cmd::Seek{synth.engine->sought});
}

void chase_song(SynthControl& synth) {
  const bool under_way =
      synth.transport.play_state == PlayState::playing || synth.transport.play_state == PlayState::paused;
  if (under_way) seek(synth, song_position(synth));
}

void set_key(SynthControl& synth, int semitones) {
  if (synth.stems.mode) return;
  synth.transport.key = std::clamp(semitones, -max_key_shift, max_key_shift);
  // A layout is worked out from the key, so a new key means sending the layout of every slot
  // again.
  for (std::size_t slot = 0; slot < synth.rack.layers.size(); ++slot) {
    send(synth, cmd::SetSlotLayout{slot_layout(synth.rack.layers[slot], synth.transport.key), slot});
  }
  send(synth, cmd::SetStemsOn{stem_rate_matches(synth)});
}

void set_speed(SynthControl& synth, double speed) {
  if (synth.stems.mode || std::isnan(speed)) return;
  // Rounded to thousandths, then kept in range: 1.23456 becomes 1.235, and 0.2 becomes 0.5.
  synth.transport.speed = bounded(std::round(speed * 1000) / 1000, min_speed, max_speed);
  send(synth, cmd::SetSpeed{synth.transport.speed});
  send(synth, cmd::SetStemsOn{stem_rate_matches(synth)});
}

void set_human_feel(SynthControl& synth, const HumanAmounts& amounts) {
  // The new amounts are stored even without a song; equal amounts cost no new copy and no reload.
  if (std::exchange(synth.transport.human, amounts) == amounts || !synth.transport.song) return;
  synth.transport.song_human = humanized(*synth.transport.song, amounts);
  // The position is read before the call is entered, and so before the reload sets `sought` to 0.
  resend_song(synth, song_position(synth));
}

double song_position(const SynthControl& synth) {
  if (!synth.transport.song) return 0;
  return engine_transport(synth) ? synth.live.position.load() : synth.engine->sought;
}

double song_length(const SynthControl& synth) {
  return synth.transport.song ? synth.transport.song->duration : 0;
}

bool take_song_end(SynthControl& synth) {
  if (synth.transport.play_state != PlayState::playing || is_held(synth)) return false;
  const auto transport = engine_transport(synth);
  // A song just loaded reports stopped before it has played, which must not count as its end:
  // stopped gives false, playing sets `end_seen`, and the next stopped gives true. While the
  // serial is still the old one, the empty value matches neither state.
  if (transport == synth::Transport::playing) synth.transport.end_seen = true;
  if (transport != synth::Transport::stopped || !synth.transport.end_seen) return false;
  synth.transport.play_state = PlayState::stopped;
  return true;
}

}  // namespace zov::player
