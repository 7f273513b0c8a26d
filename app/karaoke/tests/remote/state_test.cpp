/*
 * Checks the JSON text that remote_state_json() makes of a TestApp for the phone. Each test brings
 * the player into some state, takes the text, parses it with read() and looks at single values,
 * finding mixer rows through strip_numbered(). Some tests also pass the raw text to
 * keys_in_order(), since the order of keys is a property of the text that parsing may not show. A
 * strip's number s is its channel counted from 0, 16 for the kick and 100 for the master.
 */
#include <gmock/gmock.h>

#include "assets/instrument_pictures.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "remote/remote_server.h"
#include "remote/remote_steps.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/midi.h"
#include "zov_json/value.h"
#include "zov_test/regex.h"

namespace zov::player {
namespace {

json::Value read(const std::string& text) {
  // A failed parse is recorded with the text and the test goes on with an empty value, since a
  // gtest ASSERT can't be used in a function that returns something.
  auto value = json::read<json::Value>(text);
  EXPECT_TRUE(value) << text;
  return value ? *value : json::Value{};
}

// Every object's keys in ascending byte order: a small scanner of the text, which tracks strings and depth.
bool keys_in_order(std::string_view text) {
  // A stack with the last key seen in each open object. An empty entry means no key yet, so the
  // first key of an object has nothing to be compared with. The bottom entry stands for the text
  // outside all objects.
  std::vector<std::string> last{""};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '{') last.emplace_back();
    if (c == '}') last.pop_back();
    // From here on a whole string is consumed at once, so braces inside a title never reach the
    // two checks above.
    if (c != '"') continue;
    std::string word;
    for (++at; text[at] != '"'; ++at) {
      // Steps over the backslash and takes the next character as it is, so that an escaped quote
      // doesn't end the string.
      if (text[at] == '\\') ++at;
      word += text[at];
    }
    // A string is a key only when a colon follows it directly, so this relies on JSON written
    // without a space there.
    if (text[at + 1] != ':') continue;
    // The order must be strict, so a key that appears twice in one object fails too.
    if (!last.back().empty() && !(last.back() < word)) return false;
    last.back() = word;
  }
  return true;
}

// The reference points into state, so the caller must keep the parsed value in a variable while
// using the strip. When no strip has the number, a static empty value is returned, which stays
// valid.
const json::Value& strip_numbered(const json::Value& state, double s) {
  for (const auto& strip : *state["strips"].get<json::Value::Array>()) {
    if (strip["s"].number() == s) return strip;
  }
  static const json::Value none;
  return none;
}

TEST(RemoteState, TellsOfAnIdlePlayer) {
  TestApp player;
  const auto text = remote_state_json(player);
  EXPECT_TRUE(keys_in_order(text)) << text;
  const auto state = read(text);
  EXPECT_EQ(*state["loaded"].get<bool>(), false);
  EXPECT_EQ(*state["playing"].get<bool>(), false);
  EXPECT_EQ(*state["title"].get<std::string>(), "");
  EXPECT_EQ(state["time"].number(), 0);
  EXPECT_EQ(state["duration"].number(), 0);
  EXPECT_EQ(*state["mx"].get<bool>(), false);
  ASSERT_EQ(state["strips"].get<json::Value::Array>()->size(), 1u);  // no song: the master alone
  EXPECT_EQ(*state["theme"]["ink"].get<std::string>(), "#030409");
  EXPECT_EQ(*state["theme"]["on"].get<std::string>(), "#2ed573");
  const auto& master = strip_numbered(state, 100);
  EXPECT_EQ(master["db"].number(), 0);  // unity, 0.8
  EXPECT_EQ(*master["master"].get<bool>(), true);
  // get() gives a null pointer when the value has another type, so this says that the master
  // carries no curve here.
  EXPECT_EQ(master["curve"].get<json::Value::Array>(), nullptr);
  EXPECT_EQ(master["group"].number(), 2);
  EXPECT_EQ(*master["icon"].get<std::string>(), "d_speaker");
  EXPECT_EQ(*master["tint"].get<std::string>(), "#4a74ff");
  // Under a skin the master wears the accent that the phone is sent.
  player->remote.theme.accent = {0x3e, 0xe0, 0xff};
  const auto skinned = read(remote_state_json(player));
  EXPECT_EQ(*strip_numbered(skinned, 100)["tint"].get<std::string>(), "#3ee0ff");

  const auto& genre = state["genre"];
  EXPECT_EQ(genre["names"].get<json::Value::Array>()->size(), 10u);
  EXPECT_EQ(*genre["names"].get<json::Value::Array>()->at(6).get<std::string>(), "หมอลำ");
  EXPECT_EQ(genre["cur"].number(), 0);
  EXPECT_EQ(genre["fonts"].get<json::Value::Array>()->size(), player->synth.rack.entries.size());
  // -1 means that no sound file is chosen; otherwise the number is a position in the rack.
  for (const auto& pick : *genre["pick"].get<json::Value::Array>()) EXPECT_EQ(pick.number(), -1);
}

// The phone's style row names each sound file as the mixer does, not by its file name.
TEST(RemoteState, NamesTheSoundFilesAsTheMixerDoes) {
  TestApp player;
  // One file carries a name inside and the other is known by its file name only, which must then
  // appear without the folder and the extension.
  fixtures::FontSketch bank;
  bank.name = "Warm Keys";
  const auto named = player.folder.write("banks/warm.sf2", fixtures::sound_font_file(bank));
  const auto unnamed = player.write_bank("banks/plain strings.sf2");
  for (const auto& path : {named, unnamed}) ASSERT_TRUE(load_soundfonts(player->synth, path));
  // Loading goes on after load_soundfonts() returns, so the rack is read only once it has
  // finished.
  player.wait_for([&] { return !is_rack_loading(player->synth); });

  const auto state = read(remote_state_json(player));
  std::vector<std::string> fonts;
  for (const auto& font : *state["genre"]["fonts"].get<json::Value::Array>())
    fonts.push_back(*font.get<std::string>());
  EXPECT_THAT(fonts, testing::Contains("Warm Keys"));
  EXPECT_THAT(fonts, testing::Contains("plain strings"));
  EXPECT_THAT(fonts, testing::Not(testing::Contains(testing::EndsWith(".sf2"))));
}

// Channels 4, 6 and 9 (counted from 1) and the drums' kick.
Bytes trio_music() {
  fixtures::MidiTrack trio;
  for (const auto& [channel, program] : {std::pair{3, 25}, {5, 33}, {8, 73}})
    trio.program(0, channel, program).note(0, 9600, channel, 60);
  trio.note(0, 480, 9, 36);
  return fixtures::midi_file({trio});
}

TEST(RemoteState, HasARowForEveryStripThatTheMixerShows) {
  TestApp player;
  start_song(player, player.write_song("trio", trio_music()));
  player.advance(0.5);
  // There are ten genre names, numbered 0 to 9, so 12 is out of range and must be sent as 9.
  player->settings.style.genre = 12;
  // Only the third place has a file, the first of the rack, so pick[2] must be 0.
  player->settings.style.fonts = {std::nullopt, std::nullopt, player->synth.rack.entries.at(0).path};

  const auto text = remote_state_json(player);
  EXPECT_TRUE(keys_in_order(text)) << text;
  const auto state = read(text);
  std::vector<double> numbers;
  for (const auto& strip : *state["strips"].get<json::Value::Array>())
    numbers.push_back(*strip["s"].number());
  // The order matters as well: the melody on channel 8 comes first, then the other channels, the
  // kick and the master.
  EXPECT_THAT(numbers, testing::ElementsAre(8, 3, 5, 16, 100));
  const auto& melody = strip_numbered(state, 8);
  // The label counts from 1, so channel 8 is shown as "9", and it is a string rather than a
  // number.
  EXPECT_EQ(*melody["number"].get<std::string>(), "9");
  EXPECT_EQ(*melody["icon"].get<std::string>(), "p_mic");
  EXPECT_EQ(*melody["used"].get<bool>(), true);
  const auto& kick = strip_numbered(state, 16);
  EXPECT_EQ(kick["group"].number(), 1);
  EXPECT_EQ(*kick["icon"].get<std::string>(), "d_kick");
  EXPECT_THAT(*kick["tint"].get<std::string>(), test::MatchesRegex("#[0-9a-f]{6}"));
  // Every picture that a row names is in the table that the server sends them from.
  for (const auto& strip : *state["strips"].get<json::Value::Array>())
    EXPECT_TRUE(instrument_picture(*strip["icon"].get<std::string>())) << *strip["icon"].get<std::string>();

  EXPECT_EQ(state["genre"]["cur"].number(), 9);
  EXPECT_EQ(state["genre"]["pick"].get<json::Value::Array>()->at(2).number(), 0);
}

TEST(RemoteState, CarriesTheQueueTheResultsAndOneCurve) {
  TestApp player;
  for (int i = 0; i < 100; ++i)
    player->queue.songs.push_back({.id = fmt::format("Q{}", i), .title = "<b>&\"x</b>"});
  auto& remote = player->remote;
  start_song(player, player.write_song("trio", trio_music()));
  player.advance(0.5);
  // Results are positions in the catalogue, so it must be filled before position 0 means the song
  // written above.
  player.scan_songs();
  remote.results = {0, 99999};  // the second was removed from the catalogue since
  // Asks for the curve of strip 3 alone. Its 161 points are sent, while strip 8 goes without.
  remote.detail = 3;
  set_strip(player->synth, StripKind::channel, 5, {.mute = true});
  set_master_volume(player->synth, 0.4f);

  const auto text = remote_state_json(player);
  EXPECT_TRUE(keys_in_order(text));
  const auto state = read(text);
  const auto& queue = *state["queue"].get<json::Value::Array>();
  // Starting a song directly took nothing from the queue, and all hundred entries are sent, with
  // no cut. It is an ASSERT because queue[99] is read next.
  ASSERT_EQ(queue.size(), 100u);
  EXPECT_EQ(queue[99]["i"].number(), 99);
  // The markup and the quote come through unchanged after parsing, so the text reaches the phone
  // as plain data and isn't escaped for HTML here.
  EXPECT_EQ(*queue[0]["title"].get<std::string>(), "<b>&\"x</b>");
  const auto& results = *state["results"].get<json::Value::Array>();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["i"].number(), 0);
  // The key may be null or a string, but the field must be there in one of these forms.
  EXPECT_TRUE(results[0]["key"].get<std::nullptr_t>() || results[0]["key"].get<std::string>());

  EXPECT_EQ(strip_numbered(state, 3)["curve"].get<json::Value::Array>()->size(), 161u);
  EXPECT_EQ(strip_numbered(state, 8)["curve"].get<json::Value::Array>(), nullptr);
  const auto& muted = strip_numbered(state, 5);
  EXPECT_EQ(*muted["silenced"].get<bool>(), true);
  EXPECT_EQ(muted["peaks"].get<json::Value::Array>()->at(0).number(), 0);
  // The decibels follow the square of the volume relative to 0.8: 0.4 / 0.8 = 0.5, and 40 *
  // log10(0.5) = -12.04.
  EXPECT_NEAR(*strip_numbered(state, 100)["db"].number(), -12.04, 0.01);
}

TEST(RemoteState, SilencesTheMelodyStripWhileTheMelodyIsOff) {
  TestApp player;
  start_song(player, player.write_song("trio", trio_music()));
  player.advance(0.5);
  set_melody_off(player->synth, true);
  const auto state = read(remote_state_json(player));
  // silenced tells whether the strip is heard, mute only whether its own switch is set. Turning
  // the melody off changes the first and leaves the second.
  EXPECT_EQ(*strip_numbered(state, 8)["silenced"].get<bool>(), true);
  EXPECT_EQ(*strip_numbered(state, 8)["mute"].get<bool>(), false);
  EXPECT_EQ(*strip_numbered(state, 3)["silenced"].get<bool>(), false);
}

}  // namespace
}  // namespace zov::player
