/*
 * Tests reading and writing together, mostly by reading a text as some type and comparing what is
 * written back. The types declared first cover the kinds of form: enumerations, variants, tuples,
 * and records with different field options. Tables of cases then pair each input with the new text
 * or the error message. Further tests cover nesting depth, float digits, records with nested
 * members, and layout.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "zov_json/record.h"
#include "zov_json/value.h"
#include "zov_test/results.h"

namespace zov {
namespace {

using test::must;
using testing::StartsWith;

// Three names, so that an unknown one is answered with "one of" and a list; Trigger has two and
// gets "or".
enum class Tone { dark, light, custom };
constexpr std::string_view tone_names[] = {"Dark", "Light", "Custom"};
json::Form<Tone> json_form(json::Of<Tone>) {
  return json::enumeration<Tone, tone_names>();
}

enum class Trigger { cc, note };
constexpr std::string_view trigger_names[] = {"Cc", "Note"};
json::Form<Trigger> json_form(json::Of<Trigger>) {
  return json::enumeration<Trigger, trigger_names>();
}

// Plain, Picture and Pad give the variant one alternative for each case: no content, a single
// value, and fields.
struct Plain {};
struct Picture {
  std::string file;
};
json::Form<Picture> json_form(json::Of<Picture>) {
  // The path option shows in errors: a number given for a Picture is told to be other than a "path
  // string".
  return json::wrapper<&Picture::file, json::path>();
}
struct Pad {
  std::uint8_t note = 0;
};
// The record's name begins with "variant" because messages put "struct" before it, giving "struct
// variant Source::Pad". With wrong_length, surplus elements are counted and reported as a length.
constexpr json::Field<Pad> pad_fields[] = {json::field<&Pad::note>("note", json::required)};
json::Form<Pad> json_form(json::Of<Pad>) {
  return json::record<"variant Source::Pad", pad_fields, json::Surplus::wrong_length>();
}
using Source = std::variant<Plain, Picture, Pad>;
constexpr std::string_view source_names[] = {"Plain", "Picture", "Pad"};
json::Form<Source> json_form(json::Of<Source>) {
  return json::variant<Source, source_names>();
}

struct Cue {
  std::uint32_t time = 0;
  std::string text;
};
json::Form<Cue> json_form(json::Of<Cue>) {
  // Read and written as an array in the order listed, such as `[7,"ก"]`.
  return json::tuple<"a cue", &Cue::time, &Cue::text>();
}

// The initial values are part of the tests: they appear in the output wherever the input leaves a
// field out.
struct Cut {
  std::string uid;
  std::optional<std::string> key;
  float gain = 0.8f;
  std::vector<float> levels{1};
  Source source = Picture{"stage.jpg"};
};
// Each field shows a different rule. `key` may be null and is then not written. `source` is
// lenient: a well-formed value that it refuses becomes `Plain`, not the initial picture, while
// broken syntax still fails.
constexpr json::Field<Cut> cut_fields[] = {
    json::field<&Cut::uid>("uid", json::required),
    json::field<&Cut::key>("key", json::nullable | json::omit_empty),
    json::field<&Cut::gain>("gain"),
    json::field<&Cut::levels>("levels"),
    json::field<&Cut::source>("source", json::lenient),
};
json::Form<Cut> json_form(json::Of<Cut>) {
  return json::record<"Cut", cut_fields>();
}

// A record whose flat keys are kept in families of its own.
struct Lamp {
  float level = 0.5f;
  bool lit = true;
};
// The two lamps start with different levels, 0.5 and 0.1, so a mix-up between them would show in
// the output.
struct Room {
  std::string name;
  Lamp lamp;
  Lamp spare{.level = 0.1f};
};
// The order differs from that of the members on purpose of the checks below: the table decides
// both the written order and the places in an array.
constexpr json::Field<Room> room_fields[] = {
    json::field<&Room::lamp, &Lamp::lit>("lit"),
    json::field<&Room::name>("name"),
    json::field<&Room::spare, &Lamp::level>("spare_level", json::required),
    json::field<&Room::lamp, &Lamp::level>("level"),
};
json::Form<Room> json_form(json::Of<Room>) {
  return json::record<"Room", room_fields>();
}

// The value written anew, or the error.
template <class T>
std::string reread(std::string_view text) {
  // Handing back either outcome as a string lets good and bad input share the same kind of table.
  const auto value = json::read<T>(text);
  return value ? json::write(*value) : value.error().message;
}

// The reading function is held as a pointer, so one table can mix cases for many types.
struct Case {
  std::string (*read)(std::string_view);
  std::string_view text;
  std::string_view outcome;
};

using Colour = std::array<std::uint8_t, 3>;
using Lock = std::optional<std::pair<std::uint16_t, std::uint8_t>>;
using Levels = std::map<std::string, std::vector<float>>;

TEST(JsonReader, ReadsEveryFormOfAValue) {
  // What a Cut with just its uid gives: the initial values, and no `key` since it is empty.
  constexpr std::string_view defaults =
      R"({"uid":"a","gain":0.8,"levels":[1.0],"source":{"Picture":"stage.jpg"}})";
  // The first case gives an unknown key twice, one of them holding `1e999`; both are skipped
  // without complaint. It also spells `uid` with an escape. In the fourth, 300 does not fit the
  // note of a Pad, so the lenient field falls back to `Plain`.
  const Case cases[] = {
      {reread<Cut>, R"( {"x":[{"y":[1e999,{}]},[]],"x":0,"\u0075id":"a"} )", defaults},
      {reread<Cut>, R"(["a",null])", defaults},
      {reread<Cut>, "\xEF\xBB\xBF [\"a\",null]", defaults},  // as some editors of Windows save it
      {reread<Cut>, R"(["a","C",3,[],{"Pad":{"note":300}}])",
       R"({"uid":"a","key":"C","gain":3.0,"levels":[],"source":"Plain"})"},
      {reread<Tone>, R"({"Light":null})", R"("Light")"},
      {reread<Source>, R"({"Pad":[36]})", R"({"Pad":{"note":36}})"},
      {reread<Cue>, R"([7,"ก"])", R"([7,"ก"])"},
      {reread<Levels>, R"({"b":[1],"a":[2],"b":[3]})", R"({"a":[2.0],"b":[3.0]})"},
      {reread<std::vector<Lock>>, "[null,[300,9]]", "[null,[300,9]]"},
      {reread<std::vector<bool>>, "[true,false]", "[true,false]"},
      {reread<std::vector<double>>, "[1e-400,-1e-99999999999,-0,18446744073709551616]",
       "[0.0,-0.0,-0.0,1.8446744073709552e+19]"},
      {reread<std::uint64_t>, "18446744073709551615", "18446744073709551615"},
      {reread<std::vector<std::int32_t>>, "[-2147483648,0,7]", "[-2147483648,0,7]"},
      {reread<std::string>, R"("\ud83d\ude00\/\u0E01\u001F\t\"\\")", R"("😀/ก\u001f\t\"\\")"},
  };
  // The input is added to the failure message, as the loop would otherwise not show which case
  // failed.
  for (const auto& [read, text, outcome] : cases) EXPECT_EQ(read(text), outcome) << text;
  // 1e39 fits a double but is beyond the largest float, about 3.4e38, so the conversion gives
  // infinity instead of an error.
  EXPECT_EQ(must(json::read<float>("1e39")), HUGE_VALF);
}

TEST(JsonReader, NamesTheProblemAndItsPlace) {
  // Columns count bytes, not characters: `ก` takes three, so the `"1"` given for `gain` ends at
  // column 23. A wrong scalar is placed after its end, but a wrong container just before its
  // bracket, hence column 0 for `[]`.
  const Case cases[] = {
      {reread<Cut>, "{}", "missing field `uid` at line 1 column 2"},
      {reread<Cut>, "", "EOF while parsing a value at line 1 column 0"},
      {reread<Cut>, "\xEF\xBB\xBF", "EOF while parsing a value at line 1 column 0"},
      {reread<Cut>, "\xEF\xBB\xBF\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {reread<Cut>, "{\"uid\":\"a\"}\xEF\xBB\xBF", "trailing characters at line 1 column 12"},
      {reread<Cut>, "{\"uid\":\"ก\",\n \"uid\":1}", "duplicate field `uid` at line 2 column 6"},
      {reread<Cut>, "{\"uid\":\"a\", \"uid\"\t :1}", "duplicate field `uid` at line 1 column 19"},
      {reread<Cut>, R"(["a"])", "invalid length 1, expected struct Cut with 5 elements at line 1 column 5"},
      {reread<Cut>, R"(["a",null,1,[],"Plain",0])", "trailing characters"},
      {reread<Cut>, "null", "invalid type: null, expected struct Cut at line 1 column 4"},
      {reread<Cut>, R"({"uid":"ก","gain":"1"})",
       R"(invalid type: string "1", expected f32 at line 1 column 23)"},
      {reread<Cut>, R"({"uid":"a",})", "trailing comma"},
      {reread<Cut>, R"({"uid":"a"} x)", "trailing characters"},
      {reread<Cut>, R"({"uid" "a"})", "expected `:`"},
      {reread<Cut>, R"({"key":nullx})", "expected `,` or `}`"},
      {reread<Cut>, R"({"key":nul})", "expected ident"},
      {reread<Cut>, R"({uid:1})", "key must be a string"},
      {reread<Cut>, R"({"x":[1}})", "expected `,` or `]`"},
      {reread<Cut>, R"({"x":01})", "invalid number"},
      {reread<Cut>, R"({"uid":"a")", "EOF while parsing an object"},
      {reread<Cut>, R"({"uid":"a",)", "EOF while parsing a value"},
      {reread<Cut>, R"({"source":[)", "EOF while parsing a list"},
      {reread<Colour>, "[1,2]", "invalid length 2, expected an array of length 3"},
      {reread<Colour>, "[1,2,3,]", "trailing comma"},
      {reread<Colour>, "[256]", "invalid value: integer `256`, expected u8"},
      {reread<Colour>, "[-0]", "invalid type: floating point `-0.0`, expected u8"},
      {reread<Lock>, "[36]", "invalid length 1, expected a tuple of size 2"},
      {reread<Levels>, "[]", "invalid type: sequence, expected a map at line 1 column 0"},
      {reread<Cut>, "{\"uid\":\"a\",\n \"gain\": {}}", "invalid type: map, expected f32 at line 2 column 9"},
      {reread<Cut>, R"({"uid":["a"]})", "invalid type: sequence, expected a string at line 1 column 7"},
      {reread<double>, "1e400", "number out of range"},
      {reread<Tone>, R"("dark")", "unknown variant `dark`, expected one of `Dark`, `Light`, `Custom`"},
      {reread<Trigger>, R"("cc")", "unknown variant `cc`, expected `Cc` or `Note` at line 1 column 4"},
      {reread<Tone>, R"({"Dark":true})", "invalid type: boolean `true`, expected unit"},
      {reread<Tone>, R"({"Dark":null,"Light":null})", "expected value"},
      {reread<Tone>, "{}", "expected value"},
      {reread<Source>, R"("Picture")", "invalid type: unit variant, expected newtype variant"},
      {reread<Source>, R"("Pad")", "invalid type: unit variant, expected struct variant"},
      {reread<Source>, R"({"Pad":[]})",
       "invalid length 0, expected struct variant Source::Pad with 1 element "},
      {reread<Source>, R"({"Pad":[36,[],1]})",
       "invalid length 3, expected struct variant Source::Pad with 1 element at line 1 column 16"},
      {reread<Source>, R"({"Pad":[36,]})", "trailing comma"},
      {reread<Source>, R"({"Picture":1})", "invalid type: integer `1`, expected path string"},
      {reread<std::string>, "\"\t\"", "control character (\\u0000-\\u001F) found while parsing a string"},
      {reread<std::string>, "\"กขค\t\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 11"},
      {reread<std::string>, R"("\x")", "invalid escape"},
      {reread<std::string>, R"("\udc00")", "lone leading surrogate in hex escape"},
      {reread<std::string>, R"("\ud800a")", "unexpected end of hex escape"},
      {reread<std::string>, "\"a", "EOF while parsing a string"},
  };
  // Compares the beginning alone, so a case may leave out the place where it adds nothing.
  for (const auto& [read, text, outcome] : cases)
    EXPECT_THAT(read(text), StartsWith(std::string(outcome))) << text;
}

TEST(JsonReader, LimitsTheNestingOfWhatItKeepsButNotOfWhatItSkips) {
  // For a depth of 2 this gives `[[]]`.
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(reread<json::Value>(nested(127)), nested(127));
  // The bracket that goes over the limit is counted in the column, so the 128th fails at column
  // 128.
  EXPECT_EQ(reread<json::Value>(nested(128)), "recursion limit exceeded at line 1 column 128");
  // The million brackets belong to an unknown key. They pass because skip() tracks them in a
  // string and does not count them as open containers, and the `uid` after them is still read.
  EXPECT_EQ(must(json::read<Cut>(R"({"x":)" + nested(1'000'000) + R"(,"uid":"a"})")).uid, "a");
}

TEST(JsonWriter, WritesTheShortestDigitsAtTheFloatsOwnWidth) {
  // The values sit on both sides of each limit for floats: 1e-6 and 1e12 are still written out,
  // while 1e-7 and 1e13 take an exponent. Widened to double, 0.1f would show extra digits after
  // `0.1`.
  EXPECT_EQ(json::write(std::vector{0.1f, 1e-6f, 1e-7f, 1e12f, 1e13f, 12.5f, -0.0f, FLT_MAX}),
            "[0.1,0.000001,1e-7,1000000000000.0,1e+13,12.5,-0.0,3.4028235e+38]");
  // For doubles the upper limit lies higher, at 1e15, and the lower one sooner, so 1e-6 already
  // takes an exponent.
  EXPECT_EQ(json::write(std::vector{1e15, 1.5e16, 1e-6, 0.00125, 250.0}),
            "[1000000000000000.0,1.5e+16,1e-6,0.00125,250.0]");
}

TEST(JsonRecord, KeepsTheKeysOfFamiliesFlatAndInTheTablesOrder) {
  // The keys come in another order than the table, and `level` and `spare_level` have to reach two
  // different lamps.
  const auto room = must(json::read<Room>(R"({"level": 0.25, "spare_level": 2, "name": "A", "lit": false})"));
  EXPECT_EQ(room.lamp.level, 0.25f);
  EXPECT_FALSE(room.lamp.lit);
  EXPECT_EQ(room.spare.level, 2);
  EXPECT_EQ(json::write(room), R"({"lit":false,"name":"A","spare_level":2.0,"level":0.25})");
  // An array follows the table: `true` is `lit`, "B" is `name` and 3 is `spare_level`. It may stop
  // there because `level` is neither required nor nullable, and so keeps 0.5.
  EXPECT_EQ(json::write(must(json::read<Room>(R"([true, "B", 3])"))),
            R"({"lit":true,"name":"B","spare_level":3.0,"level":0.5})");

  EXPECT_THAT(reread<Room>(R"({"level": 1})"), StartsWith("missing field `spare_level`"));
  // A float that is not finite gives way to the whole record's default.
  const Room dark{.lamp = {.level = NAN}, .spare = {.level = NAN}};
  // `spare_level` falls back to 0.1, which Room sets for its spare lamp, and not to the 0.5 that
  // Lamp itself starts with.
  EXPECT_EQ(json::write(dark), R"({"lit":true,"name":"","spare_level":0.1,"level":0.5})");
}

TEST(JsonWriter, IndentsByTwoAndKeepsEmptyContainersOnTheirLine) {
  // Has empty containers both directly in the root and deeper down, where a stray line break or
  // wrong indentation would show.
  const auto tree = must(json::read<json::Value>(R"({"a":[],"b":[1,{"c":{}}],"d":-2})"));
  EXPECT_EQ(json::write(tree, json::Layout::pretty),
            "{\n  \"a\": [],\n  \"b\": [\n    1,\n    {\n      \"c\": {}\n    }\n  ],\n  \"d\": -2\n}");
  // -2 is held as a signed integer in the tree; number() converts it to a double.
  EXPECT_EQ(tree["d"].number(), -2);
}

TEST(JsonWriter, WritesNothingThatTheReaderWouldRefuse) {
  // Three values that JSON cannot hold as they are: a byte that is not UTF-8, a NaN and an
  // infinity. The byte becomes U+FFFD. The NaN is a field and takes its default of 0.8, whereas
  // the infinity is an element of a vector, with no default of its own, and becomes 0.0.
  const Cut cut{.uid = "a\xFF", .gain = NAN, .levels = {HUGE_VALF}, .source = Plain{}};
  EXPECT_EQ(json::write(cut), "{\"uid\":\"a\uFFFD\",\"gain\":0.8,\"levels\":[0.0],\"source\":\"Plain\"}");

  json::Writer bare;
  // The Writer used directly knows no default to fall back on, so it writes null.
  bare.number(NAN);
  EXPECT_EQ(bare.take(), "null");
}

}  // namespace
}  // namespace zov
