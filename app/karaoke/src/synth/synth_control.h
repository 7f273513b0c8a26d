// The player's handle on the engine, with a mirror of every value that it has sent. UI thread only.
// Read the mirrors freely; change them through the headers beside this one, which tell the engine too.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "synth/layer.h"
#include "zov_synth/instrument/drum_map.h"
#include "zov_synth/params.h"

namespace zov::synth {
struct EngineLive;
struct Instrument;
struct Smf;
struct Stem;
}  // namespace zov::synth

namespace zov::player {

struct EngineHost;
struct Host;
struct RackJob;

inline constexpr std::size_t channel_count = 16;
inline constexpr std::size_t melody_channel = 8;
inline constexpr std::size_t drum_channel = 9;
inline constexpr std::size_t mixer_group_count = 6;
inline constexpr std::size_t stem_strip_count = 16;

template <class T>
using PerChannel = std::array<T, channel_count>;
template <class T>
using PerPiece = std::array<T, synth::drum_piece_count>;

using SharedSong = std::shared_ptr<const synth::Smf>;
using SharedStems = std::shared_ptr<const std::vector<synth::Stem>>;
using HumanAmounts = std::array<float, 8>;  // 0 to 1, in the order of `synth::human::Family`
using KitFiles = PerPiece<std::optional<std::string>>;

enum class PlayState { fresh, stopped, playing, paused };
enum class OutputKind { none, stream, silent };
enum class StripKind { channel, piece };

// A sound of the rack.
struct PresetRef {
  std::size_t font = 0;
  std::uint16_t bank = 0;
  std::uint8_t program = 0;

  bool operator==(const PresetRef&) const = default;
};

// A sound file or a drum-kit folder. Without a `font` it takes no part in playing.
struct RackEntry {
  std::string path;
  std::shared_ptr<const synth::Instrument> font;
  std::optional<std::string> error;
  std::shared_ptr<RackJob> job;  // while a load is pending
};

struct StemLevel {
  float gain_db = 0;
  bool muted = false;

  bool operator==(const StemLevel&) const = default;
};

struct StemStripParams {
  synth::EqCurve eq;
  float pan = 0;
  synth::StemFx fx;
  bool solo = false;

  bool operator==(const StemStripParams&) const = default;
};

struct AutoLevel {
  bool on = false;
  float target_db = -18;

  bool operator==(const AutoLevel&) const = default;
};

struct MasterEq {
  std::vector<float> gains;  // dB
  std::vector<float> qs;
  bool on = false;
};

struct SynthControl {
  // Opens nothing: commands wait in the queue until `start_output`.
  explicit SynthControl(const Host& host);
  ~SynthControl();

  const std::unique_ptr<EngineHost> engine;  // engine_host.h; private to this folder
  synth::EngineLive& live;

  // Song and transport: transport.h
  SharedSong song;
  SharedSong song_human;  // what the engine plays, when there is one
  HumanAmounts human{};
  std::bitset<128> drum_notes;  // those that the song uses
  PlayState play_state = PlayState::fresh;
  bool hold_play = false;  // the start waits for the song's audio
  bool end_seen = false;   // the engine was seen playing this song, so its stop is the song's end
  int key = 0;             // semitones
  double speed = 1;

  // Strips, groups and the master section: mixer.h
  PerChannel<synth::StripParams> channels{};
  PerPiece<synth::StripParams> kit{};
  std::array<synth::GroupParams, mixer_group_count> groups{};
  synth::InsertSlots<synth::master_slot_count> inserts{};
  synth::FxParams fx;
  MasterEq master_eq;
  float volume = 0.8f;  // 0 to 1
  AutoLevel auto_level;
  float midi_loud = 0;
  bool melody_off = false;
  bool lowspec = false;
  std::uint8_t enhance_mode = 0;
  std::uint8_t audio_steady = 0;       // also sets the buffer of the next output
  PerPiece<std::int32_t> kit_tune{};   // cents
  PerPiece<std::int32_t> kit_decay{};  // milliseconds

  // Stems: stem_mixer.h
  SharedStems stems;
  std::vector<StemLevel> stem_levels;
  std::array<StemStripParams, stem_strip_count> stem_strips{};
  synth::EqCurve stem_eq;
  double stem_tempo = 1;  // the ratios for which the audio was prepared
  double stem_pitch = 1;
  bool stems_on = true;    // a MIDI song's stems may sound
  bool stem_mode = false;  // the stems are the music; key and speed are fixed

  // Instruments: rack.h and presets.h
  std::vector<RackEntry> rack;
  std::vector<Layer> layers;                                        // one for each slot of the engine
  PerChannel<std::size_t> routing{};                                // rack positions
  PerChannel<std::optional<std::size_t>> pins{};                    // preset indexes; not for the drums
  std::optional<std::pair<std::uint16_t, std::uint8_t>> drum_lock;  // their pin: bank and program
  std::map<std::uint8_t, PresetRef> instruments;                    // by the program that each replaces
  PerPiece<std::optional<PresetRef>> pieces{};
  KitFiles kit_files{};
  bool kit_free = false;  // kit folders play `kit_files`
  bool kit_mix = false;   // the first sound file fills the pieces that a kit lacks

  // Devices: output.h. The first two are set by the caller, for the next start.
  std::uint32_t preferred_rate = 0;  // 0: the device's own
  std::optional<std::uint16_t> out_channels;
  OutputKind output = OutputKind::none;
  std::string status;
  std::optional<std::string> output_error;
  std::string output_device;  // the one that plays
  std::string output_host;    // its sound system: "WASAPI", "JACK", ...
  float rate = 48000;
  std::uint16_t stream_channels = 2;
  synth::SplitMap out_split;
  synth::ClickRoute click_route = synth::ClickRoute::mixed;
  std::optional<std::string> click_device;
  bool mic_on = false;  // asked for, whether or not it opened
  std::optional<std::string> mic_device;
  std::optional<std::string> mic_error;
};

}  // namespace zov::player
