// The keys of lights.json.
#include "config/lights.h"

#include "config/json/forms.h"
#include "config/json/load_once.h"
#include "zov_json/record.h"

namespace zov::lights {

// A name belongs to the enumerator at the same position, so the list has to follow the order of
// `FixtureKind`. Changing a spelling cuts off the files that already use it.
constexpr std::string_view fixture_kind_names[] = {"Dimmer1", "Rgb3", "Rgbw4", "DimRgb4", "Rgb7"};
json::Form<FixtureKind> json_form(json::Of<FixtureKind>) {
  return json::enumeration<FixtureKind, fixture_kind_names>();
}

constexpr std::string_view effect_names[] = {"Still", "Rainbow", "Chase", "Breathe", "Beat", "Swap"};
json::Form<Effect> json_form(json::Of<Effect>) {
  return json::enumeration<Effect, effect_names>();
}

// None of the keys is marked as required, here or in the configuration below.
constexpr json::Field<Fixture> fixture_fields[] = {
    json::field<&Fixture::name>("name"),
    json::field<&Fixture::address>("address"),
    json::field<&Fixture::kind>("kind"),
    json::field<&Fixture::enabled>("enabled"),
};
json::Form<Fixture> json_form(json::Of<Fixture>) {
  return json::record<"Fixture", fixture_fields>();
}

constexpr json::Field<Config> config_fields[] = {
    json::field<&Config::fixtures>("fixtures"), json::field<&Config::ip>("ip"),
    json::field<&Config::universe>("universe"), json::field<&Config::master>("master"),
    json::field<&Config::color>("color"),       json::field<&Config::effect>("effect"),
    json::field<&Config::bpm>("bpm"),           json::field<&Config::strobe>("strobe"),
};
json::Form<Config> json_form(json::Of<Config>) {
  return json::record<"Config", config_fields>();
}

std::string config_to_json(const Config& lights) {
  return json::write(lights, json::Layout::pretty);
}

Result<Config> config_from_json(std::string_view text) {
  return json::read<Config>(text);
}

// Without a data folder the file has no path: loading then leaves the lights as they are, and
// saving succeeds without writing.
config::DataFile config_file(const std::optional<std::string>& data_folder) {
  return config::DataFile::in_folder(data_folder, "lights.json");
}

// Only the first call for a `file` reads; later ones return at once and so cannot undo changes
// made since. When reading or parsing fails, `lights` keeps what the caller put there, because the
// record is assigned only after a full parse.
void load_config(config::DataFile& file, Config& lights) {
  config::load_once(file, lights);
}

// The text is complete before the file is touched. Unlike a failed load, a failed save is reported
// to the caller.
Result<> save_config(config::DataFile& file, const Config& lights) {
  return file.save(config_to_json(lights));
}

}  // namespace zov::lights
