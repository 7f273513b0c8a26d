/*
 * Checks the two directions of the settings format: settings_from_json lays a text over a set of
 * defaults, and to_json writes the result out in a fixed order and layout. Most tests go round
 * through both and compare either the text or the Settings. Stored files pin the exact bytes,
 * while changed_settings supplies a value off its default for the keys it holds. The last tests
 * cover what is refused and what the writer must repair so that its own output can be read.
 */
#include <gmock/gmock.h>

#include <limits>

#include "changed_settings.h"
#include "config/settings_file.h"
#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_test/results.h"

namespace zov::config {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const Settings defaults = default_settings({.processors = 8});

// For text that must be accepted; tests of a refusal call settings_from_json directly to get at
// the error.
Settings read(std::string_view text) {
  return test::must(settings_from_json(text, defaults));
}

// Takes spaces out of string values as well, so both sides of a comparison have to go without
// them.
std::string squeezed(std::string_view text) {
  return replace_all(replace_all(text, "\n", ""), " ", "");
}

// The top-level members of an indented text, each as `"key":value`.
std::vector<std::string> members(std::string_view text) {
  std::vector<std::string> found;
  for (const auto line : split_lines(text)) {
    // A key exactly two spaces in opens a new member; deeper lines and its closing bracket are
    // added to it, and the unindented outer braces are skipped. The first indented line must be a
    // key, because back() on an empty vector is undefined.
    if (line.starts_with("  \"")) found.emplace_back();
    if (line.starts_with("  ")) found.back() += squeezed(line);
  }
  for (auto& member : found) {
    // The last member has no comma, so dropping it from the others makes a member compare equal
    // wherever it stands.
    if (member.ends_with(',')) member.pop_back();
  }
  return found;
}

TEST(SettingsJson, WritesEveryKeyButTheTwoOldOnesAndReadsThemBack) {
  auto settings = read(R"({"library": "songs", "soundfont": "a.sf2"})");
  EXPECT_EQ(settings.retired.library, "songs");

  const auto text = to_json(settings);

  EXPECT_THAT(text, StartsWith("{\n  \"soundfonts\": [],\n  \"lite_fonts\": [],\n"));
  EXPECT_THAT(text, EndsWith(",\n  \"enhance_mode\": 0\n}\n"));
  // Adding a key to to_json or taking one away changes this count. The two old keys are not in it.
  EXPECT_EQ(members(text).size(), 162u);
  EXPECT_EQ(read(text), defaults);
}

std::string stored_file(std::string_view name) {
  return test::must(read_text_file(std::string(ZOV_CONFIG_FILES) + "/" + std::string(name)));
}

// Every key off its default, as a release wrote it: read and written again, not a byte of it may move. A key
// that the player does not know is left out, as it always was.
TEST(SettingsJson, WritesAStoredFileBackByteForByte) {
  const auto stored = stored_file("full_config.json");
  auto with_unknown = stored;
  // Position 2 is just after the opening brace and newline, so the unknown key comes first. Its
  // nested value has to be skipped to the right end for the keys behind it to be read.
  with_unknown.insert(2, "  \"stage_fog\": [1, {\"on\": true}],\n");

  for (const auto& text : {stored, with_unknown}) EXPECT_EQ(to_json(read(text)), stored);
  // Without this, a stored file of plain defaults would pass the loop even if the reader ignored
  // every key.
  EXPECT_NE(read(stored), defaults);
}

TEST(SettingsJson, WritesTheDefaultsAsARelease) {
  // A default changed in the code alone fails here, because the stored file still holds the old
  // value.
  EXPECT_EQ(to_json(defaults), stored_file("default_config.json"));
  EXPECT_EQ(read(stored_file("default_config.json")), defaults);
}

// The two recording switches are kept as they were read, both on too; FLAC wins over WAV, and neither is MP3.
TEST(SettingsJson, KeepsBothRecordingSwitchesAndRecordsInTheOneThatWins) {
  struct Case {
    std::string_view text;
    record::Format format;
    std::string_view written;
  };
  const Case cases[] = {
      {R"({})", record::Format::mp3, R"("rec_wav":false,"rec_flac":false)"},
      {R"({"rec_wav": true})", record::Format::wav, R"("rec_wav":true,"rec_flac":false)"},
      {R"({"rec_wav": true, "rec_flac": true})", record::Format::flac, R"("rec_wav":true,"rec_flac":true)"},
      {R"({"rec_flac": true})", record::Format::flac, R"("rec_wav":false,"rec_flac":true)"},
  };
  for (const Case& c : cases) {
    const Settings settings = read(c.text);
    EXPECT_EQ(settings.recording.format(), c.format) << c.text;
    EXPECT_THAT(squeezed(to_json(settings)), HasSubstr(c.written)) << c.text;
  }
}

TEST(SettingsJson, KeepsEveryKeyAsItWasRead) {
  auto written = members(to_json(read(changed_settings)));
  // changed_settings has no groups, but to_json writes them from the defaults. Left in, they would
  // break both comparisons below.
  std::erase_if(written, [](const std::string& member) { return member.starts_with("\"groups\""); });

  EXPECT_THAT(written, testing::ElementsAreArray(members(changed_settings)));
  // No default member may turn up in the written text, so a new key must be given a value off its
  // default in changed_settings.
  for (const auto& member : members(to_json(defaults))) {
    EXPECT_THAT(written, testing::Not(testing::Contains(member)));
  }
}

TEST(SettingsJson, WritesWhatItReadsByteForByte) {
  auto settings = read(changed_settings);
  // Fills the groups that changed_settings leaves out, including the last one, so that they make
  // the round trip too.
  settings.mixer.groups[0].gain_db = -6;
  settings.mixer.groups[5] = {.mute = true, .fx_bypass = true, .eq = settings.songs.mixes[0].channels[0]};
  settings.mixer.groups[5].fx[4] = settings.master.inserts[9];
  const auto text = to_json(settings);

  EXPECT_EQ(to_json(read(text)), text);
  EXPECT_EQ(read(text), settings);
}

TEST(SettingsJson, ReadsTheArrayFormByPosition) {
  const auto settings = read(changed_settings);
  // The two nulls hold the places of the old keys, which come first in the array form although
  // they are no longer written.
  std::string values = "[null,null";
  // The first colon ends the key. The values come from squeezed text and are read back, so strings
  // in changed_settings must not contain spaces.
  for (const auto& member : members(to_json(settings))) values += "," + member.substr(member.find(':') + 1);

  EXPECT_EQ(read(values + "]"), settings);
  EXPECT_THAT(test::error_of(settings_from_json(values + ",0]", defaults)),
              StartsWith("trailing characters"));
  EXPECT_EQ(read("[null]"), defaults);
}

TEST(SettingsJson, TakesWhatIsMissingFromThisMachinesDefaults) {
  const auto weak = default_settings({.processors = 2, .background_folder = "assets"});
  // Setting dim alone must leave the rest of the background as this machine has it. Volume with a
  // capital is an unknown key, so its 0 is ignored.
  auto expected = weak;
  expected.stage.background.dim = 0.5f;

  for (const auto* text :
       {R"({"background": {"dim": 0.5}})", R"({"Volume": 0, "background": {"dim": 0.5}})"}) {
    EXPECT_EQ(test::must(settings_from_json(text, weak)), expected) << text;
  }
}

TEST(SettingsJson, ReplacesADefaultListOrSlotWhole) {
  // Lists are not merged item by item: eq_q ends up with one value, and a null slot is emptied
  // rather than given its default.
  const auto settings = read(R"({"eq_q": [2], "mic": {"strips": [[1]]}, "inserts":
      [null, {"kind": "Wah", "values": [1, 2, 3, 4]}, null, null, null, null, null, null, null, null]})");

  EXPECT_THAT(settings.master.eq_q, ElementsAre(2));
  EXPECT_THAT(settings.mic.strips, ElementsAre(ElementsAre(1)));
  EXPECT_FALSE(settings.master.inserts[0]);
  EXPECT_EQ(settings.master.inserts[1], (synth::InsertParams{synth::InsertKind::wah, false, {1, 2, 3, 4}}));
}

TEST(SettingsJson, MakesSixGroupsOfAnyNumber) {
  // An empty array is a group with nothing changed, and the four groups not given are filled in.
  // In the short eq array, 2 lands in the first field, gain_db.
  const auto few = read(R"({"groups": [[], {"gain_db": -6, "fx_bypass": true, "eq": [2]}]})");
  auto expected = defaults.mixer.groups;
  expected[1] = {.gain_db = -6, .fx_bypass = true, .eq = {.gain_db = 2}};
  EXPECT_EQ(few.mixer.groups, expected);
  EXPECT_EQ(read(to_json(few)), few);

  // Of eight groups the first six stay, so the last one kept has gain 6. Those beyond are dropped
  // but still checked, as the refusal of a bad seventh group below shows.
  EXPECT_EQ(read(R"({"groups": [[1], [2], [3], [4], [5], [6], [7], [8]]})").mixer.groups[5].gain_db, 6);
}

TEST(SettingsJson, WidensAndBoundsASavedCurve) {
  // Four saved bands go to places 0, 2, 5 and 7 of eight, and the places between get gain 0 and
  // their own frequencies. Gain 40 is cut to 12 and frequency 10 raised to 30. Nothing is sorted:
  // 1000 stays ahead of 800.
  const auto eq =
      read(R"({"zovm_prefs": [0, [[1, 2, 3, 40], [10, 1000, 5000, 12000]]]})").songs.zovm_prefs.eq;

  EXPECT_THAT(eq.gains, ElementsAre(1, 0, 2, 0, 0, 3, 0, 12));
  EXPECT_THAT(eq.freqs, ElementsAre(30, 200, 1000, 800, 1600, 5000, 6400, 12000));
}

TEST(SettingsJson, ShowsAPlainBackgroundForASourceThatItDoesNotKnow) {
  using enum BgSource::Kind;
  const std::pair<std::string, BgSource> cases[] = {
      {R"("Solid")", {solid}},
      {R"({"Solid": null})", {solid}},
      {R"({"Image": "a.jpg"})", {image, "a.jpg"}},
      {R"({"Folder": "a"})", {folder, "a"}},
      {R"({"Video": "a.mp4"})", {video, "a.mp4"}},
      {R"({"Theme": 255})", {theme, "", 255}},
      {R"({"Theme": 300})", {}},
      {R"("Image")", {}},
      {R"("Hologram")", {}},
      {R"({"Solid": 1})", {}},
      {R"({"Image": "a", "Video": "b"})", {}},
      {"[[null]]", {}},
  };
  for (const auto& [source, expected] : cases) {
    const auto settings = read(R"({"background": {"source": )" + source + R"(, "dim": 1}})");
    // The dim after the source shows that reading goes on behind a source that was not understood.
    // Malformed JSON in the same place still refuses the whole text.
    EXPECT_EQ(settings.stage.background, (Background{.source = expected, .dim = 1})) << source;
    EXPECT_EQ(read(to_json(settings)), settings) << source;
  }
}

TEST(SettingsJson, RefusesTheWholeTextAndSaysWhy) {
  // The column counts the characters read before the error: the brace, the key, the colon and the
  // space make 11, and the bracket after them is not counted.
  const std::pair<const char*, const char*> cases[] = {
      {"null", "invalid type: null, expected struct Settings"},
      {R"({"volume": null})", "invalid type: null"},
      {R"({"volume": [1]})", "invalid type: sequence, expected f32 at line 1 column 11"},
      {R"({"volume": {}})", "invalid type: map, expected f32 at line 1 column 11"},
      {R"({"library": 1})", "expected path string"},
      {R"({"routing": [0]})", "invalid length 1, expected an array of length 16"},
      {R"({"drum_lock": [36]})", "invalid length 1, expected a tuple of size 2"},
      {R"({"groups": null})", "expected a sequence"},
      {R"({"groups": [[], [], [], [], [], [], {"mute": 1}]})", "expected a boolean"},
      {R"({"groups": [{"fx": [["Delay", true]]}]})",
       "length 2, expected struct InsertParams with 3 elements"},
      {R"({"language": "thai"})", "unknown variant `thai`, expected one of `Thai`, `English`, `Lao`"},
      {R"({"background": {"source": {"Theme": }}})", "expected value"},
      {R"({"zovm_prefs": {"eq": null}})", "expected struct CurveSaved"},
      {R"({"my_themes": [{"name": "a"}]})", "missing field `colours`"},
      {R"({"instruments": [[1, "a", 2]]})", "length 3, expected struct SavedInstrument with 4 elements"},
      {R"({"pieces": [{"piece": 1, "font": "a", "program": 2}]})", "missing field `bank`"},
      {R"({"song_cuts": [[]]})", "invalid length 0, expected struct SongCut with 3 elements"},
      {R"({"song_mixes": [["a", [], [], 2]]})", "invalid length 4, expected struct SongMix with 9 elements"},
      {R"({"stem_genres": {"g0": [[0, 0, false, 0, false, {}]]}})", "struct StemSave with 7 elements"},
      {R"({"setlists": [{"items": [{"speed": 1}]}]})", "missing field `song`"},
      {R"({"midi_binds": [["Cc"]]})", "invalid type: unit variant, expected struct variant"},
      {R"({"midi_binds": [[{"Pad": []}]]})", "unknown variant `Pad`, expected `Cc` or `Note`"},
      {R"({"midi_binds": [[{"Note": [0]}]]})", "expected struct variant Trigger::Note with 2 elements"},
      {R"({"midi_binds": [[{"Cc": [0, 7]}]]})", "invalid length 1, expected struct Bind with 2 elements"},
      {R"({"midi_binds": [[{"Cc": [0, 7]}, "ChannelMute"]]})", "unit variant, expected newtype variant"},
      {R"({"midi_binds": [[{"Cc": [0, 7]}, {"Stop": 1}]]})", "expected unit"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(test::error_of(settings_from_json(text, defaults)), HasSubstr(message)) << text;
  }
}

TEST(SettingsJson, WritesNothingThatTheNextStartWouldRefuse) {
  // 1e39 is beyond the range of a float, and JSON has no way to write infinity or NaN. A null
  // would not do for the volume, since the reader refuses it. The volume comes back as its
  // default, the gain as 0, and bad UTF-8 as the replacement character, in map keys too.
  auto settings = read(R"({"volume": 1e39, "eq_gains": [-1e39], "tour_done": true})");
  settings.songs.cuts = {{.uid = "A1", .start = std::numeric_limits<double>::quiet_NaN()}};
  settings.sounds.soundfonts = {"bad\xFF.sf2"};
  settings.lyrics.parts["\xC0"] = {1};

  const auto again = read(to_json(settings));

  EXPECT_TRUE(again.ui.tour_done);
  EXPECT_EQ(again.master.volume, defaults.master.volume);
  EXPECT_THAT(again.master.eq_gains, ElementsAre(0));
  EXPECT_THAT(again.songs.cuts, ElementsAre(SongCut{.uid = "A1"}));
  EXPECT_THAT(again.sounds.soundfonts, ElementsAre("bad\uFFFD.sf2"));
  EXPECT_TRUE(again.lyrics.parts.contains("\uFFFD"));
}

}  // namespace
}  // namespace zov::config
