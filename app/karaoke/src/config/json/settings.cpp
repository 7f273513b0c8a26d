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
  return {{name,
           {},
           [](json::Reader& in, void* record, json::FieldOptions how) {
             bool on = false;
             if (!json::detail::read_field(in, on, how)) return false;
             record::Format& chosen = static_cast<Settings*>(record)->rec_format;
             if (on && chosen != record::Format::flac) chosen = format;
             if (!on && chosen == format) chosen = record::Format::mp3;
             return true;
           },
           [](json::Writer& out, const void* record, const json::detail::AnyField& field) {
             out.member(field.name, static_cast<const Settings*>(record)->rec_format == format);
           }}};
}

}  // namespace

constexpr json::Field<Settings> settings_fields[] = {
    json::field<&Settings::library>("library", json::path | json::read_only),
    json::field<&Settings::soundfont>("soundfont", json::path | json::read_only),
    json::field<&Settings::soundfonts>("soundfonts", json::path),
    json::field<&Settings::lite_fonts>("lite_fonts", json::path),
    json::field<&Settings::cpu_mode>("cpu_mode"),
    json::field<&Settings::audio_steady>("audio_steady"),
    json::field<&Settings::lowspec>("lowspec"),
    json::field<&Settings::auto_light>("auto_light"),
    json::field<&Settings::routing>("routing"),
    json::field<&Settings::drum_lock>("drum_lock"),
    json::field<&Settings::genre>("genre"),
    json::field<&Settings::genre_fonts>("genre_fonts", json::path),
    json::field<&Settings::genre_preset>("genre_preset"),
    json::field<&Settings::room>("room"),
    json::field<&Settings::level_memory>("level_memory"),
    json::field<&Settings::drum_preset>("drum_preset"),
    json::field<&Settings::chan_offsets>("chan_offsets"),
    json::field<&Settings::instruments>("instruments"),
    json::field<&Settings::pieces>("pieces"),
    json::field<&Settings::kit_tune>("kit_tune"),
    json::field<&Settings::kit_decay>("kit_decay"),
    json::field<&Settings::snare_soft>("snare_soft"),
    json::field<&Settings::studio_look>("studio_look"),
    json::field<&Settings::fx>("fx"),
    json::field<&Settings::inserts>("inserts"),
    json::field<&Settings::groups>("groups"),
    json::field<&Settings::fx_saved>("fx_saved"),
    json::field<&Settings::device>("device"),
    json::field<&Settings::midi_out>("midi_out"),
    json::field<&Settings::midi_in>("midi_in"),
    json::field<&Settings::midi_ins>("midi_ins"),
    json::field<&Settings::midi_in_channel>("midi_in_channel"),
    json::field<&Settings::midi_binds>("midi_binds"),
    json::field<&Settings::volume>("volume"),
    json::field<&Settings::lyric_scale>("lyric_scale"),
    json::field<&Settings::lyric_offset_ms>("lyric_offset_ms"),
    json::field<&Settings::lyric_mode>("lyric_mode"),
    json::field<&Settings::melody_off>("melody_off"),
    json::field<&Settings::mixer_melody_fixed>("mixer_melody_fixed"),
    json::field<&Settings::show_clock>("show_clock"),
    json::field<&Settings::led>("led"),
    json::field<&Settings::show_chords>("show_chords"),
    json::field<&Settings::chords_over_lyrics>("chords_over_lyrics"),
    json::field<&Settings::chords_hidden>("chords_hidden"),
    json::field<&Settings::chord_style>("chord_style"),
    json::field<&Settings::chord_box_pct>("chord_box_pct"),
    json::field<&Settings::show_beats>("show_beats"),
    json::field<&Settings::lyric_colors>("lyric_colors"),
    json::field<&Settings::part_colors>("part_colors"),
    json::field<&Settings::lyric_parts>("lyric_parts"),
    json::field<&Settings::lyric_outline>("lyric_outline"),
    json::field<&Settings::lyric_borders>("lyric_borders"),
    json::field<&Settings::lyric_font>("lyric_font", json::path),
    json::field<&Settings::second_screen>("second_screen"),
    json::field<&Settings::background>("background", json::inherit_defaults),
    json::field<&Settings::search_timeout_secs>("search_timeout_secs"),
    json::field<&Settings::lyric_preview>("lyric_preview"),
    json::field<&Settings::queue_timeout_secs>("queue_timeout_secs"),
    json::field<&Settings::scan_dedupe>("scan_dedupe"),
    json::field<&Settings::ignored_songs>("ignored_songs", json::path),
    json::field<&Settings::advanced>("advanced"),
    json::field<&Settings::lite_ready>("lite_ready"),
    json::field<&Settings::score_enabled>("score_enabled"),
    json::field<&Settings::crowd_fx>("crowd_fx"),
    json::field<&Settings::crowd_level>("crowd_level"),
    json::field<&Settings::song_gap_secs>("song_gap_secs"),
    json::field<&Settings::sample_rate>("sample_rate"),
    json::field<&Settings::part_lock>("part_lock"),
    json::field<&Settings::keep_key_speed>("keep_key_speed"),
    json::field<&Settings::start_trim>("start_trim"),
    json::field<&Settings::lead_bars>("lead_bars"),
    json::field<&Settings::medley>("medley"),
    json::field<&Settings::medley_detail>("medley_detail"),
    json::field<&Settings::medley_lock_speed>("medley_lock_speed"),
    json::field<&Settings::medley_speed_bpm>("medley_speed_bpm"),
    json::field<&Settings::medley_lock_key>("medley_lock_key"),
    json::field<&Settings::medley_key>("medley_key"),
    json::field<&Settings::medley_lock_fill>("medley_lock_fill"),
    json::field<&Settings::medley_trim>("medley_trim"),
    json::field<&Settings::medley_fill>("medley_fill"),
    json::field<&Settings::drum_mix>("drum_mix"),
    json::field<&Settings::language>("language"),
    json::field<&Settings::song_mixes>("song_mixes"),
    json::field<&Settings::stem_bare>("stem_bare"),
    json::field<&Settings::stem_genres>("stem_genres"),
    json::field<&Settings::midi_loud>("midi_loud"),
    json::field<&Settings::stage_layout>("stage_layout"),
    json::field<&Settings::song_cuts>("song_cuts"),
    json::field<&Settings::setlists>("setlists"),
    json::field<&Settings::mixer_docked>("mixer_docked"),
    json::field<&Settings::mixer_keep>("mixer_keep"),
    json::field<&Settings::hide_bar>("hide_bar"),
    json::field<&Settings::tour_done>("tour_done"),
    json::field<&Settings::general_mix>("general_mix"),
    json::field<&Settings::mixer_compact>("mixer_compact"),
    json::field<&Settings::mixer_slim>("mixer_slim"),
    json::field<&Settings::mixer_pin>("mixer_pin"),
    json::field<&Settings::mixer_drums_init>("mixer_drums_init"),
    json::field<&Settings::mixer_builtin_init>("mixer_builtin_init"),
    json::field<&Settings::mixer_first_size>("mixer_first_size"),
    json::field<&Settings::mixer_folded>("mixer_folded"),
    recording_switch<record::Format::wav>("rec_wav"),
    recording_switch<record::Format::flac>("rec_flac"),
    json::field<&Settings::rec_kbps>("rec_kbps"),
    json::field<&Settings::rec_auto_stop>("rec_auto_stop"),
    json::field<&Settings::ui_large>("ui_large"),
    json::field<&Settings::ui_look>("ui_look"),
    json::field<&Settings::dj_custom>("dj_custom"),
    json::field<&Settings::metronome_follow>("metronome_follow"),
    json::field<&Settings::perc_on>("perc_on"),
    json::field<&Settings::fx_volume>("fx_volume"),
    json::field<&Settings::eq_gains>("eq_gains"),
    json::field<&Settings::eq_q>("eq_q"),
    json::field<&Settings::master_eq_on>("master_eq_on"),
    json::field<&Settings::auto_level>("auto_level"),
    json::field<&Settings::auto_level_db>("auto_level_db"),
    json::field<&Settings::theme>("theme"),
    json::field<&Settings::theme_custom>("theme_custom"),
    json::field<&Settings::my_themes>("my_themes"),
    json::field<&Settings::zovm_prefs>("zovm_prefs"),
    json::field<&Settings::skin>("skin"),
    json::field<&Settings::skin_auto>("skin_auto"),
    json::field<&Settings::skin_fx>("skin_fx"),
    json::field<&Settings::skin_bg>("skin_bg"),
    json::field<&Settings::click_route>("click_route"),
    json::field<&Settings::click_device>("click_device"),
    json::field<&Settings::mic>("mic"),
    json::field<&Settings::out_split>("out_split"),
    json::field<&Settings::out_mono>("out_mono"),
    json::field<&Settings::out_channels>("out_channels"),
    json::field<&Settings::asio>("asio"),
    json::field<&Settings::kit_files>("kit_files", json::path),
    json::field<&Settings::kit_free>("kit_free"),
    json::field<&Settings::kit_mix>("kit_mix"),
    json::field<&Settings::remote_on>("remote_on"),
    json::field<&Settings::mp3_folders>("mp3_folders", json::path),
    json::field<&Settings::inter_on>("inter_on"),
    json::field<&Settings::inter_paths>("inter_paths", json::path),
    json::field<&Settings::inter_volume>("inter_volume"),
    json::field<&Settings::auto_update>("auto_update"),
    json::field<&Settings::test_songs_added>("test_songs_added"),
    json::field<&Settings::update_url>("update_url"),
    json::field<&Settings::vst_path>("vst_path"),
    json::field<&Settings::vst_params>("vst_params"),
    json::field<&Settings::error_report>("error_report"),
    json::field<&Settings::mp3_volume>("mp3_volume"),
    json::field<&Settings::mp3_shuffle>("mp3_shuffle"),
    json::field<&Settings::mp3_repeat>("mp3_repeat"),
    json::field<&Settings::mp3_eq_on>("mp3_eq_on"),
    json::field<&Settings::mp3_preamp>("mp3_preamp"),
    json::field<&Settings::mp3_eq>("mp3_eq"),
    json::field<&Settings::video_folders>("video_folders", json::path),
    json::field<&Settings::video_volume>("video_volume"),
    json::field<&Settings::video_shuffle>("video_shuffle"),
    json::field<&Settings::video_repeat>("video_repeat"),
    json::field<&Settings::human_guitar>("human_guitar"),
    json::field<&Settings::human_bass>("human_bass"),
    json::field<&Settings::human_keys>("human_keys"),
    json::field<&Settings::human_drums>("human_drums"),
    json::field<&Settings::human_strings>("human_strings"),
    json::field<&Settings::human_winds>("human_winds"),
    json::field<&Settings::human_synth>("human_synth"),
    json::field<&Settings::guitar_real>("guitar_real"),
    json::field<&Settings::enhance_mode>("enhance_mode"),
};
json::Form<Settings> json_form(json::Of<Settings>) {
  return json::record<"Settings", settings_fields>();
}

Result<Settings> settings_from_json(std::string_view text, Settings defaults) {
  return json::read(text, std::move(defaults));
}

std::string to_json(const Settings& settings) {
  return json::write(settings, json::Layout::pretty) + '\n';
}

}  // namespace zov::config
