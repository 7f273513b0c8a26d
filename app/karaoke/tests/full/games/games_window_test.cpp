/*
 * Tests the mini games as a player meets them: first the runner's own rules, then the games window
 * on a simulated screen, then the look of all five games in three languages. The fixture opens the
 * window by clicks; practice.games holds whether it is open, while the games live in the practice
 * boards and so outlast it. Several tests ask where the keys go: with the pointer over the game
 * they steer it, and elsewhere a letter lands in the search box.
 */
#include <gtest/gtest.h>

#include <map>

#include "config/settings.h"
#include "full/games/mini_games.h"
#include "full/practice_boards.h"
#include "i18n/language.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "support/test_screen.h"
#include "support/text_overlaps.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using games::NoteRunner;

TEST(NoteRunner, TheFirstPressStartsAndJumpsAndACrashWaitsBeforeANewRun) {
  NoteRunner runner;
  // advance takes the time now, the length of the frame and whether jump was pressed. One press
  // from idle both starts the run and leaves the ground.
  runner.advance(1, 0.016f, true);
  EXPECT_EQ(runner.state, NoteRunner::State::running);
  EXPECT_GT(runner.height, 0);
  const float rising = runner.vertical_speed;
  runner.advance(1.02, 0.016f, true);
  EXPECT_LT(runner.vertical_speed, rising) << "no jump in the air";

  // The obstacle is placed at the runner and the runner on the ground, so a frame of 0.01 s is
  // enough for the hit.
  runner.obstacles = {{.x = 60, .width = 20, .height = 40}};
  runner.height = 0;
  runner.vertical_speed = 0;
  runner.advance(2, 0.01f, false);
  ASSERT_EQ(runner.state, NoteRunner::State::crashed);
  EXPECT_EQ(runner.best, runner.score());
  // The crash came at 2. A press 0.3 s later is ignored; one 0.5 s later starts a new run and
  // jumps at once.
  runner.advance(2.3, 0.016f, true);
  EXPECT_EQ(runner.state, NoteRunner::State::crashed) << "too soon after the hit";
  runner.advance(2.5, 0.016f, true);
  EXPECT_EQ(runner.state, NoteRunner::State::running);
  EXPECT_GT(runner.vertical_speed, 0);
}

TEST(NoteRunner, AdvancesAtMostAFrameOfAFiftiethAndSpeedsUpToItsTop) {
  NoteRunner runner;
  runner.restart(7);
  runner.advance(1, 1.0f, false);
  // A frame of 1 s counts as 0.05 s, so at the starting speed of 240 the run gets 12 further and
  // not 240.
  EXPECT_FLOAT_EQ(runner.distance, 0.05f * 240);
  runner.restart(7);
  // This far out the speed is at its top of 560, which adds 28 and makes 12828. The score is a
  // tenth of the distance without its fraction, hence 1282.
  runner.distance = 12800;
  runner.countdown = 1e9f;
  runner.advance(1, 0.05f, false);
  EXPECT_FLOAT_EQ(runner.distance, 12800 + 0.05f * 560);
  EXPECT_EQ(runner.score(), 1282u);
}

struct GamesWindow : testing::Test {
  GamesWindow() {
    // Set before the first click, so that the tour does not come between the clicks and the
    // buttons.
    player->settings.ui.tour_done = true;
    auto& screen = player.screen();
    // Both buttons are found by their hints: the first leads to the extra tools, the second opens
    // the games among them.
    screen.click("เครื่องมือเสริม — คลิกเพื่อเลือก มินิเกม ปฏิทิน/สภาพอากาศ หรือป้าย LED");
    screen.click(
        "เกมเบาสมอง 5 เกม (ไม่มีเสียง): โน้ตวิ่ง งู 2048 จำสี ปัดอิฐ — เล่นตอนรอคนขอเพลงหรือตอนพิธีกรพูดนาน "
        "คลิกเพื่อเปิด/ปิด แล้วเลือกเกมที่ต้องการ");
  }
  PracticeBoards& boards() { return practice_boards(player); }
  TestScreen player;
};

TEST_F(GamesWindow, OpensOnTheIdleRunnerAndJumpsOnSpaceOnlyOverIt) {
  auto& screen = player.screen();
  ASSERT_TRUE(player->practice.games);
  EXPECT_TRUE(screen.shows("คลิกหรือกด Space เพื่อเริ่ม แล้วกระโดดข้ามสิ่งกีดขวาง"));
  screen.hover("เกมเบาสมอง");
  screen.press(gui::Key::space);
  EXPECT_EQ(boards().runner.state, NoteRunner::State::idle) << "the pointer is not over the game";

  screen.hover("คลิกหรือกด Space เพื่อเริ่ม แล้วกระโดดข้ามสิ่งกีดขวาง");
  screen.press(gui::Key::space);
  // A keyboard sends the key and also its text, so both are played. The game has to keep the text
  // from the search box too.
  screen.type(" ");
  EXPECT_EQ(boards().runner.state, NoteRunner::State::running);
  EXPECT_TRUE(player->search.query.empty());
}

TEST_F(GamesWindow, TheSnakeTakesItsKeysOverTheGameAndTheyTypeNothing) {
  auto& screen = player.screen();
  screen.click("งู");
  EXPECT_TRUE(screen.shows("คลิกหรือกดลูกศรเพื่อเริ่ม"));
  screen.hover("คลิกหรือกดลูกศรเพื่อเริ่ม");
  screen.press(gui::Key::d);
  ASSERT_TRUE(boards().games.snake);
  screen.press(gui::Key::w);
  screen.type("w");
  EXPECT_EQ(boards().games.snake->next_direction, games::Direction::up);
  // The direction is not checked for these two; they are sent to show that their text is not
  // typed.
  for (const auto& [key, text] : {std::pair{gui::Key::a, "a"}, {gui::Key::s, "s"}}) {
    screen.press(key);
    screen.type(text);
  }
  screen.press(gui::Key::up);
  EXPECT_TRUE(player->search.query.empty());
  EXPECT_FALSE(player->search.queue_open) << "the up arrow steered the snake";

  screen.hover("เกมเบาสมอง");
  screen.press(gui::Key::w);
  screen.type("w");
  EXPECT_EQ(player->search.query, "w") << "away from the game the letters type";
}

TEST_F(GamesWindow, TwoThousandFortyEightSlidesByDragAndEveryGameOutlivesTheWindow) {
  auto& screen = player.screen();
  screen.click("2048");
  ASSERT_TRUE(boards().games.game2048);
  const auto before = boards().games.game2048->cells;
  const gui::Rect area = screen.rect_of("ลูกศร หรือกดเมาส์แล้วลากไปทางที่ต้องการ เพื่อเลื่อนเลขทั้งหมด");
  const gui::Vec2 start = area.center() - gui::Vec2{60, 0};
  screen.drag(start, start + gui::Vec2{24, 0});
  EXPECT_EQ(boards().games.game2048->cells, before) << "24 points is a click";
  // A new board is random, so a single direction may move nothing. On a board with free cells at
  // least one of the four moves a tile.
  for (const gui::Vec2 way : {gui::Vec2{0, 80}, {80, 0}, {0, -80}, {-80, 0}}) screen.drag(start, start + way);
  EXPECT_NE(boards().games.game2048->cells, before);
  const auto board = boards().games.game2048->cells;

  screen.click("ปิดเกม");
  EXPECT_FALSE(player->practice.games);
  // Opened again by the flag and not by the menu: the chosen game, index 2, and its tiles are as
  // they were.
  player->practice.games = true;
  screen.settle();
  EXPECT_EQ(player->practice.game_choice, 2);
  EXPECT_EQ(boards().games.game2048->cells, board);
}

// Straight from its chip, with the pointer come over the board in the same move: the arrows slide the tiles
// and open nothing of the player's.
TEST_F(GamesWindow, TwoThousandFortyEightKeepsTheArrowsFromTheFirstFrameOverIt) {
  auto& screen = player.screen();
  screen.click("2048");
  const auto before = boards().games.game2048->cells;
  const auto hint = "ลูกศร หรือกดเมาส์แล้วลากไปทางที่ต้องการ เพื่อเลื่อนเลขทั้งหมด";
  const gui::Vec2 board = screen.rect_of(hint).center() - gui::Vec2{60, 0};
  // The pointer and all the keys are queued before the screen runs on, so the board gets no
  // earlier frame in which to learn that the pointer is over it.
  screen.next_input().events.push_back(gui::PointerMoved{board});
  for (const gui::Key key : {gui::Key::up, gui::Key::down, gui::Key::left, gui::Key::right}) {
    screen.next_input().events.push_back(gui::KeyEvent{.key = key, .pressed = true});
    screen.next_input().events.push_back(gui::KeyEvent{.key = key, .pressed = false});
  }
  screen.settle();
  EXPECT_NE(boards().games.game2048->cells, before);
  EXPECT_FALSE(player->search.queue_open);
  EXPECT_FALSE(player->overlay.open);
  EXPECT_FALSE(player->search.is_active());
}

TEST(GamesWindowLooks, EveryGameFitsItsTextsInEachLanguage) {
  // Null unless the variable is set; the texts are checked all the same, but no pictures are
  // saved.
  const char* folder = std::getenv("ZOV_PRACTICE_SHOTS");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      player->settings.ui.tour_done = true;
      player->practice.games = true;
      for (std::uint8_t game = 0; game < 5; ++game) {
        player->practice.game_choice = game;
        player.screen().settle();
        // The title is translated into the language in use, because rect_of finds a text as the
        // screen shows it.
        const gui::Rect title = player.screen().rect_of(std::string(tr("เกมเบาสมอง")));
        // The area is measured from the title: 20 points to the left and above, 460 to the right
        // and 330 below, so 480 by 350. Texts of the player outside it are not compared.
        const gui::Rect window{title.min - gui::Vec2{20, 20}, title.min + gui::Vec2{460, 330}};
        // As an int, since a stream prints a uint8_t as a character.
        EXPECT_EQ(overlapping_texts(player.screen(), window), std::vector<std::string>{})
            << int(language) << " " << int(game);
        if (folder) {
          player.screen().save_png(
              fmt::format("{}/games-{}-{}-{}.png", folder, int(language), int(size.x), game));
        }
      }
    }
  }
  // The language is shared by the whole program, and the other tests look for Thai texts.
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
