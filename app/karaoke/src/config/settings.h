// Everything a host sets. Values are kept as the file gave them: bound a number or an index where it is used.
// The order of the keys is part of the file format.
#pragma once

#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "config/background.h"
#include "config/codes.h"
#include "config/displays.h"
#include "config/language.h"
#include "config/lyric_style.h"
#include "config/microphone.h"
#include "config/midi_binds.h"
#include "config/replacements.h"
#include "config/set_list.h"
#include "config/song_memory.h"
#include "config/theme.h"
#include "zov_record/format.h"
#include "zov_synth/params.h"

namespace zov::config {

inline constexpr std::size_t master_eq_bands = 48;
inline constexpr float default_master_eq_q = 0.7f;

using Groups = std::array<synth::GroupParams, 6>;  // drums, music, melody, plucked, wind, bowed

// A light reverb and a limiter.
synth::InsertSlots<synth::master_slot_count> default_inserts();

// The settings come in records, one per family. Each member of the records below is one key at the top level
// of the file, named and placed by the table in config/json/settings.cpp. Keys marked "at save" are copied
// from the engine just before each save, and lag behind it in between.
using Paths = std::vector<std::string>;
using OptionalPaths = std::vector<std::optional<std::string>>;
using Strips = std::vector<synth::StripParams>;

// The sound files and what plays on them.
struct SoundSettings {
  Paths soundfonts;                                                 // the rack, in order; at save
  std::array<std::size_t, 16> routing{};                            // per channel, a rack position; at save
  std::optional<std::pair<std::uint16_t, std::uint8_t>> drum_lock;  // the kit's bank and program; at save
  std::vector<SavedInstrument> instruments;                         // at save
  std::vector<SavedPiece> pieces;                                   // at save

  bool operator==(const SoundSettings&) const = default;
};

// How hard the engine and the screen may work.
struct EngineSettings {
  CpuMode cpu_mode = CpuMode::every_frame;
  AudioSteady audio_steady = AudioSteady::normal;
  bool lowspec = false;    // rests the costly effects and decorations
  bool auto_light = true;  // raises the two above when the sound stutters

  bool operator==(const EngineSettings&) const = default;
};

// The music style and what it brings.
struct StyleSettings {
  std::size_t genre = 0;  // the music style, 0 to 9
  OptionalPaths fonts;    // a sound file per style
  bool preset = true;     // choosing a style also sets its effects and levels
  std::size_t room = 0;   // the venue, 1 to 6; 0 goes by the style
  std::map<std::string, std::vector<float>> level_memory;    // per style, under "g0" to "g9"
  std::optional<std::size_t> drum_preset;                    // absent leaves every piece flat
  std::vector<float> chan_offsets;                           // dB that the style has added to each channel
  std::map<std::string, std::vector<StemSave>> stem_genres;  // per style, under "g0" to "g9"

  bool operator==(const StyleSettings&) const = default;
};

// The drum kit: its tuning, and the WAV kit.
struct KitSettings {
  std::vector<std::int32_t> tune;   // cents per drum piece; at save
  std::vector<std::int32_t> decay;  // milliseconds per drum piece; at save
  OptionalPaths files;              // per drum piece; absent is the automatic file
  bool free = false;                // uses those files
  bool mix = false;                 // a piece without a file plays the SoundFont's sound

  bool operator==(const KitSettings&) const = default;
};

// The master bus: volume, effects, equaliser and loudness.
struct MasterSettings {
  float volume = 0.8f;                                                       // 0 to 1; 0.8 is unity gain
  synth::FxParams fx;                                                        // at save
  synth::InsertSlots<synth::master_slot_count> inserts = default_inserts();  // at save
  std::vector<float> eq_gains = std::vector<float>(master_eq_bands, 0);      // dB
  std::vector<float> eq_q = std::vector<float>(master_eq_bands, default_master_eq_q);
  bool eq_on = true;
  bool auto_level = false;
  float auto_level_db = -18;  // -30 to -6
  float midi_loud = 0;        // the engine's last loudness estimate, linear; 0 is none

  bool operator==(const MasterSettings&) const = default;
};

// The mixer's strips and groups, and its window.
struct MixerSettings {
  bool melody_off = true;
  Groups groups{};                                       // at save
  std::optional<std::pair<Strips, Strips>> general_mix;  // the channels and the drum pieces; at save
  bool docked = false;
  bool keep = false;  // stays on screen under overlays
  bool compact = false;
  bool slim = false;
  bool folded = false;  // only reported to phones

  bool operator==(const MixerSettings&) const = default;
};

struct MidiSettings {
  std::optional<std::string> out;  // absent is our own engine
  std::vector<std::string> ins;
  std::optional<std::uint8_t> in_channel;  // moves all input to this channel, from 0
  std::vector<Bind> binds;

  bool operator==(const MidiSettings&) const = default;
};

// The audio output, and the click's.
struct OutputSettings {
  std::optional<std::string> device;  // absent is the system's
  std::uint32_t sample_rate = 0;      // Hz; 0 is the device's own
  synth::ClickRoute click_route = synth::ClickRoute::mixed;
  std::optional<std::string> click_device;
  synth::SplitMap split;
  std::uint32_t mono = 0;                 // a bit per output pair
  std::optional<std::uint16_t> channels;  // absent is the card's usual count
  bool asio = false;                      // this build has no such output, and gives up a stored choice of it

  bool operator==(const OutputSettings&) const = default;
};

struct LyricSettings {
  float scale = 1;
  std::int32_t offset_ms = 0;  // positive makes the lyrics later
  LyricMode mode = LyricMode::wide;
  LyricColors colors;
  PartColors part_colors;
  // Per song uid, a code per line: 0 as the song says, 1 to 3 a singer, 4 harmony.
  std::map<std::string, std::vector<std::uint8_t>> parts;
  float outline = 1;  // thickness, while there are no borders
  std::optional<LyricBorders> borders;
  std::optional<std::string> font;  // a font file

  bool operator==(const LyricSettings&) const = default;
};

// The chord box.
struct ChordSettings {
  bool show = false;
  bool over_lyrics = true;
  bool hidden = true;  // overrides the two above
  ChordStyle style = ChordStyle::guitar;
  float box_pct = 12;  // of the screen's width, 8 to 60

  bool operator==(const ChordSettings&) const = default;
};

// What else the stage shows.
struct StageSettings {
  bool show_clock = false;
  LedConfig led;
  bool show_beats = false;
  SecondScreen second_screen;
  Background background;
  std::size_t layout = 0;  // 1 to 5; 0 is off

  bool operator==(const StageSettings&) const = default;
};

// Search, the song library and set lists.
struct LibrarySettings {
  std::uint32_t search_timeout_secs = 15;  // 0 is never
  bool lyric_preview = true;
  std::uint32_t queue_timeout_secs = 15;  // 0 is never
  bool scan_dedupe = false;
  Paths ignored_songs;  // damaged files that scans leave out
  bool test_songs_added = false;
  std::vector<SetList> setlists;

  bool operator==(const LibrarySettings&) const = default;
};

// The flow of the show.
struct ShowSettings {
  bool score_enabled = false;
  bool crowd_fx = false;
  float crowd_level = 0.7f;  // 0 to 1
  std::uint32_t song_gap_secs = 0;
  std::array<bool, 4> part_lock{};  // muted in every song: bass, whole kit, kick, snare
  bool keep_key_speed = false;      // from one song to the next
  bool start_trim = false;          // skips a long silence before the first note
  std::uint32_t lead_bars = 2;      // what the trim leaves, 1 to 8

  bool operator==(const ShowSettings&) const = default;
};

struct MedleySettings {
  bool on = false;
  bool detail = false;  // the three locks apply
  bool lock_speed = false;
  std::optional<std::uint32_t> speed_bpm;  // absent is the first song's
  bool lock_key = false;
  std::optional<std::int32_t> key;  // semitones; absent is the first song's
  bool lock_fill = false;
  bool trim = false;     // songs run from their first drum beat to their last
  std::size_t fill = 0;  // 1 to 17; 0 goes by tempo

  bool operator==(const MedleySettings&) const = default;
};

// What is remembered of songs.
struct SongSettings {
  std::vector<SongMix> mixes;
  std::vector<SongCut> cuts;
  Prefs zovm_prefs;  // the sound of painted songs

  bool operator==(const SongSettings&) const = default;
};

// The main window.
struct InterfaceSettings {
  Lang language = Lang::thai;
  bool large = false;
  UiLook look = UiLook::normal;
  bool advanced = true;  // false hides the advanced controls
  bool tour_done = false;
  bool hide_bar = false;

  bool operator==(const InterfaceSettings&) const = default;
};

struct SkinSettings {
  ThemeMode theme = ThemeMode::custom;  // decides while there is no skin
  CustomTheme theme_custom;
  std::vector<MyTheme> my_themes;
  std::optional<Skin> skin;
  bool festivals = false;  // a festival's skin on its days
  bool fx = true;          // decorations
  bool bg = true;          // a festival's pictures replace the background

  bool operator==(const SkinSettings&) const = default;
};

// The DJ pads, the metronome and the percussion.
struct PadSettings {
  std::vector<std::string> dj_custom;  // a sound file per pad; empty is the pad's own sound
  bool metronome_follow = false;
  bool perc_on = false;

  bool operator==(const PadSettings&) const = default;
};

struct RecordingSettings {
  // Kept as they were read, both on too: FLAC wins over WAV, and neither is MP3.
  bool wav = false;
  bool flac = false;
  std::uint32_t kbps = 192;  // 128, 192, 256 or 320
  AutoStop auto_stop = AutoStop::never;

  bool operator==(const RecordingSettings&) const = default;
  record::Format format() const {
    return flac ? record::Format::flac : wav ? record::Format::wav : record::Format::mp3;
  }
  void choose(record::Format format) {
    wav = format == record::Format::wav;
    flac = format == record::Format::flac;
  }
};

// The remote control, updates and reports.
struct NetworkSettings {
  bool remote_on = true;
  bool auto_update = true;
  std::string update_url;  // empty is the built-in site
  bool error_report = true;

  bool operator==(const NetworkSettings&) const = default;
};

struct IntermissionSettings {
  bool on = false;
  Paths paths;          // files and folders
  float volume = 0.6f;  // 0 to 1

  bool operator==(const IntermissionSettings&) const = default;
};

struct Mp3PlayerSettings {
  Paths folders;
  float volume = 0.8f;  // 0 to 1
  bool shuffle = false;
  Repeat repeat = Repeat::off;
  bool eq_on = true;
  float preamp = 0;       // dB, -12 to 12
  std::vector<float> eq;  // likewise, for ten bands

  bool operator==(const Mp3PlayerSettings&) const = default;
};

struct VideoPlayerSettings {
  Paths folders;
  float volume = 0.8f;  // 0 to 1
  bool shuffle = false;
  Repeat repeat = Repeat::off;

  bool operator==(const VideoPlayerSettings&) const = default;
};

// Human feel, each 0 to 100, and realism.
struct FeelSettings {
  std::uint8_t guitar = 60;
  std::uint8_t bass = 50;
  std::uint8_t keys = 50;
  std::uint8_t drums = 50;
  std::uint8_t strings = 0;
  std::uint8_t winds = 0;
  std::uint8_t synth = 0;
  bool guitar_real = false;  // guitars play through an amp
  EnhanceMode enhance_mode = EnhanceMode::off;

  bool operator==(const FeelSettings&) const = default;
};

struct LiteSettings {
  Paths fonts;         // the lite player's sound files
  bool ready = false;  // the lite player has made its first-run choices

  bool operator==(const LiteSettings&) const = default;
};

// What older versions kept. A few keys are taken over once, and two mark a change made once for each host;
// the rest only hold their place in the file.
struct RetiredSettings {
  std::optional<std::string> library;    // a song folder chosen before; never written
  std::optional<std::string> soundfont;  // a sound file chosen before; never written
  bool snare_soft = false;               // the snare has had its softer first sound
  bool studio_look = false;              // the present colours and background have replaced the old defaults
  std::optional<std::tuple<std::vector<bool>, float, float>> fx_saved;
  std::optional<std::string> midi_in;  // an input chosen when there could be one only
  bool mixer_melody_fixed = false;
  std::vector<std::tuple<std::uint8_t, std::uint32_t, std::int32_t>> drum_mix;
  bool stem_bare = false;
  bool mixer_pin = false;
  bool mixer_drums_init = false;
  bool mixer_builtin_init = false;
  bool mixer_first_size = false;
  std::uint32_t fx_volume = 80;
  std::string vst_path;
  std::vector<std::pair<std::uint32_t, double>> vst_params;

  bool operator==(const RetiredSettings&) const = default;
};

// Everything a host sets.
struct Settings {
  SoundSettings sounds;
  EngineSettings engine;
  StyleSettings style;
  KitSettings kit;
  MasterSettings master;
  MixerSettings mixer;
  MidiSettings midi;
  OutputSettings outputs;
  MicSettings mic;  // its strips at save
  LyricSettings lyrics;
  ChordSettings chords;
  StageSettings stage;
  LibrarySettings library;
  ShowSettings show;
  MedleySettings medley;
  SongSettings songs;
  InterfaceSettings ui;
  SkinSettings skins;
  PadSettings pads;
  RecordingSettings recording;
  NetworkSettings network;
  IntermissionSettings intermission;
  Mp3PlayerSettings mp3;
  VideoPlayerSettings video;
  FeelSettings feel;
  LiteSettings lite;
  RetiredSettings retired;

  bool operator==(const Settings&) const = default;
};

// What the defaults depend on.
struct Machine {
  std::size_t processors = 0;
  std::optional<std::string> background_folder;  // the asset folder of that name, if one was found
};

Settings default_settings(const Machine& machine);

// The mix locked to the song, if any.
const SongMix* find_song_mix(const Settings& settings, std::string_view uid);

}  // namespace zov::config
