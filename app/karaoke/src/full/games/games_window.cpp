/*
 * Shows the games window and runs the game picked in it, one frame per call. `games_window` clears
 * the key claim, and if the window is open it draws the heading, the row of choices and the chosen
 * game, which claims its own keys if it reads some. The open flag and the choice live in
 * `app.practice`; the games' states live in the boards from `practice_boards`, and nothing here
 * resets them when the window closes or the choice changes.
 */
#include "full/games/games_window.h"

#include <array>

#include "app/app.h"
#include "full/games/game_keys.h"
#include "full/games/mini_games.h"
#include "full/practice_boards.h"
#include "rhythm/practice_windows.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float panel_width = 440;
constexpr std::array<std::string_view, 5> game_names{"โน้ตวิ่ง", "งู", "2048", "จำสี", "ปัดอิฐ"};

void heading(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("เกมเบาสมอง"), gui::bold(15), palette().text);
    gui::label(row, tr("เกมเบาสมองไว้คลายเครียด ไม่มีเสียง"), 11.5f, palette().dim);
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิดเกม")).clicked()) app.practice.games = false;
    });
  });
}

void game_list(gui::Ui& ui, App& app) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    for (std::size_t index = 0; index < game_names.size(); ++index) {
      const std::string_view name = index == 2 ? game_names[index] : tr(game_names[index]);
      const bool chosen = app.practice.game_choice == index;
      if (chip(row, name, chosen, {.font = gui::Font(13), .min_size = {62, 24}, .tooltip = tr("เลือกเกมนี้")})
              .clicked()) {
        app.practice.game_choice = static_cast<std::uint8_t>(index);
      }
    }
  });
}

void game_panel(gui::Ui& ui, App& app) {
  ui.set_width(panel_width);
  heading(ui, app);
  ui.space(4);
  game_list(ui, app);
  ui.space(4);
  PracticeBoards& boards = practice_boards(app);
  // Clamped to the last of the five, so a stored 9 opens choice 4. Choice 0 is the note runner,
  // which has no entry in `Game`; the others shift down by one, so choice 2 becomes `Game::g2048`.
  const std::uint8_t choice = std::min<std::uint8_t>(app.practice.game_choice, 4);
  if (choice == 0) {
    games::note_runner(ui, boards.runner);
  } else {
    games::show(ui, boards.games, static_cast<games::Game>(choice - 1));
  }
}

}  // namespace

void games_window(gui::Context& ctx, App& app) {
  // Runs before the open check, so that a closed window does not keep the claim of the game last
  // shown.
  games::claim_game_keys(ctx, games::KeySet::none, {});
  if (!app.practice.games) return;
  const gui::Rect screen = ctx.screen();
  gui::window(
      ctx, "minigame-window",
      {.frame = panel_frame(12, 14),
       .default_pos = gui::Vec2{std::max(screen.right() - panel_width - 60, 20.0f), screen.top() + 60},
       .default_size = {panel_width + 24, 0}},
      [&](gui::Ui& ui) { game_panel(ui, app); });
}

}  // namespace zov::player::ui
