// What each stored record makes of the forms that a hand-edited or an older file may hold.
#include <gmock/gmock.h>

#include "config/json/forms.h"
#include "config/snapshot.h"
#include "zov_json/json.h"
#include "zov_songdb/song_json.h"

namespace zov::config {
namespace {

using testing::HasSubstr;

// The record written back compact, or the reader's error.
template <class T>
std::string read_back(std::string_view text) {
  // Reading and writing in one go lets a single string show what was understood, which defaults
  // were filled in and in what order the fields are written.
  const auto value = json::read<T>(text);
  return value ? json::write(*value) : "error: " + value.error().message;
}

// A plain function pointer is enough for `read`, since both an instance of `read_back` and a
// lambda without captures convert to it. The views point into string literals, which outlive the
// table.
struct Case {
  std::string (*read)(std::string_view);
  std::string_view text;
  std::string_view found;  // in what `read` gives
};

// `found` need only occur somewhere in the result. A long record is therefore checked by a
// fragment, and a text may be listed twice to check two parts of it. A failing case prints its
// text and the loop goes on to the next.
void expect_all(std::span<const Case> cases) {
  for (const auto& [read, text, found] : cases) EXPECT_THAT(read(text), HasSubstr(found)) << text;
}

// A record may be an object, with its keys in any order, or an array in the order of its fields.
// It is written back as an object in the record's own order. In the repeated `uid` the error is at
// column 18, the closing quote of the second key: it is raised before that key's value is read.
TEST(Records, SongsAndWhereTheirFilesAre) {
  using songdb::Location;
  using songdb::Song;
  // A location is an object with exactly one variant name as its key, and letter case counts:
  // `zov` and `Ncn` are known, `Zov` is not. A bare "zov" is refused because that variant must
  // carry a path. `Ncn` takes its three paths by name or as an array, and none of them may be left
  // out.
  const Case cases[] = {
      {read_back<Song>, "{}", "error: missing field `uid` at line 1 column 2"},
      {read_back<Song>, "[]",
       "error: invalid length 0, expected struct Song with 7 elements at line 1 column 2"},
      {read_back<Song>, R"(["u", "i", "t", "a", "C", 1])",
       "error: invalid length 6, expected struct Song with 7"},
      {read_back<Song>, R"(["u", "i", "t", "a", null, 1, {"zov": "a.zov"}])", R"("key":null,"source":1,)"},
      {read_back<Song>, R"({"location": {"zov": "a"}, "source": 1, "artist": "a", "title": "t", "id": "i",
           "uid": "u"})",
       R"({"uid":"u","id":"i","title":"t","artist":"a","key":null,"source":1,"location":{"zov":"a"}})"},
      {read_back<Song>, R"({"uid": "u", "uid": "u"})", "error: duplicate field `uid` at line 1 column 18"},
      {read_back<Location>, R"({"Ncn": {"cursor": "c", "midi": "m", "lyrics": "l"}})",
       R"({"Ncn":{"midi":"m","lyrics":"l","cursor":"c"}})"},
      {read_back<Location>, R"({"Ncn": ["m", "l", "c"]})",
       R"({"Ncn":{"midi":"m","lyrics":"l","cursor":"c"}})"},
      {read_back<Location>, R"({"Ncn": {"midi": "m", "lyrics": "l"}})", "error: missing field `cursor`"},
      {read_back<Location>, R"({"Ncn": ["m", "l"]})",
       "error: invalid length 2, expected struct variant Location::Ncn with 3 elements"},
      {read_back<Location>, R"("zov")", "error: invalid type: unit variant, expected newtype variant"},
      {read_back<Location>, R"({"zov": "a", "Ncn": "b"})", "error: expected value"},
      {read_back<Location>, R"({"Zov": "a"})", "error: unknown variant `Zov`, expected `Ncn` or `zov`"},
      {read_back<Location>, R"({"zov": "C:\\songs\\a.zov"})", R"({"zov":"C:\\songs\\a.zov"})"},
  };
  expect_all(cases);
}

TEST(Records, TheShowAsLastSaved) {
  // The snapshot has its own functions for reading and writing, so `read_back` does not serve
  // here. The lambda captures nothing and thus still fits `Case::read`.
  const auto snapshot = [](std::string_view text) {
    const auto read = Snapshot::from_json(text);
    return read ? *read->to_json() : "error: " + read.error().message;
  };
  // Each field has a default, so `{}` is a full record and `[true]` sets just the first field,
  // `clean`. There are nine fields, which makes a tenth element trailing characters. A field left
  // out is not the same as one set to null: `queue` may be missing, but not null.
  const Case cases[] = {
      {snapshot, "{}",
       R"({"clean":false,"saved_at":0,"song":null,"pos":0.0,"key":0,"speed":0.0,"playing":false,"queue":[],)"
       R"("stop_after":false})"},
      {snapshot, "[true]", R"({"clean":true,"saved_at":0,"song":null,"pos":0.0,"key":0,"speed":0.0,)"},
      {snapshot, "[false, 0, null, 0, 0, 0, false, [], false, 0]", "error: trailing characters"},
      {snapshot, R"({"queue": null})", "error: invalid type: null, expected a sequence"},
  };
  expect_all(cases);
}

// A theme of the user's needs `name` and `colours`, and the rest may be left out. Given as an
// array it must therefore have two elements at least; with one, the error names the length reached
// and the six that a full record has.
TEST(Records, ThemesAndTheBackground) {
  // `picture` is written only when there is one: the second array gives it between `dim` and `fx`,
  // while the shorter one goes straight from `dim` to `fx`. Colours left out take their defaults
  // one by one, so `[[1, 2, 3]]` changes `base` alone.
  const Case cases[] = {
      {read_back<CustomTheme>, "[[1, 2, 3]]",
       R"({"base":[1,2,3],"text":[242,247,255],"accent":[76,194,255]})"},
      {read_back<MyTheme>, "{}", "error: missing field `name`"},
      {read_back<MyTheme>, R"({"name": "a"})", "error: missing field `colours`"},
      {read_back<MyTheme>, R"(["a"])", "error: invalid length 1, expected struct MyTheme with 6 elements"},
      {read_back<MyTheme>, R"(["a", {}])", R"("background":null,"dim":0.0,"fx":null})"},
      {read_back<MyTheme>, R"(["a", [], "b.png", 0.5, [137, 80], "parade"])",
       R"("background":"b.png","dim":0.5,"picture":[137,80],"fx":"parade"})"},
      {read_back<Background>, "null", "error: invalid type: null, expected struct Background"},
      {read_back<Background>, R"({"fit": 1})", "error: expected value"},
      {read_back<Background>, R"({"fit": "Contain", "source": "Solid"})",
       R"({"source":"Solid","fit":"Contain")"},
  };
  expect_all(cases);
}

// Defaults are filled in at each level: a border given only `outer_width` keeps its other widths
// and colours, and borders given only `sung` still get a whole `normal`. Whole numbers are taken
// where a fraction is stored and come back as such, 2 as 2.0.
TEST(Records, LyricColoursAndBorders) {
  // A colour is exactly three values from 0 to 255. The two wrong lengths fail differently: two
  // values give an invalid length, while a fourth is reported as trailing characters, because the
  // reader expects the array to close after the third. A comma before the bracket has an error of
  // its own.
  const Case cases[] = {
      {read_back<LyricColors>, "{}",
       R"({"unsung":[242,244,247],"sung":[255,210,63],"wipe":[255,242,154],"outline":[10,12,16]})"},
      {read_back<PartColors>, "[[1, 2, 3]]",
       R"({"singer2":[1,2,3],"singer3":[105,240,174],"harmony":[255,126,182]})"},
      {read_back<LyricBorder>, R"({"outer_width": 2})",
       R"({"inner_color":[10,12,16],"inner_width":1.0,"outer_color":[0,0,0],"outer_width":2.0,)"
       R"("shadow_color":[10,12,16],"shadow_width":1.0})"},
      {read_back<LyricBorders>, R"({"sung": {"inner_width": 3}})",
       R"({"normal":{"inner_color":[10,12,16],"inner_width":1.0,)"},
      {read_back<LyricColors>, R"({"sung": [256, 0, 0]})",
       "error: invalid value: integer `256`, expected u8"},
      {read_back<LyricColors>, R"({"sung": [255, 0]})",
       "error: invalid length 2, expected an array of length 3"},
      {read_back<LyricColors>, R"({"sung": [255, 0, 0, 0]})", "error: trailing characters"},
      {read_back<LyricColors>, R"({"sung": [255, 0, 0,]})", "error: trailing comma"},
  };
  expect_all(cases);
}

// `pos` and `monitor` are null by default, but `size` always has two numbers and refuses null. A
// monitor is a whole number from 0 up, so both -1 and 1.5 fail, each with its own message.
TEST(Records, TheSecondScreenAndTheSign) {
  // The sign's numbers come through as they were given: `color` 9 and `speed` 25 are written back
  // unchanged. Only the type sets a bound here, as with `mode`, where 256 does not fit one byte.
  const Case cases[] = {
      {read_back<SecondScreen>, "{}",
       R"({"open":false,"fullscreen":false,"pos":null,"size":[1280.0,720.0],"monitor":null})"},
      {read_back<SecondScreen>, "[true]", R"({"open":true,"fullscreen":false,"pos":null,)"},
      {read_back<SecondScreen>, R"({"size": null})",
       "error: invalid type: null, expected an array of length 2"},
      {read_back<SecondScreen>, R"({"monitor": -1})", "error: invalid value: integer `-1`"},
      {read_back<SecondScreen>, R"({"monitor": 1.5})", "error: invalid type: floating point `1.5`"},
      {read_back<LedConfig>, "{}",
       R"({"on":false,"screen1":true,"screen2":true,"text":"","saved":[],"speed":4.0,"height_pct":11.0,)"
       R"("color":0,"bottom":true,"mode":0})"},
      {read_back<LedConfig>, R"({"color": 9, "speed": 25, "mode": 3})",
       R"("speed":25.0,"height_pct":11.0,"color":9,)"},
      {read_back<LedConfig>, R"({"mode": 256})", "error: invalid value: integer `256`, expected u8"},
  };
  expect_all(cases);
}

// An action without a value may be a bare name or an object holding null, and both are written as
// the bare name. One with a value, such as `ChannelVolume`, keeps the object form, and its channel
// must fit one byte, so 300 fails.
TEST(Records, MidiLearnBindings) {
  // The fields of a trigger go by name or in the order `ch`, `num`: `[0, 7]` is channel 0, number
  // 7. An unknown key such as `vel` is passed over, but a known one given twice is an error even
  // when both values agree.
  const Case cases[] = {
      {read_back<Trigger>, R"({"Cc": [0, 7]})", R"({"Cc":{"ch":0,"num":7}})"},
      {read_back<Trigger>, R"({"Note": {"num": 1, "vel": 2, "ch": 9}})", R"({"Note":{"ch":9,"num":1}})"},
      {read_back<Trigger>, R"({"Note": {"num": 1}})", "error: missing field `ch`"},
      {read_back<Trigger>, R"({"Note": {"ch": 1, "ch": 1}})", "error: duplicate field `ch`"},
      {read_back<Action>, R"({"Stop": null})", R"("Stop")"},
      {read_back<Action>, R"({"ChannelVolume": 3})", R"({"ChannelVolume":3})"},
      {read_back<Action>, R"({"ChannelMute": 300})", "error: invalid value: integer `300`, expected u8"},
      {read_back<Action>, R"("Pause")",
       "error: unknown variant `Pause`, expected one of `MasterVolume`, `PlayPause`, `Stop`, `Next`, "
       "`KeyUp`, "
       "`KeyDown`, `Melody`, `Record`, `ChannelVolume`, `ChannelMute`"},
      {read_back<Bind>, R"([{"Cc": [0, 7]}, "Next"])",
       R"({"trigger":{"Cc":{"ch":0,"num":7}},"action":"Next"})"},
  };
  expect_all(cases);
}

// The same microphone text stands here twice to check both ends of a long record. Rows of `strips`
// keep the lengths that the file gives them, even none at all, and are not filled up with defaults
// while reading.
TEST(Records, TheLiveInputAndReplacedSounds) {
  // A saved instrument or piece has no defaults to fall back on here: a missing `bank`, or three
  // elements out of four, fails the whole record. A font has to be a string, so the number 1 is
  // refused and not turned into text.
  const Case cases[] = {
      {read_back<MicSettings>, R"({"device": "USB"})",
       R"({"enabled":false,"device":"USB","strips":[[0.0,0.0,0.0,0.0,-80.0,)"},
      {read_back<MicSettings>, R"({"device": "USB"})",
       R"(]],"feature":true,"auto_on":false,"start_on":[false,false]})"},
      {read_back<MicSettings>, R"([true, "USB", [[1, 30], [], [2]]])",
       R"("strips":[[1.0,30.0],[],[2.0]],"feature":true,)"},
      {read_back<SavedInstrument>, R"({"instrument": 1, "font": "a", "program": 2})",
       "error: missing field `bank`"},
      {read_back<SavedPiece>, R"([1, "a", 128])",
       "error: invalid length 3, expected struct SavedPiece with 4 elements"},
      {read_back<SavedPiece>, R"({"piece": 99, "font": 1})",
       "error: invalid type: integer `1`, expected path string"},
      {read_back<synth::ClickRoute>, R"({"Pair": null})", R"("Pair")"},
      {read_back<synth::ClickRoute>, R"("pair")",
       "error: unknown variant `pair`, expected one of `Mixed`, `Split`, `Pair`, `Device`"},
  };
  expect_all(cases);
}

// An effect slot must have `kind` and `values`, while `bypass` may be left out of the object form.
// `["Delay"]` is reported with length 2, not 1: the absent `bypass` takes its default, and the
// error counts up to the place where `values` is missing.
TEST(Records, EffectSlotsAndSends) {
  using synth::FxParams;
  using synth::InsertParams;
  using synth::SplitMap;
  using synth::StemFx;
  // Arrays of fixed size accept no other length: four `values`, four places in `chain`, six in
  // `rig` and eighteen in `family_mask`. Even an empty `chain` is an error and does not mean "no
  // effects"; empty places are written as null. `FxParams` differs, since its array stands for a
  // record whose eight fields all have defaults: none to eight elements will do, and a ninth is
  // refused. In the slot with the key `x`, the unknown value is skipped whole, nested arrays
  // included.
  const Case cases[] = {
      {read_back<InsertParams>, R"({"kind": "Reverb", "values": [35, 50, 100, 6]})",
       R"({"kind":"Reverb","bypass":false,"values":[35.0,50.0,100.0,6.0]})"},
      {read_back<InsertParams>, R"({"kind": {"Tape": null}, "values": [1, 2, 3, 4], "x": [[]]})",
       R"({"kind":"Tape",)"},
      {read_back<InsertParams>, R"(["Delay", true, [1, 2, 3, 4]])", R"({"kind":"Delay","bypass":true,)"},
      {read_back<InsertParams>, R"({"bypass": true, "values": [1, 2, 3, 4]})", "error: missing field `kind`"},
      {read_back<InsertParams>, R"({"kind": "Reverb"})", "error: missing field `values`"},
      {read_back<InsertParams>, R"({"kind": "reverb", "values": [1, 2, 3, 4]})",
       "error: unknown variant `reverb`, expected one of `Eq`, `Compressor`, "},
      {read_back<InsertParams>, R"(["Delay"])",
       "error: invalid length 2, expected struct InsertParams with 3"},
      {read_back<InsertParams>, R"(["Delay", true])",
       "error: invalid length 2, expected struct InsertParams"},
      {read_back<InsertParams>, R"(["Delay", true, [1, 2, 3, 4], 5])", "error: trailing characters"},
      {read_back<InsertParams>, R"({"kind": "Eq", "values": [1, 2, 3]})", "error: invalid length 3"},
      {read_back<InsertParams>, R"({"kind": "Eq", "kind": "Eq"})", "error: duplicate field `kind`"},
      {read_back<StemFx>, "{}",
       R"({"on":false,"comp":false,"thr_db":-18.0,"ratio":3.0,"reverb":0.0,"chain":[null,null,null,null],)"
       R"("rig":[null,null,null,null,null,null]})"},
      {read_back<StemFx>, R"({"chain": [null, null, null]})",
       "error: invalid length 3, expected an array of length 4"},
      {read_back<StemFx>, R"({"chain": []})", "error: invalid length 0, expected an array of length 4"},
      {read_back<StemFx>, R"({"rig": [null, null, null, null, null, null, null]})",
       "error: trailing characters"},
      {read_back<StemFx>, R"({"chain": null})", "error: invalid type: null, expected an array of length 4"},
      {read_back<FxParams>, "[]",
       R"({"reverb_return":0.0,"reverb_room":0.6,"reverb_damp":0.4,"reverb_width":1.0,"chorus_return":0.0,)"
       R"("chorus_rate":0.8,"chorus_depth":3.0,"chorus_delay":12.0})"},
      {read_back<FxParams>, "[0.5, 0.9]", R"({"reverb_return":0.5,"reverb_room":0.9,"reverb_damp":0.4,)"},
      {read_back<FxParams>, "[1, 2, 3, 4, 5, 6, 7, 8, 9]", "error: trailing characters"},
      {read_back<FxParams>, R"({"reverb_room": 5, "reverb_room": 5})",
       "error: duplicate field `reverb_room`"},
      {read_back<SplitMap>, "{}", R"({"on":false,"family_mask":[3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3],)"},
      {read_back<SplitMap>, R"({"melody_mask": 70000})",
       "error: invalid value: integer `70000`, expected u16"},
      {read_back<SplitMap>, R"({"family_mask": [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]})",
       "error: invalid length 17, expected an array of length 18"},
  };
  expect_all(cases);
}

// Keys are matched by exact letter case. `Gain_db` is unknown and skipped, so the gain stays 0.0,
// yet `output` in the same text is read; that is why this text is listed twice.
TEST(Records, StripsGroupsAndMixes) {
  using synth::GroupParams;
  using synth::StripParams;
  // A strip has a default for each field, and an array may stop at any point: four elements set
  // gain, pan, mute and solo. The longest array fills all the fields, and its last 0 is the one
  // too many. The `eq` of a group is a whole strip record, so it is filled with defaults when
  // missing but refuses null.
  const Case cases[] = {
      {read_back<StripParams>, "[-3.5, 0.25, true, false]",
       R"({"gain_db":-3.5,"pan":0.25,"mute":true,"solo":false,"eq_low_hz":200.0,)"},
      {read_back<StripParams>, "[]",
       R"("output":0,"fx_off":true,"eq_off":true,"fx":[null,null,null,null,null],"fx_bypass":false,)"
       R"("rig":[null,null,null,null,null,null],"eq_x_hz":[100.0,500.0,2000.0,8000.0],"eq_x_q":[1.0,1.0,1.0,1.0],)"
       R"("eq_x_db":[0.0,0.0,0.0,0.0]})"},
      {read_back<StripParams>, R"({"Gain_db": 3, "output": 9})", R"({"gain_db":0.0,)"},
      {read_back<StripParams>, R"({"Gain_db": 3, "output": 9})", R"("output":9,)"},
      {read_back<StripParams>, R"({"output": 256})", "error: invalid value: integer `256`, expected u8"},
      {read_back<StripParams>, R"({"fx": [null, null, null, null]})",
       "error: invalid length 4, expected an array of length 5"},
      {read_back<StripParams>, R"({"eq_x_hz": [1, 2, 3]})",
       "error: invalid length 3, expected an array of length 4"},
      {read_back<StripParams>,
       "[0, 0, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "
       "false, [null, null, null, null, null], false, [null, null, null, null, null, "
       "null], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], 0]",
       "error: trailing characters"},
      {read_back<GroupParams>, R"({"gain_db": -6, "solo": true})",
       R"({"gain_db":-6.0,"mute":false,"fx_bypass":false,"fx":[null,null,null,null,null],"eq":{"gain_db":0.0,)"},
      {read_back<GroupParams>, R"({"eq": null})", "error: invalid type: null, expected struct StripParams"},
      {read_back<GroupParams>, R"({"mute": true, "mute": true})", "error: duplicate field `mute`"},
      {read_back<SongMix>, R"({"uid": "a", "channels": [], "kit": [], "key": 2, "speed": 1})",
       R"({"uid":"a","channels":[],"kit":[],"key":2,"speed":1.0,"pins":[],"fx":null,"zovm":null,"stems":[]})"},
      {read_back<SongMix>, R"(["a", [], [], 2, 1.1])", R"("key":2,"speed":1.1,"pins":[],"fx":null,)"},
      {read_back<SongMix>, R"({"channels": [], "kit": [], "key": 2})", "error: missing field `uid`"},
      {read_back<SongMix>, R"({"uid": "a", "channels": [], "kit": [], "key": 2})",
       "error: missing field `speed`"},
      {read_back<SongMix>, R"({"uid": "a", "channels": [], "kit": [], "key": 2.5, "speed": 1})",
       "error: invalid type: floating point `2.5`, expected i32"},
      {read_back<SongMix>, R"(["a", [], [], 0, 1, [1, null, 3]])", R"("pins":[1,null,3],)"},
      {read_back<SongMix>, R"(["a", [], [], 0, 1, [-1]])", "error: invalid value: integer `-1`"},
  };
  // For a song's mix `uid`, `channels`, `kit`, `key` and `speed` are required, and what follows
  // them may be missing. `key` must be whole, so 2.5 fails, while `speed` 1 becomes 1.0. A pin may
  // be null but not negative.
  expect_all(cases);
}

TEST(Records, CutsStemsAndPaintedSongs) {
  // A curve of four bands, given with its frequencies, is spread over the eight: its points go to
  // places 0, 2, 5 and 7, and the places between keep their default frequency with no gain. Four
  // gains without frequencies simply fill the first four places. Values out of range are drawn in:
  // gains 20 and -30 become 12 and -12, frequency 10 becomes 30 in the first band, 0 becomes 40 in
  // those after it, and 20000 becomes 18000. The ninth gain is dropped.
  const Case cases[] = {
      {read_back<SongCut>, R"(["A1"])", R"({"uid":"A1","start":0.0,"end":0.0})"},
      {read_back<SongCut>, R"({"u\u0069d": "A1"})", R"({"uid":"A1","start":0.0,"end":0.0})"},
      {read_back<SongCut>, R"({"UID": "A1"})", "error: missing field `uid`"},
      {read_back<SongCut>, "[]", "error: invalid length 0, expected struct SongCut with 3 elements"},
      {read_back<StemSave>, R"({"slot": 0, "gain_db": 0, "mute": false, "pan": 0, "solo": false, "eq": {}})",
       "error: missing field `fx`"},
      {read_back<StemSave>, R"({"slot": 0, "gain_db": 0, "pan": 0, "solo": false})",
       "error: missing field `mute`"},
      {read_back<StemSave>, R"([0, 0, false, 0, false, {}])",
       "error: invalid length 6, expected struct StemSave with 7 elements"},
      {read_back<Prefs>, "[]",
       R"({"volume_db":0.0,"eq":{"gains":[0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0],)"
       R"("freqs":[80.0,200.0,400.0,800.0,1600.0,3200.0,6400.0,10000.0]}})"},
      {read_back<Prefs>, R"({"eq": null})", "error: invalid type: null, expected struct CurveSaved"},
      {read_back<Prefs>, R"({"eq": {"gains": [1, 2, 3, 4], "freqs": [100, 1000, 5000, 12000]}})",
       R"("gains":[1.0,0.0,2.0,0.0,0.0,3.0,0.0,4.0],"freqs":[100.0,200.0,1000.0,800.0,1600.0,5000.0,6400.0,12000.0])"},
      {read_back<Prefs>, R"({"eq": [[1, 2, 3, 4]]})",
       R"("gains":[1.0,2.0,3.0,4.0,0.0,0.0,0.0,0.0],"freqs":[80.0,200.0,400.0,)"},
      {read_back<Prefs>,
       R"({"eq": {"gains": [20, -30, 0, 0, 0, 0, 0, 0, 9], "freqs": [10, 0, 0, 0, 0, 0, 0, 2e4]}})",
       R"("gains":[12.0,-12.0,0.0,0.0,0.0,0.0,0.0,0.0],"freqs":[30.0,40.0,40.0,40.0,40.0,40.0,40.0,18000.0])"},
  };
  expect_all(cases);
}

// A set list may lack both its name and its songs, but a song in it needs all of `song`, `key` and
// `speed`. A key that the record does not have, such as `date`, is ignored and is not written
// back.
TEST(Records, SetListsAndTheirSongs) {
  // The song inside an item may itself be in the array form, so both forms can be mixed in one
  // text. `key` is a signed 32-bit number: 3000000000 is above its limit of 2147483647, while -24
  // is read and written as it stands.
  const Case cases[] = {
      {read_back<SetList>, "{}", R"({"name":"","items":[]})"},
      {read_back<SetList>, R"(["งานแต่ง"])", R"({"name":"งานแต่ง","items":[]})"},
      {read_back<SetList>, R"({"name": "a", "date": "today"})", R"({"name":"a","items":[]})"},
      {read_back<SetList>, "1", "error: invalid type: integer `1`, expected struct SetList"},
      {read_back<SetItem>, R"({"key": 1})", "error: missing field `song`"},
      {read_back<SetItem>, R"({"song": ["u", "i", "t", "a", null, 0, {"zov": "a"}], "key": 1})",
       "error: missing field `speed`"},
      {read_back<SetItem>, R"([["u", "i", "t", "a", null, 0, {"zov": "a"}], 1])",
       "error: invalid length 2, expected struct SetItem with 3 elements"},
      {read_back<SetItem>, R"([["u", "i", "t", "a", null, 0, {"zov": "a"}], 3000000000, 1])",
       "error: invalid value: integer `3000000000`, expected i32"},
      {read_back<SetItem>, R"([["u", "i", "t", "a", null, 0, {"zov": "a"}], -24, 1])",
       R"(},"key":-24,"speed":1.0})"},
  };
  expect_all(cases);
}

// An unknown key is skipped together with its value, even if that would make sense elsewhere:
// `kind` belongs to a fixture, so in the lights' record it changes nothing and the default
// fixtures remain. Likewise `Date` with a capital leaves the booking's `date` empty.
TEST(Records, LightsAndBookings) {
  // A `place` of `{}` is not the same as none: it gives a place without a name at 0, 0, where a
  // missing one stays null. Numbers are bounded by their types: an address or a universe goes from
  // 0 to 65535, and `next_id` cannot be negative.
  const Case cases[] = {
      {read_back<lights::Fixture>, "{}", R"({"name":"","address":1,"kind":"Rgb3","enabled":true})"},
      {read_back<lights::Fixture>, R"(["bar", 20])",
       R"({"name":"bar","address":20,"kind":"Rgb3","enabled":true})"},
      {read_back<lights::Fixture>, R"({"address": -1})", "error: invalid value: integer `-1`, expected u16"},
      {read_back<lights::Config>, R"({"universe": 70000})",
       "error: invalid value: integer `70000`, expected u16"},
      {read_back<lights::Config>, R"({"effect": "chase"})",
       "error: unknown variant `chase`, expected one of `Still`, `Rainbow`, `Chase`, `Breathe`, `Beat`, "
       "`Swap`"},
      {read_back<lights::Config>, R"({"kind": {"Rgb7": null}})",
       R"({"fixtures":[{"name":"PAR 1","address":1,)"},
      {read_back<lights::Config>, "[]",
       R"(,{"name":"PAR 4","address":10,"kind":"Rgb3","enabled":true}],)"
       R"("ip":"255.255.255.255","universe":0,"master":1.0,"color":[255,0,60],)"
       R"("effect":"Still","bpm":120.0,"strobe":0.0})"},
      {read_back<lights::Config>, "true", "error: invalid type: boolean `true`, expected struct Config"},
      {read_back<planner::Store>, "{}", R"({"jobs":[],"place":null,"next_id":0})"},
      {read_back<planner::Store>, R"({"place": {}})", R"("place":{"name":"","lat":0.0,"lon":0.0},)"},
      {read_back<planner::Store>, R"({"next_id": -1})", "error: invalid value: integer `-1`, expected u64"},
      {read_back<planner::Job>, R"({"Date": "2025-03-07", "client": "a"})",
       R"({"id":0,"date":"","time":"","client":"a","place":"","tasks":[],"note":""})"},
      {read_back<planner::Job>, R"([7, "2025-03-07", "19:00"])",
       R"({"id":7,"date":"2025-03-07","time":"19:00",)"},
      {read_back<planner::Job>, R"({"note": "a", "note": "b"})", "error: duplicate field `note`"},
      {read_back<planner::Task>, R"({"done": true})", R"({"text":"","done":true})"},
  };
  expect_all(cases);
}

// A name may stand alone or as the one key of an object whose value is null. Any other value, a
// second key or an empty object is an error.
TEST(Records, LooksAndLanguagesByTheirNamesAlone) {
  // Names must match to the letter: blanks are not trimmed, so " Thai" is unknown, and so is
  // "dark" for `Dark`. An unknown name is an error and does not fall back to a default. Null is
  // accepted only where the value is optional, and is written back as null.
  const Case cases[] = {
      {read_back<Lang>, R"({"Lao": null})", R"("Lao")"},
      {read_back<Lang>, R"({"Lao": 1})", "error: invalid type: integer `1`, expected unit"},
      {read_back<Lang>, R"({"Lao": null, "Thai": null})", "error: expected value"},
      {read_back<Lang>, "{}", "error: expected value"},
      {read_back<Lang>, R"(" Thai")",
       "error: unknown variant ` Thai`, expected one of `Thai`, `English`, `Lao`"},
      {read_back<Lang>, "1", "error: expected value"},
      {read_back<std::optional<Skin>>, "null", "null"},
      {read_back<std::optional<Skin>>, R"("ChineseNewYear")", R"("ChineseNewYear")"},
      {read_back<Skin>, R"("Diwali")",
       "error: unknown variant `Diwali`, expected one of `Classic`, `Modern`, `Light`, `Custom`, `NewYear`, "
       "`Songkran`, `Christmas`, `Valentine`, `LoyKrathong`, `ChineseNewYear`, `Halloween`, `Parade`"},
      {read_back<BgFit>, R"("Stretch")", R"("Stretch")"},
      {read_back<ChordStyle>, R"("Piano")", R"("Piano")"},
      {read_back<LyricMode>, R"("Classic")", R"("Classic")"},
      {read_back<ThemeMode>, R"("dark")",
       "error: unknown variant `dark`, expected one of `Dark`, `Light`, `Custom`"},
  };
  expect_all(cases);
}

// A variant with named fields opens an object inside an object, each closing on a line of its own.
TEST(Records, SpreadNamedVariantsOverTheirOwnLines) {
  const Bind bind{{Trigger::Kind::cc, 0, 7}, {Action::Kind::channel_mute, 3}};
  // `Cc` has named fields and so opens an object of its own, while `ChannelMute` carries a single
  // number that stays on its line. Each level is indented by two blanks, and no line break follows
  // the last brace.
  EXPECT_EQ(json::write(bind, json::Layout::pretty),
            "{\n  \"trigger\": {\n    \"Cc\": {\n      \"ch\": 0,\n      \"num\": 7\n    }\n  },\n"
            "  \"action\": {\n    \"ChannelMute\": 3\n  }\n}");
  // The declared type matters: as a `Location` the paths are written under the variant's name
  // `Ncn`.
  const songdb::Location ncn = songdb::NcnLocation{"a.mid", "a.lyr", "a.cur"};
  EXPECT_EQ(json::write(ncn, json::Layout::pretty),
            "{\n  \"Ncn\": {\n    \"midi\": \"a.mid\",\n    \"lyrics\": \"a.lyr\",\n    \"cursor\": "
            "\"a.cur\"\n  }\n}");
}

}  // namespace
}  // namespace zov::config
