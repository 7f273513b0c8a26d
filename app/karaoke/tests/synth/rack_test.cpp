#include "synth/rack.h"
#include "config/settings.h"
#include "support/test_app.h"
#include "synth/stored_rack.h"
#include "synth_rig.h"
#include "zov_base/folder.h"

namespace zov::player {
namespace {

using test::must;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::StartsWith;
using testing::UnorderedElementsAre;

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct Rack : testing::Test {
  Rack() {
    while (!synth.rack.entries.empty()) remove_soundfont(synth, 0);
  }

  std::vector<std::string> finish_loading() {
    player.wait_for([&] { return !is_rack_loading(synth); });
    return player.take_toasts();
  }
  std::string write_font(std::string_view name) { return player.folder.write(name, small_font_file()); }
  std::vector<std::string> rack_paths() const {
    std::vector<std::string> paths;
    for (const auto& entry : synth.rack.entries) paths.push_back(entry.path);
    return paths;
  }

  TestApp player;
  SynthControl& synth = player->synth;
};

TEST_F(Rack, LoadsEachFileOnceAndPlaysOnWithoutADamagedOne) {
  const auto damaged = player.folder.write("damaged.sf2", "RIFF");
  EXPECT_EQ(must(load_soundfonts(synth, damaged)), 0);
  EXPECT_EQ(must(load_soundfonts(synth, write_font("good.sf2"))), 1);
  EXPECT_THAT(finish_loading(), UnorderedElementsAre(StartsWith("! SoundFont: " + damaged + ": "),
                                                     "SoundFont: Small (5 เสียง)"));
  EXPECT_EQ(synth.rack.layers.at(0).font, 1);

  while (synth.rack.entries.size() < 8)
    must(load_soundfonts(synth, std::to_string(synth.rack.entries.size())));
  EXPECT_EQ(test::error_of(load_soundfonts(synth, "ninth")), "ใส่ SoundFont ได้สูงสุด 8 ไฟล์");
  EXPECT_EQ(must(load_soundfonts(synth, player.folder / "./good.sf2")), 1);
}

// However the reader words its failure, the rack's text and its toast name the file once.
TEST_F(Rack, AFailedLoadNamesItsFileOnce) {
  const std::string files[] = {
      player.folder.write("damaged.sf2", "RIFF"),  // the reader names the file before its cause
      player.folder / "gone.sf2",                  // so does the reading
      player.folder.write("notes.txt", ""),        // the file's type is refused without its name
      player.folder / "empty kit",                 // the kit names its folder inside its cause
  };
  test::must(create_folders(files[3]));
  for (const auto& path : files) must(load_soundfonts(synth, path));
  const auto toasts = finish_loading();
  ASSERT_EQ(toasts.size(), std::size(files));
  for (std::size_t i = 0; i < std::size(files); ++i) {
    const auto& error = synth.rack.entries.at(i).error;
    ASSERT_TRUE(error) << files[i];
    EXPECT_EQ(count_of(*error, files[i]), 1u) << *error;
    EXPECT_THAT(toasts, Contains("! SoundFont: " + *error));
  }
  EXPECT_THAT(synth.rack.entries[0].error, Optional(StartsWith(files[0] + ": ")));
}

TEST_F(Rack, AKitIsReloadedWhenItsPieceFilesComeIntoUse) {
  const auto drum = fixtures::wav_file(fixtures::sine_pcm(100, 44100, 4000));
  player.folder.write("kit/36.wav", drum);
  must(load_soundfonts(synth, player.folder / "kit"));
  finish_loading();
  const auto first = synth.rack.entries[0].font;
  ASSERT_NE(first, nullptr);

  const KitFiles files = {player.folder.write("kick.wav", drum)};
  set_drum_kit(synth, files, false);
  EXPECT_FALSE(is_rack_loading(synth));
  set_drum_kit(synth, files, true);
  EXPECT_EQ(synth.rack.entries[0].font, first) << "it plays on meanwhile";
  while (command_queue(synth)->try_pop()) continue;
  EXPECT_THAT(finish_loading(), IsEmpty());
  EXPECT_EQ(synth.rack.entries[0].font->presets.size(), 1);
  EXPECT_TRUE(std::holds_alternative<cmd::RemoveSlot>(command_queue(synth)->try_pop().value()));
}

// A bank that is not there, as on a drive not plugged in, is stored again with the route and the choices that
// name it, so that they come back with the drive.
TEST_F(Rack, StoredChoicesKeepTheirFilesAndTheBanksThatAreNotThere) {
  const std::vector paths = {write_font("a.sf2"), player.folder / "gone.sf2", write_font("b.sf2"),
                             write_font("c.sf2")};
  config::Settings& settings = player->settings;
  settings.sounds.routing = {2, 1, 3, 4000, 1};
  settings.sounds.drum_lock = {128, 8};
  settings.sounds.instruments = {{160, paths[3], 0, 40}, {1, paths[1], 0, 0}, {2, paths[1], 0, 0}};
  settings.sounds.pieces = {{13, paths[2], 128, 8}, {14, paths[2], 128, 8}, {3, paths[1], 0, 0}};

  restore_rack(player, paths);
  EXPECT_THAT(player.take_toasts(), ElementsAre("! ไม่พบ SoundFont: " + paths[1]));
  EXPECT_EQ(synth.rack.routing, (PerChannel<std::size_t>{1, 0, 2, 0, 0}));
  // The host gives channel 4 a bank of the rack, and program 2 a sound of its own.
  synth.rack.routing[4] = 2;
  synth.rack.instruments[2] = {0, 0, 7};
  config::Settings saved;
  store_rack(synth, saved);
  EXPECT_THAT(saved.sounds.soundfonts, ElementsAre(paths[0], paths[2], paths[3], paths[1]));
  EXPECT_EQ(saved.sounds.routing, (PerChannel<std::size_t>{1, 3, 2, 0, 2}));
  EXPECT_EQ(saved.sounds.drum_lock, settings.sounds.drum_lock);
  EXPECT_THAT(saved.sounds.instruments,
              ElementsAre(config::SavedInstrument{2, paths[0], 0, 7},
                          config::SavedInstrument{32, paths[3], 0, 40}, settings.sounds.instruments[1]));
  EXPECT_THAT(saved.sounds.pieces, ElementsAre(settings.sounds.pieces[0], settings.sounds.pieces[2]));

  // A sound set chosen anew is the whole rack.
  choose_rack_anew(synth);
  store_rack(synth, saved);
  EXPECT_THAT(saved.sounds.soundfonts, ElementsAre(paths[0], paths[2], paths[3]));
}

// Storing again what was not there at the start must not undo what the host does with the bank since.
TEST_F(Rack, ABankThatCameBackAndWasTakenOutIsNotStoredAgain) {
  const auto kept = write_font("a.sf2");
  const auto usb = player.folder / "usb/b.sf2";
  config::Settings& settings = player->settings;
  settings.sounds.routing = {1};
  settings.sounds.instruments = {{1, usb, 0, 5}};
  settings.sounds.pieces = {{3, usb, 0, 0}};
  restore_rack(player, std::vector{kept, usb});
  finish_loading();

  // The drive is plugged in, the host adds its bank and then takes it out again.
  player.folder.write("usb/b.sf2", small_font_file());
  const auto added = must(load_soundfonts(synth, usb));
  finish_loading();
  remove_soundfont(synth, added);
  config::Settings saved;
  store_rack(synth, saved);
  EXPECT_THAT(saved.sounds.soundfonts, ElementsAre(kept));
  EXPECT_EQ(saved.sounds.routing, PerChannel<std::size_t>{});
  EXPECT_THAT(saved.sounds.instruments, IsEmpty());
  EXPECT_THAT(saved.sounds.pieces, IsEmpty());
}

// Songs must not play in silence because every bank that the settings name is gone, as on a drive that is
// not plugged in: the bank that came with the program plays, and the host is told so.
TEST_F(Rack, PlaysTheProgramsOwnBankWhenNoneOfItsBanksIsThere) {
  const std::vector<std::string> gone = {player.folder / "usb/a.sf2", player.folder / "usb/b.sf2"};
  restore_rack(player, gone);
  const auto bank = player.folder / "program/soundfonts/default.sf2";
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("! ไม่พบ SoundFont: " + gone[0], "! ไม่พบ SoundFont: " + gone[1],
                          "! ใช้ SoundFont ที่มากับโปรแกรมแทน: " + bank));
  ASSERT_EQ(synth.rack.entries.size(), 1u);
  EXPECT_EQ(synth.rack.entries[0].path, bank);
  EXPECT_THAT(finish_loading(), ElementsAre("SoundFont: default (2 เสียง)"));

  // The host's banks come back with the drive: while the stand-in plays alone, they stay as stored.
  config::Settings& settings = player->settings;
  settings.sounds.soundfonts = gone;
  settings.sounds.routing = {1, 1};
  settings.sounds.instruments = {{1, gone[1], 0, 5}};
  const auto chosen = settings.sounds;
  store_rack(synth, settings);
  EXPECT_EQ(settings.sounds.soundfonts, chosen.soundfonts);
  EXPECT_EQ(settings.sounds.routing, chosen.routing);
  EXPECT_EQ(settings.sounds.instruments, chosen.instruments);

  // A rack that the host has changed since is stored as it is.
  const auto own = write_font("own.sf2");
  must(load_soundfonts(synth, own));
  store_rack(synth, settings);
  EXPECT_THAT(settings.sounds.soundfonts, ElementsAre(bank, own, gone[0], gone[1]));
}

// Banks that are there but that none can be read of leave the songs as silent as banks that are not there.
TEST_F(Rack, PlaysTheProgramsOwnBankWhenNoneOfItsBanksCanBeRead) {
  const auto bank = player.folder / "program/soundfonts/default.sf2";
  const std::vector<std::string> damaged = {player.folder.write("a.sf2", "RIFF"),
                                            player.folder.write("b.sf2", "RIFF")};
  config::Settings& settings = player->settings;
  settings.sounds.soundfonts = damaged;
  settings.sounds.routing = {1, 1};
  const auto chosen = settings.sounds;
  restore_rack(player, damaged);
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  const auto toasts = finish_loading();
  ASSERT_EQ(toasts.size(), 4u);
  EXPECT_EQ(toasts[2], "! ใช้ SoundFont ที่มากับโปรแกรมแทน: " + bank);
  EXPECT_EQ(toasts[3], "SoundFont: default (2 เสียง)");
  ASSERT_EQ(synth.rack.entries.size(), 3u);
  EXPECT_EQ(synth.rack.layers.at(0).font, 2u);
  store_rack(synth, settings);
  EXPECT_EQ(settings.sounds, chosen);

  // Our own bank that cannot be read is not told of as playing for itself.
  while (!synth.rack.entries.empty()) remove_soundfont(synth, 0);
  player.folder.write("program/soundfonts/default.sf2", "RIFF");
  restore_rack(player, std::vector{bank});
  EXPECT_THAT(finish_loading(), Not(Contains(StartsWith("! ใช้ SoundFont ที่มากับโปรแกรมแทน"))));
  EXPECT_THAT(rack_paths(), ElementsAre(bank));

  // One bank that plays is enough.
  while (!synth.rack.entries.empty()) remove_soundfont(synth, 0);
  const std::vector<std::string> one_good = {damaged[0], write_font("good.sf2")};
  restore_rack(player, one_good);
  finish_loading();
  EXPECT_THAT(rack_paths(), ElementsAre(one_good[0], one_good[1]));
}

}  // namespace
}  // namespace zov::player
