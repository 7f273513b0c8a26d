// The stored forms of the lyrics' style, the second screen and the LED sign.
#include "config/json/forms.h"
#include "zov_json/record.h"

namespace zov::config {

// Gives the lyric and chord styles, the second screen and the LED sign their stored forms.
// Enumerations are kept as names and structs as records with named keys. The name arrays are
// matched to their enumerators by position alone, so "Scroll", "Classic" and "Wide" must keep the
// order scroll, classic, wide; a name put in the middle of one list only would shift the meaning
// of those after it.
constexpr std::string_view lyric_mode_names[] = {"Scroll", "Classic", "Wide"};
json::Form<LyricMode> json_form(json::Of<LyricMode>) {
  return json::enumeration<LyricMode, lyric_mode_names>();
}

// The same pairing by position: strip is the third enumerator, value 2, and "Strip" is at index 2.
constexpr std::string_view chord_style_names[] = {"Guitar", "Piano", "Strip"};
json::Form<ChordStyle> json_form(json::Of<ChordStyle>) {
  return json::enumeration<ChordStyle, chord_style_names>();
}

constexpr json::Field<LyricColors> lyric_colors_fields[] = {
    json::field<&LyricColors::unsung>("unsung"),
    json::field<&LyricColors::sung>("sung"),
    json::field<&LyricColors::wipe>("wipe"),
    json::field<&LyricColors::outline>("outline"),
};
json::Form<LyricColors> json_form(json::Of<LyricColors>) {
  return json::record<"LyricColors", lyric_colors_fields>();
}

// There is no key for a first singer, whose colour is the "sung" key of LyricColors.
constexpr json::Field<PartColors> part_colors_fields[] = {
    json::field<&PartColors::singer2>("singer2"),
    json::field<&PartColors::singer3>("singer3"),
    json::field<&PartColors::harmony>("harmony"),
};
json::Form<PartColors> json_form(json::Of<PartColors>) {
  return json::record<"PartColors", part_colors_fields>();
}

// Colour and width are separate keys, so a layer turned off by a width of 0 still keeps its colour
// in the file.
constexpr json::Field<LyricBorder> lyric_border_fields[] = {
    json::field<&LyricBorder::inner_color>("inner_color"),
    json::field<&LyricBorder::inner_width>("inner_width"),
    json::field<&LyricBorder::outer_color>("outer_color"),
    json::field<&LyricBorder::outer_width>("outer_width"),
    json::field<&LyricBorder::shadow_color>("shadow_color"),
    json::field<&LyricBorder::shadow_width>("shadow_width"),
};
json::Form<LyricBorder> json_form(json::Of<LyricBorder>) {
  return json::record<"LyricBorder", lyric_border_fields>();
}

// Both keys hold a whole LyricBorder, so a key added to the table above appears under "normal" and
// under "sung".
constexpr json::Field<LyricBorders> lyric_borders_fields[] = {
    json::field<&LyricBorders::normal>("normal"),
    json::field<&LyricBorders::sung>("sung"),
};
json::Form<LyricBorders> json_form(json::Of<LyricBorders>) {
  return json::record<"LyricBorders", lyric_borders_fields>();
}

constexpr json::Field<SecondScreen> second_screen_fields[] = {
    json::field<&SecondScreen::open>("open"),       json::field<&SecondScreen::fullscreen>("fullscreen"),
    json::field<&SecondScreen::pos>("pos"),         json::field<&SecondScreen::size>("size"),
    json::field<&SecondScreen::monitor>("monitor"),
};
json::Form<SecondScreen> json_form(json::Of<SecondScreen>) {
  return json::record<"SecondScreen", second_screen_fields>();
}

// None of these keys is marked required.
constexpr json::Field<LedConfig> led_config_fields[] = {
    json::field<&LedConfig::on>("on"),
    json::field<&LedConfig::screen1>("screen1"),
    json::field<&LedConfig::screen2>("screen2"),
    json::field<&LedConfig::text>("text"),
    json::field<&LedConfig::saved>("saved"),
    json::field<&LedConfig::speed>("speed"),
    json::field<&LedConfig::height_pct>("height_pct"),
    json::field<&LedConfig::color>("color"),
    json::field<&LedConfig::bottom>("bottom"),
    json::field<&LedConfig::mode>("mode"),
};
json::Form<LedConfig> json_form(json::Of<LedConfig>) {
  return json::record<"LedConfig", led_config_fields>();
}

}  // namespace zov::config
