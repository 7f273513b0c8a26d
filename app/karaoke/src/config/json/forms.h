// The JSON forms of the records inside the settings, for `json::read` and `json::write`.
#pragma once

#include <concepts>

#include "config/lights.h"
#include "config/planner.h"
#include "config/settings.h"
#include "zov_json/form.h"
#include "zov_json/json.h"

namespace zov::synth {

// The forms stand in the namespace of the type they describe, because the templates in `json` find
// them by argument-dependent lookup. The empty-handed `json::Of` parameter picks the overload, as
// a return type alone could not.
json::Form<InsertKind> json_form(json::Of<InsertKind>);
json::Form<InsertParams> json_form(json::Of<InsertParams>);
json::Form<StripParams> json_form(json::Of<StripParams>);
json::Form<GroupParams> json_form(json::Of<GroupParams>);
json::Form<FxParams> json_form(json::Of<FxParams>);
json::Form<StemFx> json_form(json::Of<StemFx>);
json::Form<SplitMap> json_form(json::Of<SplitMap>);
// Stored as a record of two lists, from which the curve is built again on reading.
json::Form<EqCurve> json_form(json::Of<EqCurve>);
json::Form<ClickRoute> json_form(json::Of<ClickRoute>);
// Read from a list of any length, unlike other arrays.
json::Form<config::Groups> json_form(json::Of<config::Groups>);

}  // namespace zov::synth

namespace zov::config {

// The codes of config/codes.h, which the file stores as plain numbers, as every older file has them.
template <class Code>
concept NumberedCode =
    std::same_as<Code, CpuMode> || std::same_as<Code, AudioSteady> || std::same_as<Code, AutoStop> ||
    std::same_as<Code, UiLook> || std::same_as<Code, Repeat> || std::same_as<Code, EnhanceMode>;

// The concept keeps this template to the six numbered codes; without it, enums that are stored by
// name, such as `BgFit`, would match it too. A new numbered code has to be added to the concept.
template <NumberedCode Code>
json::Form<Code> json_form(json::Of<Code>) {
  using Number = std::underlying_type_t<Code>;
  return {[](json::Reader& in, Code& code) {
            Number number = 0;
            if (!json::read_value(in, number)) return false;
            // A cast from an integer of the same width keeps numbers that have no enumerator, so
            // code that switches over such a value must cope with one it does not know.
            code = static_cast<Code>(number);
            return true;
          },
          [](json::Writer& out, const Code& code) { json::write_value(out, static_cast<Number>(code)); }};
}

// Stored by name, like the skin and the theme mode, so the file does not depend on the
// enumerators' numbers.
json::Form<Lang> json_form(json::Of<Lang>);
json::Form<Skin> json_form(json::Of<Skin>);
json::Form<ThemeMode> json_form(json::Of<ThemeMode>);
json::Form<CustomTheme> json_form(json::Of<CustomTheme>);
json::Form<MyTheme> json_form(json::Of<MyTheme>);
json::Form<BgFit> json_form(json::Of<BgFit>);
// Either a bare name or an object with a single member, depending on the kind: "Solid", or
// {"Folder": "pictures"}.
json::Form<BgSource> json_form(json::Of<BgSource>);
json::Form<Background> json_form(json::Of<Background>);

json::Form<LyricMode> json_form(json::Of<LyricMode>);
json::Form<ChordStyle> json_form(json::Of<ChordStyle>);
json::Form<LyricColors> json_form(json::Of<LyricColors>);
json::Form<PartColors> json_form(json::Of<PartColors>);
json::Form<LyricBorder> json_form(json::Of<LyricBorder>);
json::Form<LyricBorders> json_form(json::Of<LyricBorders>);
json::Form<SecondScreen> json_form(json::Of<SecondScreen>);
json::Form<LedConfig> json_form(json::Of<LedConfig>);

// An object whose only key is the kind, with the fields inside it: {"Cc": {"ch": 0, "num": 7}}.
json::Form<Trigger> json_form(json::Of<Trigger>);
// A bare name, or an object with the channel for the actions that need one: "Stop", or
// {"ChannelMute": 9}.
json::Form<Action> json_form(json::Of<Action>);
// Reading a binding needs both its trigger and its action.
json::Form<Bind> json_form(json::Of<Bind>);

json::Form<MicSettings> json_form(json::Of<MicSettings>);
json::Form<SavedInstrument> json_form(json::Of<SavedInstrument>);
json::Form<SavedPiece> json_form(json::Of<SavedPiece>);

json::Form<SongCut> json_form(json::Of<SongCut>);
json::Form<StemSave> json_form(json::Of<StemSave>);
json::Form<Prefs> json_form(json::Of<Prefs>);
json::Form<SongMix> json_form(json::Of<SongMix>);
json::Form<SetItem> json_form(json::Of<SetItem>);
json::Form<SetList> json_form(json::Of<SetList>);

}  // namespace zov::config

namespace zov::lights {

json::Form<FixtureKind> json_form(json::Of<FixtureKind>);
json::Form<Effect> json_form(json::Of<Effect>);
json::Form<Fixture> json_form(json::Of<Fixture>);
// The whole of lights.json, with its list of fixtures.
json::Form<Config> json_form(json::Of<Config>);

}  // namespace zov::lights

namespace zov::planner {

json::Form<Task> json_form(json::Of<Task>);
json::Form<Job> json_form(json::Of<Job>);
json::Form<Place> json_form(json::Of<Place>);
json::Form<Store> json_form(json::Of<Store>);

}  // namespace zov::planner
