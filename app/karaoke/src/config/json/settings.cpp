// The keys of config.json. A new key goes at the end, since the array form counts positions.
#include "config/json/forms.h"
#include "config/settings_file.h"
#include "zov_json/record.h"

namespace zov::config {
namespace {

// The recording's format is kept in the file as two switches: a switch that is on chooses its format, FLAC
// over WAV whichever comes first, and one that is off leaves MP3 where it had chosen itself.
template <record::Format format>
constexpr json::Field<Settings> recording_switch(std::string_view name) {
  // The field is put together by hand because json::field ties a key to a member, while here two
  // keys share one member and neither holds its value directly. The empty braces leave the options
  // at their defaults; the reading function and the writing function follow. Neither lambda
  // captures anything: format is a template argument, so each format gets its own pair of
  // functions. The name is only a view, so its characters must outlive the table, which the string
  // literals passed below do.
  return {{name,
           {},
           [](json::Reader& in, void* record, json::FieldOptions how) {
             // The starting value has no meaning of its own, since the switch is looked at only
             // after read_field has succeeded.
             bool on = false;
             // A value that cannot be read ends here with the format untouched. Without this early
             // return a failed read could pass for a switch that is off, and a format of WAV would
             // drop to MP3 on a bad "rec_wav".
             if (!json::detail::read_field(in, on, how)) return false;
             // The record arrives as a void pointer, so the cast is right only while the field
             // sits in a table for Settings, which the return type Field<Settings> ties it to. The
             // reference matters too: both tests below change the setting itself, and whichever
             // switch is read second sees what the first one left there.
             record::Format& chosen = static_cast<Settings*>(record)->recording.format;
             // With both switches on and MP3 to begin with, "rec_wav" sets WAV and "rec_flac" then
             // replaces it with FLAC. In the other order "rec_flac" sets FLAC first, and "rec_wav"
             // finds it and leaves it alone. Without the test against FLAC, the last switch in the
             // file would win. For the FLAC switch itself the test only skips setting the same
             // value again.
             if (on && chosen != record::Format::flac) chosen = format;
             // The comparison keeps one switch from undoing the other. After "rec_wav": true has
             // set WAV, "rec_flac": false finds WAV instead of its own format and changes nothing.
             // "rec_wav": false turns WAV into MP3, but leaves FLAC as it is.
             if (!on && chosen == format) chosen = record::Format::mp3;
             // True reports that the switch was read, not that it changed the format. A switch
             // that is off for a format not in use ends here as well.
             return true;
           },
           [](json::Writer& out, const void* record, const json::detail::AnyField& field) {
             // The switch is worked out from the format at the moment of writing, so the two keys
             // can never both be written as true. WAV gives "rec_wav" true and "rec_flac" false,
             // FLAC the reverse, and MP3 false for both. MP3 has no key of its own: two switches
             // that are off stand for it.
             out.member(field.name, static_cast<const Settings*>(record)->recording.format == format);
           }}};
}

}  // namespace

// Settings is grouped into nested structs, but the keys form one flat list, so names that repeat
// between groups need keys that differ: the four volumes are "volume", "mp3_volume",
// "video_volume" and "inter_volume". A key need not match its member either, as "skin_auto" fills
// skins.festivals. A member can therefore be renamed freely, while a changed key no longer matches
// files already saved. Entries under Settings::retired hold their places in the array form:
// without "library" at position 0, "soundfonts" would move from 2 to 1 and older arrays would be
// read into the wrong members.
constexpr json::Field<Settings> settings_fields[] = {
    json::field<&Settings::retired, &RetiredSettings::library>("library", json::path | json::read_only),
    json::field<&Settings::retired, &RetiredSettings::soundfont>("soundfont", json::path | json::read_only),
    json::field<&Settings::sounds, &SoundSettings::soundfonts>("soundfonts", json::path),
    json::field<&Settings::lite, &LiteSettings::fonts>("lite_fonts", json::path),
    json::field<&Settings::engine, &EngineSettings::cpu_mode>("cpu_mode"),
    json::field<&Settings::engine, &EngineSettings::audio_steady>("audio_steady"),
    json::field<&Settings::engine, &EngineSettings::lowspec>("lowspec"),
    json::field<&Settings::engine, &EngineSettings::auto_light>("auto_light"),
    json::field<&Settings::sounds, &SoundSettings::routing>("routing"),
    json::field<&Settings::sounds, &SoundSettings::drum_lock>("drum_lock"),
    json::field<&Settings::style, &StyleSettings::genre>("genre"),
    json::field<&Settings::style, &StyleSettings::fonts>("genre_fonts", json::path),
    json::field<&Settings::style, &StyleSettings::preset>("genre_preset"),
    json::field<&Settings::style, &StyleSettings::room>("room"),
    json::field<&Settings::style, &StyleSettings::level_memory>("level_memory"),
    json::field<&Settings::style, &StyleSettings::drum_preset>("drum_preset"),
    json::field<&Settings::style, &StyleSettings::chan_offsets>("chan_offsets"),
    json::field<&Settings::sounds, &SoundSettings::instruments>("instruments"),
    json::field<&Settings::sounds, &SoundSettings::pieces>("pieces"),
    json::field<&Settings::kit, &KitSettings::tune>("kit_tune"),
    json::field<&Settings::kit, &KitSettings::decay>("kit_decay"),
    json::field<&Settings::retired, &RetiredSettings::snare_soft>("snare_soft"),
    json::field<&Settings::retired, &RetiredSettings::studio_look>("studio_look"),
    json::field<&Settings::master, &MasterSettings::fx>("fx"),
    json::field<&Settings::master, &MasterSettings::inserts>("inserts"),
    json::field<&Settings::mixer, &MixerSettings::groups>("groups"),
    json::field<&Settings::retired, &RetiredSettings::fx_saved>("fx_saved"),
    json::field<&Settings::outputs, &OutputSettings::device>("device"),
    json::field<&Settings::midi, &MidiSettings::out>("midi_out"),
    json::field<&Settings::retired, &RetiredSettings::midi_in>("midi_in"),
    json::field<&Settings::midi, &MidiSettings::ins>("midi_ins"),
    json::field<&Settings::midi, &MidiSettings::in_channel>("midi_in_channel"),
    json::field<&Settings::midi, &MidiSettings::binds>("midi_binds"),
    json::field<&Settings::master, &MasterSettings::volume>("volume"),
    json::field<&Settings::lyrics, &LyricSettings::scale>("lyric_scale"),
    json::field<&Settings::lyrics, &LyricSettings::offset_ms>("lyric_offset_ms"),
    json::field<&Settings::lyrics, &LyricSettings::mode>("lyric_mode"),
    json::field<&Settings::mixer, &MixerSettings::melody_off>("melody_off"),
    json::field<&Settings::retired, &RetiredSettings::mixer_melody_fixed>("mixer_melody_fixed"),
    json::field<&Settings::stage, &StageSettings::show_clock>("show_clock"),
    json::field<&Settings::stage, &StageSettings::led>("led"),
    json::field<&Settings::chords, &ChordSettings::show>("show_chords"),
    json::field<&Settings::chords, &ChordSettings::over_lyrics>("chords_over_lyrics"),
    json::field<&Settings::chords, &ChordSettings::hidden>("chords_hidden"),
    json::field<&Settings::chords, &ChordSettings::style>("chord_style"),
    json::field<&Settings::chords, &ChordSettings::box_pct>("chord_box_pct"),
    json::field<&Settings::stage, &StageSettings::show_beats>("show_beats"),
    json::field<&Settings::lyrics, &LyricSettings::colors>("lyric_colors"),
    json::field<&Settings::lyrics, &LyricSettings::part_colors>("part_colors"),
    json::field<&Settings::lyrics, &LyricSettings::parts>("lyric_parts"),
    json::field<&Settings::lyrics, &LyricSettings::outline>("lyric_outline"),
    json::field<&Settings::lyrics, &LyricSettings::borders>("lyric_borders"),
    json::field<&Settings::lyrics, &LyricSettings::font>("lyric_font", json::path),
    json::field<&Settings::stage, &StageSettings::second_screen>("second_screen"),
    json::field<&Settings::stage, &StageSettings::background>("background", json::inherit_defaults),
    json::field<&Settings::library, &LibrarySettings::search_timeout_secs>("search_timeout_secs"),
    json::field<&Settings::library, &LibrarySettings::lyric_preview>("lyric_preview"),
    json::field<&Settings::library, &LibrarySettings::queue_timeout_secs>("queue_timeout_secs"),
    json::field<&Settings::library, &LibrarySettings::scan_dedupe>("scan_dedupe"),
    json::field<&Settings::library, &LibrarySettings::ignored_songs>("ignored_songs", json::path),
    json::field<&Settings::ui, &InterfaceSettings::advanced>("advanced"),
    json::field<&Settings::lite, &LiteSettings::ready>("lite_ready"),
    json::field<&Settings::show, &ShowSettings::score_enabled>("score_enabled"),
    json::field<&Settings::show, &ShowSettings::crowd_fx>("crowd_fx"),
    json::field<&Settings::show, &ShowSettings::crowd_level>("crowd_level"),
    json::field<&Settings::show, &ShowSettings::song_gap_secs>("song_gap_secs"),
    json::field<&Settings::outputs, &OutputSettings::sample_rate>("sample_rate"),
    json::field<&Settings::show, &ShowSettings::part_lock>("part_lock"),
    json::field<&Settings::show, &ShowSettings::keep_key_speed>("keep_key_speed"),
    json::field<&Settings::show, &ShowSettings::start_trim>("start_trim"),
    json::field<&Settings::show, &ShowSettings::lead_bars>("lead_bars"),
    json::field<&Settings::medley, &MedleySettings::on>("medley"),
    json::field<&Settings::medley, &MedleySettings::detail>("medley_detail"),
    json::field<&Settings::medley, &MedleySettings::lock_speed>("medley_lock_speed"),
    json::field<&Settings::medley, &MedleySettings::speed_bpm>("medley_speed_bpm"),
    json::field<&Settings::medley, &MedleySettings::lock_key>("medley_lock_key"),
    json::field<&Settings::medley, &MedleySettings::key>("medley_key"),
    json::field<&Settings::medley, &MedleySettings::lock_fill>("medley_lock_fill"),
    json::field<&Settings::medley, &MedleySettings::trim>("medley_trim"),
    json::field<&Settings::medley, &MedleySettings::fill>("medley_fill"),
    json::field<&Settings::retired, &RetiredSettings::drum_mix>("drum_mix"),
    json::field<&Settings::ui, &InterfaceSettings::language>("language"),
    json::field<&Settings::songs, &SongSettings::mixes>("song_mixes"),
    json::field<&Settings::retired, &RetiredSettings::stem_bare>("stem_bare"),
    json::field<&Settings::style, &StyleSettings::stem_genres>("stem_genres"),
    json::field<&Settings::master, &MasterSettings::midi_loud>("midi_loud"),
    json::field<&Settings::stage, &StageSettings::layout>("stage_layout"),
    json::field<&Settings::songs, &SongSettings::cuts>("song_cuts"),
    json::field<&Settings::library, &LibrarySettings::setlists>("setlists"),
    json::field<&Settings::mixer, &MixerSettings::docked>("mixer_docked"),
    json::field<&Settings::mixer, &MixerSettings::keep>("mixer_keep"),
    json::field<&Settings::ui, &InterfaceSettings::hide_bar>("hide_bar"),
    json::field<&Settings::ui, &InterfaceSettings::tour_done>("tour_done"),
    json::field<&Settings::mixer, &MixerSettings::general_mix>("general_mix"),
    json::field<&Settings::mixer, &MixerSettings::compact>("mixer_compact"),
    json::field<&Settings::mixer, &MixerSettings::slim>("mixer_slim"),
    json::field<&Settings::retired, &RetiredSettings::mixer_pin>("mixer_pin"),
    json::field<&Settings::retired, &RetiredSettings::mixer_drums_init>("mixer_drums_init"),
    json::field<&Settings::retired, &RetiredSettings::mixer_builtin_init>("mixer_builtin_init"),
    json::field<&Settings::retired, &RetiredSettings::mixer_first_size>("mixer_first_size"),
    json::field<&Settings::mixer, &MixerSettings::folded>("mixer_folded"),
    recording_switch<record::Format::wav>("rec_wav"),
    recording_switch<record::Format::flac>("rec_flac"),
    json::field<&Settings::recording, &RecordingSettings::kbps>("rec_kbps"),
    json::field<&Settings::recording, &RecordingSettings::auto_stop>("rec_auto_stop"),
    json::field<&Settings::ui, &InterfaceSettings::large>("ui_large"),
    json::field<&Settings::ui, &InterfaceSettings::look>("ui_look"),
    json::field<&Settings::pads, &PadSettings::dj_custom>("dj_custom"),
    json::field<&Settings::pads, &PadSettings::metronome_follow>("metronome_follow"),
    json::field<&Settings::pads, &PadSettings::perc_on>("perc_on"),
    json::field<&Settings::retired, &RetiredSettings::fx_volume>("fx_volume"),
    json::field<&Settings::master, &MasterSettings::eq_gains>("eq_gains"),
    json::field<&Settings::master, &MasterSettings::eq_q>("eq_q"),
    json::field<&Settings::master, &MasterSettings::eq_on>("master_eq_on"),
    json::field<&Settings::master, &MasterSettings::auto_level>("auto_level"),
    json::field<&Settings::master, &MasterSettings::auto_level_db>("auto_level_db"),
    json::field<&Settings::skins, &SkinSettings::theme>("theme"),
    json::field<&Settings::skins, &SkinSettings::theme_custom>("theme_custom"),
    json::field<&Settings::skins, &SkinSettings::my_themes>("my_themes"),
    json::field<&Settings::songs, &SongSettings::zovm_prefs>("zovm_prefs"),
    json::field<&Settings::skins, &SkinSettings::skin>("skin"),
    json::field<&Settings::skins, &SkinSettings::festivals>("skin_auto"),
    json::field<&Settings::skins, &SkinSettings::fx>("skin_fx"),
    json::field<&Settings::skins, &SkinSettings::bg>("skin_bg"),
    json::field<&Settings::outputs, &OutputSettings::click_route>("click_route"),
    json::field<&Settings::outputs, &OutputSettings::click_device>("click_device"),
    json::field<&Settings::mic>("mic"),
    json::field<&Settings::outputs, &OutputSettings::split>("out_split"),
    json::field<&Settings::outputs, &OutputSettings::mono>("out_mono"),
    json::field<&Settings::outputs, &OutputSettings::channels>("out_channels"),
    json::field<&Settings::outputs, &OutputSettings::asio>("asio"),
    json::field<&Settings::kit, &KitSettings::files>("kit_files", json::path),
    json::field<&Settings::kit, &KitSettings::free>("kit_free"),
    json::field<&Settings::kit, &KitSettings::mix>("kit_mix"),
    json::field<&Settings::network, &NetworkSettings::remote_on>("remote_on"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::folders>("mp3_folders", json::path),
    json::field<&Settings::intermission, &IntermissionSettings::on>("inter_on"),
    json::field<&Settings::intermission, &IntermissionSettings::paths>("inter_paths", json::path),
    json::field<&Settings::intermission, &IntermissionSettings::volume>("inter_volume"),
    json::field<&Settings::network, &NetworkSettings::auto_update>("auto_update"),
    json::field<&Settings::library, &LibrarySettings::test_songs_added>("test_songs_added"),
    json::field<&Settings::network, &NetworkSettings::update_url>("update_url"),
    json::field<&Settings::retired, &RetiredSettings::vst_path>("vst_path"),
    json::field<&Settings::retired, &RetiredSettings::vst_params>("vst_params"),
    json::field<&Settings::network, &NetworkSettings::error_report>("error_report"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::volume>("mp3_volume"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::shuffle>("mp3_shuffle"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::repeat>("mp3_repeat"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::eq_on>("mp3_eq_on"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::preamp>("mp3_preamp"),
    json::field<&Settings::mp3, &Mp3PlayerSettings::eq>("mp3_eq"),
    json::field<&Settings::video, &VideoPlayerSettings::folders>("video_folders", json::path),
    json::field<&Settings::video, &VideoPlayerSettings::volume>("video_volume"),
    json::field<&Settings::video, &VideoPlayerSettings::shuffle>("video_shuffle"),
    json::field<&Settings::video, &VideoPlayerSettings::repeat>("video_repeat"),
    json::field<&Settings::feel, &FeelSettings::guitar>("human_guitar"),
    json::field<&Settings::feel, &FeelSettings::bass>("human_bass"),
    json::field<&Settings::feel, &FeelSettings::keys>("human_keys"),
    json::field<&Settings::feel, &FeelSettings::drums>("human_drums"),
    json::field<&Settings::feel, &FeelSettings::strings>("human_strings"),
    json::field<&Settings::feel, &FeelSettings::winds>("human_winds"),
    json::field<&Settings::feel, &FeelSettings::synth>("human_synth"),
    json::field<&Settings::feel, &FeelSettings::guitar_real>("guitar_real"),
    json::field<&Settings::feel, &FeelSettings::enhance_mode>("enhance_mode"),
};
// The Of<Settings> argument carries no data and only selects this overload. An unqualified call
// finds it through the namespace of Settings, since argument-dependent lookup also searches the
// namespaces of template arguments. The function must therefore stay in zov::config, outside the
// unnamed namespace above, where other source files could not link to it.
json::Form<Settings> json_form(json::Of<Settings>) {
  // The table is a template argument, so it has to be a constant expression. That is why
  // recording_switch is constexpr like the table itself: an entry made by an ordinary function
  // would not compile here. The quoted name is a template argument too and has no part in the
  // keys.
  return json::record<"Settings", settings_fields>();
}

// The defaults come in by value, so the caller's own settings stay as they were unless the caller
// moves them in. They are the record that reading starts from, which counts for more than absent
// keys: the recording switches look at the format already there before they change it. If that
// format is WAV, a file with "rec_wav": false gives MP3; if it is FLAC, the same entry leaves
// FLAC. A caller with other defaults can thus get another result from the same text.
Result<Settings> settings_from_json(std::string_view text, Settings defaults) {
  // Moving hands over the lists and strings inside the settings without copying them. The
  // parameter must not be used after this call, as its contents are then unspecified.
  return json::read(text, std::move(defaults));
}

// The counterpart of settings_from_json, working from the same table, so a key added there is
// covered in both directions at once. It returns plain text and not a Result, so a caller has no
// failure to check at this step; writing the text to disk is left to the caller.
std::string to_json(const Settings& settings) {
  // The newline ends the last line of the text. JSON allows white space after the outermost value,
  // so it does not alter what the text means.
  return json::write(settings, json::Layout::pretty) + '\n';
}

}  // namespace zov::config
