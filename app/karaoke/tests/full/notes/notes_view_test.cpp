/*
 * Checks the practice notes display from its arithmetic up to the window on the screen. The first
 * tests call the staff, drum lane, piano range and neck functions directly with hand-made notes.
 * The NotesView tests run a whole TestScreen, click its Thai labels and read the outcome from the
 * FretMap that practice_boards holds for the player. The last test draws the view in several
 * languages, window sizes and instrument kinds, looks for overlapping texts and can save pictures.
 */
#include <gmock/gmock.h>

#include <map>

#include "config/settings.h"
#include "flow/start_song.h"
#include "full/notes/displays.h"
#include "full/notes/notes_view.h"
#include "full/notes/staff.h"
#include "full/practice_boards.h"
#include "i18n/language.h"
#include "rhythm/practice_windows.h"
#include "support/test_screen.h"
#include "support/text_overlaps.h"
#include "zov_fixtures/midi.h"
#include "zov_i18n/tr.h"
#include "zov_media/picture.h"

namespace zov::player {
namespace {

using staff::StaffKind;

TEST(Staff, PlacesKeysOnDiatonicStepsWithSharps) {
  // A step is seven per octave plus the letter's place from C, with octaves counted so that key 60
  // opens octave 4: 60 gives 4 * 7 = 28, and 70, A sharp, gives 28 + 5 = 33. A sharp shares the
  // step of the natural below it. Key 0 is in octave -1, hence -7.
  const std::tuple<int, int, bool> keys[] = {{60, 28, false}, {64, 30, false}, {67, 32, false},
                                             {43, 18, false}, {84, 42, false}, {61, 28, true},
                                             {70, 33, true},  {0, -7, false}};
  for (const auto& [key, step, sharp] : keys) {
    EXPECT_EQ(staff::step_of(key), step) << key;
    EXPECT_EQ(staff::is_sharp(key), sharp) << key;
  }
}

TEST(Staff, SamplesTheClefCurvesEightTimesASegment) {
  const std::vector<gui::Vec2> f(8, gui::Vec2{1, 1});
  // Eight points a segment plus the last one: 7 * 8 + 1 = 57 here, and 2 * 8 + 1 = 17 for the
  // three points below.
  EXPECT_EQ(staff::spline_points(f).size(), 57u);
  const std::vector<gui::Vec2> line{{0, 0}, {1, 0}, {2, 0}};
  const auto points = staff::spline_points(line);
  ASSERT_EQ(points.size(), 17u);
  EXPECT_FLOAT_EQ(points[8].x, 1);
  // The middle of the first segment. With the first point doubled, the x values 0, 0, 1, 2 weigh
  // -1, 9, 9, -1 sixteenths: (9 - 2) / 16 = 0.4375, not the 0.5 of a straight line.
  EXPECT_FLOAT_EQ(points[4].x, 0.5f - 0.0625f + 0.0625f * 0) << "the end point is repeated";
  EXPECT_EQ(points.back().x, 2);
}

TEST(Staff, ShowsThreeSecondsAheadAndShiftsSecondsInAChord) {
  const staff::Frame frame{.left = 0, .right = 700, .top = 0, .now = 10};
  // Each note is its start, end and key. C, D and E are steps 28, 29 and 30, so each head would
  // touch the one below it if none were shifted.
  const std::vector<ViewNote> notes{{10, 11, 60}, {10, 11, 62}, {10, 11, 64}, {12.9, 13, 59}, {13.1, 14, 72}};
  const auto placed = staff::place_notes(frame, notes, {}, StaffKind::grand, false);
  ASSERT_EQ(placed.size(), 4u) << "3.1 s ahead is out of sight";
  EXPECT_EQ(placed[0].shift, 0);
  EXPECT_EQ(placed[1].shift, 9) << "D beside C";
  EXPECT_EQ(placed[2].shift, 0) << "E above the shifted D";
  EXPECT_EQ(placed[0].bottom_line, 30) << "middle C on the treble staff";
  EXPECT_EQ(placed[3].bottom_line, 18) << "B3 on the bass staff";
  EXPECT_EQ(placed[3].step, 27);
  EXPECT_GT(placed[3].x, 650);

  // Half a second on, the note at 13.1 is 2.6 s ahead and in sight. moved[0] is the B3 that was
  // placed[3], so the same note is compared in two frames of equal width.
  const staff::Frame later{.left = 0, .right = 700, .top = 0, .now = 10.5};
  const auto moved = staff::place_notes(later, notes, {}, StaffKind::grand, false);
  ASSERT_EQ(moved.size(), 2u) << "the chord has gone behind the clef, and the note 3.1 s ahead has come";
  EXPECT_NEAR(moved[0].x, placed[3].x - 0.5f * frame.per_second(), 0.01f)
      << "the staff scrolls with the time";

  // Both hits fall at the same time, and the kick comes first in the result though it is given
  // second. The step belongs to the drum piece, not to the pitch: step_of(42) would be 17.
  const std::vector<DrumHit> hits{{10.5, 42, 40}, {10.5, 36, 100}};
  const auto drums = staff::place_notes(frame, {}, hits, StaffKind::percussion, false);
  ASSERT_EQ(drums.size(), 2u);
  EXPECT_TRUE(drums[0].kick);
  EXPECT_EQ(drums[1].step, 39);
  EXPECT_EQ(drums[1].head, staff::Head::cross_drum);
  EXPECT_TRUE(drums[1].ghost);
}

TEST(DrumLanes, EachKeyFallsInItsPiecesLane) {
  // Key 0 is no drum of General MIDI, yet it gets lane 9 and so still has a place to be drawn.
  const std::pair<std::uint8_t, std::size_t> keys[] = {{35, 0}, {36, 0}, {38, 1}, {40, 1}, {42, 2}, {44, 2},
                                                       {46, 3}, {50, 4}, {47, 5}, {43, 6}, {49, 7}, {57, 7},
                                                       {51, 8}, {53, 8}, {56, 9}, {0, 9}};
  for (const auto& [key, lane] : keys) EXPECT_EQ(fretboard::drum_lane(key), lane) << int(key);
}

TEST(Piano, ShowsWholeOctavesOrAFiveOctaveWindowThatFollowsTheMusic) {
  FretMap map;
  // 96 is a C, so its octave runs on to 107; 36 to 107 makes six whole octaves, all shown.
  map.notes = {{0, 1, 36}, {1, 2, 96}};
  EXPECT_EQ(fretboard::piano_range(map, 0).first, 36);
  EXPECT_EQ(fretboard::piano_range(map, 0).last, 107);

  // 35 pulls the lowest octave down to 24. Seven octaves are too many, so a window of 60 keys is
  // used, and its first key can lie between 24 and 107 - 59 = 48.
  map.notes = {{0, 1, 35}, {1, 2, 96}, {5, 6, 90}};
  const auto window = fretboard::piano_range(map, 5.5);
  EXPECT_EQ(window.last - window.first, 59);
  EXPECT_EQ(window.first, 48) << "the C at or below 90 - 30 is 60, but the window ends at the highest C";
  map.notes.push_back({7, 8, 40});
  // 40 - 30 = 10 would start the window at key 0, but it stops at 24, the lowest octave that has a
  // note.
  EXPECT_EQ(fretboard::piano_range(map, 7.5).first, 24) << "a low note moves it down";
}

TEST(Piano, TheWindowFollowsANoteHeldLongerThanItsBarsAreShown) {
  FretMap map;
  // At 10 s the long note has been sounding since 0 and must still count: 54 - 30 = 24. With 84
  // alone the window would start at 48.
  map.notes = {{0, 20, 24}, {1, 2, 96}, {9, 11, 84}};
  EXPECT_EQ(fretboard::piano_range(map, 10).first, 24) << "the mean of 24 and 84 is 54";
}

TEST(Neck, TheProgramChoosesThePicture) {
  FretMap map;
  map.kind = NoteKind::guitar;
  EXPECT_EQ(fretboard::neck_for(map, 0, std::nullopt), fretboard::Neck::electric);
  // Each entry is a time and the program that holds from then on: 25 at 5 s, 29 at 12 s.
  map.programs = {{0, 25}, {10, 29}};
  EXPECT_EQ(fretboard::neck_for(map, 5, std::nullopt), fretboard::Neck::acoustic);
  EXPECT_EQ(fretboard::neck_for(map, 12, std::nullopt), fretboard::Neck::electric);
  EXPECT_EQ(fretboard::neck_for(map, 12, 24), fretboard::Neck::acoustic) << "the live program decides";
  EXPECT_EQ(fretboard::neck_for(map, 12, 0), fretboard::Neck::electric) << "unless it is not a guitar's";
  map.kind = NoteKind::bass;
  EXPECT_EQ(fretboard::neck_for(map, 5, 25), fretboard::Neck::bass);
}

TEST(Neck, EachPictureHasItsWiresAndStringsWhereTheMarkersGo) {
  for (const auto neck : {fretboard::Neck::acoustic, fretboard::Neck::electric, fretboard::Neck::bass}) {
    const fretboard::NeckPicture& picture = fretboard::neck_picture(neck);
    const auto decoded = media::decode_picture(picture.png());
    ASSERT_TRUE(decoded) << picture.name;
    ASSERT_EQ(decoded->width, fretboard::neck_width);
    ASSERT_EQ(decoded->height, fretboard::neck_height);
    // The sum of red, green and blue, from 0 to 765, so a margin of 300 is 100 a channel on
    // average. Pixels lie row by row, four bytes each.
    const auto brightness = [&](float x, float y) {
      const std::size_t at = (static_cast<std::size_t>(y) * decoded->width + static_cast<std::size_t>(x)) * 4;
      return decoded->rgba[at] + decoded->rgba[at + 1] + decoded->rgba[at + 2];
    };
    const float wire = picture.wires[7];
    const float between = 0.5f * (picture.wires[7] + picture.wires[8]);
    // The strings spread over 102 pixels with three gaps on a bass and five on a guitar, so half a
    // gap is 17 or 10.2 pixels above the string at 414.
    const float gap_y = 414 - 0.5f * 102 / (neck == fretboard::Neck::bass ? 3 : 5);  // between two strings
    EXPECT_GT(brightness(wire, gap_y), brightness(between, gap_y) + 300) << picture.name;
    EXPECT_GT(brightness(between + 9, 414), brightness(between + 9, gap_y) + 300) << picture.name;
    // The body ends inside the picture: no window's edge cuts it.
    for (int y = 0; y < decoded->height; ++y) {
      // The fourth byte of a row's last pixel is its alpha; zero means the picture is transparent
      // there.
      ASSERT_EQ(decoded->rgba[static_cast<std::size_t>((y + 1) * decoded->width - 1) * 4 + 3], 0)
          << picture.name << " " << y;
    }
  }
}

// Channel 1 piano, 3 bass, 5 and 7 guitars (counted from 1), and drums.
Bytes band_music() {
  fixtures::MidiTrack band;
  for (const auto& [channel, program] : {std::pair{0, 0}, {2, 33}, {4, 25}, {6, 29}}) {
    band.program(0, channel, program);
    // 5 and 17 share no factor, so the sixteen beats play sixteen different keys between 52 and
    // 68; beat 4 gives 52 + 20 % 17 = 55.
    for (int beat = 0; beat < 16; ++beat) band.note(beat * 480, 400, channel, 52 + (beat * 5) % 17);
  }
  for (int beat = 0; beat < 16; ++beat) band.note(beat * 480, 120, 9, beat % 2 ? 38 : 36);
  return fixtures::midi_file({band});
}

// Opens the notes window and lets it settle before each test body, so that a test can look up and
// click labels at once.
struct NotesView : testing::Test {
  NotesView() {
    player->settings.ui.tour_done = true;
    player->practice.notes = true;
    player.screen().settle();
  }
  FretMap& map() { return practice_boards(player).notes; }
  TestScreen player;
};

TEST_F(NotesView, WithoutASongShowsAnEmptyElectricNeck) {
  auto& screen = player.screen();
  EXPECT_TRUE(screen.shows("ยังไม่มีเพลงที่เปิดอยู่"));
  EXPECT_EQ(map().kind, NoteKind::guitar);
  EXPECT_TRUE(screen.shows("กลอง ·")) << "an instrument the song lacks";
  EXPECT_TRUE(screen.shows("ชื่อโน้ต"));
  EXPECT_FALSE(screen.shows("ช่อง 1"));
  screen.click("ปิด");
  EXPECT_FALSE(player->practice.notes);
}

// On a 1280 x 780 window it opens 760 x 420 at (260, 220), with its margin of 14; up the neck, where the
// frets crowd, each number stays clear of the next.
TEST_F(NotesView, OpensInItsPlaceWithTheFretNumbersApart) {
  auto& screen = player.screen();
  const gui::Rect close = screen.rect_of("ปิด");
  EXPECT_NEAR(close.right(), 260 + 760 - 14, 3);
  EXPECT_NEAR(close.top(), 220 + 14, 1);
  std::vector<gui::Rect> numbers;
  for (const auto* number : {"15", "17", "19", "21"}) numbers.push_back(screen.rect_of(number));
  // The gap is signed: numbers that overlap give a negative one and fail too.
  for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_GE(numbers[i].left() - numbers[i - 1].right(), 3);
}

TEST_F(NotesView, OffersEachChannelOfAKindAndForgetsTheChannelWithAnotherKind) {
  start_song(player, player.write_song("BAND", band_music()));
  player.advance(0.3);
  auto& screen = player.screen();
  screen.settle();
  EXPECT_TRUE(screen.shows_whole("ช่อง 5"));
  EXPECT_TRUE(screen.shows_whole("ช่อง 7"));
  EXPECT_TRUE(screen.shows_whole("กลอง")) << "the song has drums";
  screen.click("ช่อง 5");
  // Labels count channels from 1 and the map from 0, so "ช่อง 5" is channel 4.
  EXPECT_EQ(map().channel, 4);
  EXPECT_EQ(map().kind, NoteKind::guitar);
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(map().frets.empty());
  for (const FretNote& note : map().frets) {
    EXPECT_EQ(guitar_tuning[note.string] + note.fret, note.pitch);
  }

  screen.click("กลอง");
  EXPECT_EQ(map().kind, NoteKind::drums);
  EXPECT_FALSE(map().channel_choice);
  EXPECT_TRUE(screen.shows("กระเดื่อง"));
  EXPECT_FALSE(map().hits.empty());
  screen.click("เบส");
  EXPECT_FALSE(screen.shows("ช่อง 5")) << "one bass channel";
}

TEST(NotesViewLooks, NoTextLiesOverAnotherInAnyLanguage) {
  // Pictures are saved only when this variable names a folder; the overlap check runs either way.
  const char* folder = std::getenv("ZOV_PRACTICE_SHOTS");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      player->settings.ui.tour_done = true;
      start_song(player, player.write_song("BAND", band_music()));
      player.advance(1.2);
      for (const NoteKind kind : {NoteKind::guitar, NoteKind::drums, NoteKind::piano}) {
        // Set once the song is running, because a new song clears the choice.
        practice_boards(player).notes.kind_choice = kind;
        // 732 is the window's 760 less its margin of 14 on both sides.
        gui::Harness view([&](gui::Ui& ui) { ui::notes_view(ui, player); }, {732, 640});
        view.settle();
        EXPECT_EQ(overlapping_texts(view), std::vector<std::string>{}) << int(language) << " " << int(kind);
        if (!folder) continue;
        player->practice.notes = true;
        player.screen().settle();
        player.screen().save_png(
            fmt::format("{}/notes-{}-{}-{}.png", folder, int(language), int(size.x), int(kind)));
      }
    }
  }
  // The language is not tied to one TestScreen, so Thai is put back for tests that look for Thai
  // words.
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
