// The stored forms of the interface's language, skins and themes, and of the background.
#include "config/json/forms.h"
#include "zov_json/record.h"

namespace zov::config {

// Names pair with enumerators by position, in this and the other name lists here, so a new one
// must be put at the same place in both.
constexpr std::string_view lang_names[] = {"Thai", "English", "Lao"};
json::Form<Lang> json_form(json::Of<Lang>) {
  return json::enumeration<Lang, lang_names>();
}

constexpr std::string_view skin_names[] = {"Classic",     "Modern",         "Light",     "Custom",
                                           "NewYear",     "Songkran",       "Christmas", "Valentine",
                                           "LoyKrathong", "ChineseNewYear", "Halloween", "Parade"};
json::Form<Skin> json_form(json::Of<Skin>) {
  return json::enumeration<Skin, skin_names>();
}

constexpr std::string_view theme_mode_names[] = {"Dark", "Light", "Custom"};
json::Form<ThemeMode> json_form(json::Of<ThemeMode>) {
  return json::enumeration<ThemeMode, theme_mode_names>();
}

constexpr json::Field<CustomTheme> custom_theme_fields[] = {
    json::field<&CustomTheme::base>("base"),
    json::field<&CustomTheme::text>("text"),
    json::field<&CustomTheme::accent>("accent"),
};
json::Form<CustomTheme> json_form(json::Of<CustomTheme>) {
  return json::record<"CustomTheme", custom_theme_fields>();
}

// A theme needs its name and colours to be read; the other keys may be absent. An empty `picture`
// is left out on writing.
constexpr json::Field<MyTheme> my_theme_fields[] = {
    json::field<&MyTheme::name>("name", json::required),
    json::field<&MyTheme::colours>("colours", json::required),
    json::field<&MyTheme::background>("background", json::path),
    json::field<&MyTheme::dim>("dim"),
    json::field<&MyTheme::picture>("picture", json::omit_empty),
    json::field<&MyTheme::fx>("fx"),
};
json::Form<MyTheme> json_form(json::Of<MyTheme>) {
  return json::record<"MyTheme", my_theme_fields>();
}

constexpr std::string_view bg_fit_names[] = {"Cover", "Contain", "Stretch"};
json::Form<BgFit> json_form(json::Of<BgFit>) {
  return json::enumeration<BgFit, bg_fit_names>();
}

namespace {

using enum json::Variant::Holds;

// In the order of `BgSource::Kind`, since both functions below cast between an index here and the
// kind. An entry with only a name is stored as a bare string; one with `value` is an object with
// that name as its only key.
constexpr json::Variant source_variants[] = {
    {"Plain"}, {"Solid"}, {"Image", value}, {"Folder", value}, {"Theme", value}, {"Video", value},
};

// {"Theme": 3} gives index 4, which is `Kind::theme`, and then reads 3 into `theme`; {"Video":
// "a.mp4"} gives index 5 and reads the path.
bool read_source(json::Reader& in, BgSource& source) {
  std::size_t index = 0;
  if (!json::read_variant(in, source_variants, index)) return false;
  // Assigning a whole new source clears the path and the theme number of the earlier one, so that
  // only the member belonging to the kind is set.
  source = {.kind = static_cast<BgSource::Kind>(index)};
  // A bare name opened no object, so there is no value to read and no end to expect.
  if (source_variants[index].holds == nothing) return true;
  const bool read = source.kind == BgSource::Kind::theme ? json::read_value(in, source.theme)
                                                         : json::read_value(in, source.path);
  // The object has to close after its one member; a second key makes the read fail.
  return read && in.end_single_member();
}

// The mirror of `read_source`: the table decides between name and object, and the kind decides
// which member is the value. A new kind that holds something other than a path needs a branch in
// both.
void write_source(json::Writer& out, const BgSource& source) {
  // The kind is used as an index without a check, so each kind needs its entry in the table.
  const auto& [name, holds] = source_variants[static_cast<std::size_t>(source.kind)];
  if (holds == nothing) {
    out.string(name);
  } else if (source.kind == BgSource::Kind::theme) {
    json::write_variant(out, name, source.theme);
  } else {
    json::write_variant(out, name, source.path);
  }
}

}  // namespace

json::Form<BgSource> json_form(json::Of<BgSource>) {
  return {read_source, write_source};
}

// Of these keys only the source is marked `lenient`, and none is required.
constexpr json::Field<Background> background_fields[] = {
    json::field<&Background::source>("source", json::lenient),
    json::field<&Background::fit>("fit"),
    json::field<&Background::dim>("dim"),
    json::field<&Background::slide_secs>("slide_secs"),
    json::field<&Background::color>("color"),
    json::field<&Background::hue>("hue"),
    json::field<&Background::speed>("speed"),
};
json::Form<Background> json_form(json::Of<Background>) {
  return json::record<"Background", background_fields>();
}

}  // namespace zov::config
