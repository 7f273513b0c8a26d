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

// Keys marked "at save" are copied from the engine just before each save, and lag behind it in between.
// Keys marked "unused" only hold their place in the file.
struct Settings {
  using Paths = std::vector<std::string>;
  using OptionalPaths = std::vector<std::optional<std::string>>;
  using Strips = std::vector<synth::StripParams>;

  // Sound files and the engine
  std::optional<std::string> library;    // unused, never written
  std::optional<std::string> soundfont;  // unused, never written
  Paths soundfonts;                      // the rack, in order; at save
  Paths lite_fonts;                      // the lite player's sound files
  CpuMode cpu_mode = CpuMode::every_frame;
  AudioSteady audio_steady = AudioSteady::normal;
  bool lowspec = false;                   // rests the costly effects and decorations
  bool auto_light = true;                 // raises the two above when the sound stutters
  std::array<std::size_t, 16> routing{};  // per channel, a rack position; at save
  std::optional<std::pair<std::uint16_t, std::uint8_t>> drum_lock;  // the kit's bank and program; at save
  std::size_t genre = 0;                                            // the music style, 0 to 9
  OptionalPaths genre_fonts;                                        // a sound file per style
  bool genre_preset = true;  // choosing a style also sets its effects and levels
  std::size_t room = 0;      // the venue, 1 to 6; 0 goes by the style
  std::map<std::string, std::vector<float>> level_memory;  // per style, under "g0" to "g9"
  std::optional<std::size_t> drum_preset;                  // absent leaves every piece flat
  std::vector<float> chan_offsets;                         // dB that the style has added to each channel
  std::vector<SavedInstrument> instruments;                // at save
  std::vector<SavedPiece> pieces;                          // at save
  std::vector<std::int32_t> kit_tune;                      // cents per drum piece; at save
  std::vector<std::int32_t> kit_decay;                     // milliseconds per drum piece; at save
  bool snare_soft = false;                                 // unused
  bool studio_look = false;                                // unused
  synth::FxParams fx;                                      // at save
  synth::InsertSlots<synth::master_slot_count> inserts = default_inserts();  // the master's; at save
  Groups groups{};                                                           // at save
  std::optional<std::tuple<std::vector<bool>, float, float>> fx_saved;       // unused

  // Devices
  std::optional<std::string> device;    // the audio output; absent is the system's
  std::optional<std::string> midi_out;  // absent is our own engine
  std::optional<std::string> midi_in;   // unused
  std::vector<std::string> midi_ins;
  std::optional<std::uint8_t> midi_in_channel;  // moves all input to this channel, from 0
  std::vector<Bind> midi_binds;

  // Volume and the stage
  float volume = 0.8f;  // 0 to 1; 0.8 is unity gain
  float lyric_scale = 1;
  std::int32_t lyric_offset_ms = 0;  // positive makes the lyrics later
  LyricMode lyric_mode = LyricMode::wide;
  bool melody_off = true;
  bool mixer_melody_fixed = false;  // unused
  bool show_clock = false;
  LedConfig led;
  bool show_chords = false;  // the chord box
  bool chords_over_lyrics = true;
  bool chords_hidden = true;  // overrides the two above
  ChordStyle chord_style = ChordStyle::guitar;
  float chord_box_pct = 12;  // of the screen's width, 8 to 60
  bool show_beats = false;
  LyricColors lyric_colors;
  PartColors part_colors;
  // Per song uid, a code per line: 0 as the song says, 1 to 3 a singer, 4 harmony.
  std::map<std::string, std::vector<std::uint8_t>> lyric_parts;
  float lyric_outline = 1;  // thickness, while there are no borders
  std::optional<LyricBorders> lyric_borders;
  std::optional<std::string> lyric_font;  // a font file
  SecondScreen second_screen;
  Background background;

  // Search and the library
  std::uint32_t search_timeout_secs = 15;  // 0 is never
  bool lyric_preview = true;
  std::uint32_t queue_timeout_secs = 15;  // 0 is never
  bool scan_dedupe = false;
  Paths ignored_songs;  // damaged files that scans leave out

  // The flow of the show
  bool advanced = true;     // false hides the advanced controls
  bool lite_ready = false;  // the lite player has made its first-run choices
  bool score_enabled = false;
  bool crowd_fx = false;
  float crowd_level = 0.7f;  // 0 to 1
  std::uint32_t song_gap_secs = 0;
  std::uint32_t sample_rate = 0;    // Hz; 0 is the device's own
  std::array<bool, 4> part_lock{};  // muted in every song: bass, whole kit, kick, snare
  bool keep_key_speed = false;      // from one song to the next
  bool start_trim = false;          // skips a long silence before the first note
  std::uint32_t lead_bars = 2;      // what the trim leaves, 1 to 8

  // Medley
  bool medley = false;
  bool medley_detail = false;  // the three locks apply
  bool medley_lock_speed = false;
  std::optional<std::uint32_t> medley_speed_bpm;  // absent is the first song's
  bool medley_lock_key = false;
  std::optional<std::int32_t> medley_key;  // semitones; absent is the first song's
  bool medley_lock_fill = false;
  bool medley_trim = false;     // songs run from their first drum beat to their last
  std::size_t medley_fill = 0;  // 1 to 17; 0 goes by tempo

  // Language, and what is remembered of songs
  std::vector<std::tuple<std::uint8_t, std::uint32_t, std::int32_t>> drum_mix;  // unused
  Lang language = Lang::thai;
  std::vector<SongMix> song_mixes;
  bool stem_bare = false;                                    // unused
  std::map<std::string, std::vector<StemSave>> stem_genres;  // per style, under "g0" to "g9"
  float midi_loud = 0;           // the engine's last loudness estimate, linear; 0 is none
  std::size_t stage_layout = 0;  // 1 to 5; 0 is off
  std::vector<SongCut> song_cuts;
  std::vector<SetList> setlists;

  // The mixer and the main window
  bool mixer_docked = false;
  bool mixer_keep = false;  // stays on screen under overlays
  bool hide_bar = false;
  bool tour_done = false;
  std::optional<std::pair<Strips, Strips>> general_mix;  // the channels and the drum pieces; at save
  bool mixer_compact = false;
  bool mixer_slim = false;
  bool mixer_pin = false;           // unused
  bool mixer_drums_init = false;    // unused
  bool mixer_builtin_init = false;  // unused
  bool mixer_first_size = false;    // unused
  bool mixer_folded = false;        // only reported to phones

  // Recording
  // Stored as the switches "rec_wav" and "rec_flac", of which FLAC wins; neither is MP3.
  record::Format rec_format = record::Format::mp3;
  std::uint32_t rec_kbps = 192;  // 128, 192, 256 or 320
  AutoStop rec_auto_stop = AutoStop::never;

  // Interface, pads and rhythm
  bool ui_large = false;
  UiLook ui_look = UiLook::normal;
  std::vector<std::string> dj_custom;  // a sound file per pad; empty is the pad's own sound
  bool metronome_follow = false;
  bool perc_on = false;
  std::uint32_t fx_volume = 80;  // unused

  // Master equaliser and loudness
  std::vector<float> eq_gains = std::vector<float>(master_eq_bands, 0);  // dB
  std::vector<float> eq_q = std::vector<float>(master_eq_bands, default_master_eq_q);
  bool master_eq_on = true;
  bool auto_level = false;
  float auto_level_db = -18;  // -30 to -6

  // Skins, and the sound of painted songs
  ThemeMode theme = ThemeMode::custom;  // decides while there is no skin
  CustomTheme theme_custom;
  std::vector<MyTheme> my_themes;
  Prefs zovm_prefs;
  std::optional<Skin> skin;
  bool skin_auto = false;  // a festival's skin on its days
  bool skin_fx = true;     // decorations
  bool skin_bg = true;     // a festival's pictures replace the background

  // Inputs and outputs
  synth::ClickRoute click_route = synth::ClickRoute::mixed;
  std::optional<std::string> click_device;
  MicSettings mic;  // its strips at save
  synth::SplitMap out_split;
  std::uint32_t out_mono = 0;                 // a bit per output pair
  std::optional<std::uint16_t> out_channels;  // absent is the card's usual count
  bool asio = false;                          // shown, but there is no such output

  // The WAV drum kit
  OptionalPaths kit_files;  // per drum piece; absent is the automatic file
  bool kit_free = false;    // uses those files
  bool kit_mix = false;     // a piece without a file plays the SoundFont's sound

  // Remote control, intermission, updates and reports
  bool remote_on = true;
  Paths mp3_folders;
  bool inter_on = false;
  Paths inter_paths;          // files and folders
  float inter_volume = 0.6f;  // 0 to 1
  bool auto_update = true;
  bool test_songs_added = false;
  std::string update_url;                                    // empty is the built-in site
  std::string vst_path;                                      // unused
  std::vector<std::pair<std::uint32_t, double>> vst_params;  // unused
  bool error_report = true;

  // The MP3 and video players
  float mp3_volume = 0.8f;  // 0 to 1
  bool mp3_shuffle = false;
  Repeat mp3_repeat = Repeat::off;
  bool mp3_eq_on = true;
  float mp3_preamp = 0;       // dB, -12 to 12
  std::vector<float> mp3_eq;  // likewise, for ten bands
  Paths video_folders;
  float video_volume = 0.8f;  // 0 to 1
  bool video_shuffle = false;
  Repeat video_repeat = Repeat::off;

  // Human feel, each 0 to 100, and realism
  std::uint8_t human_guitar = 60;
  std::uint8_t human_bass = 50;
  std::uint8_t human_keys = 50;
  std::uint8_t human_drums = 50;
  std::uint8_t human_strings = 0;
  std::uint8_t human_winds = 0;
  std::uint8_t human_synth = 0;
  bool guitar_real = false;  // guitars play through an amp
  EnhanceMode enhance_mode = EnhanceMode::off;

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
