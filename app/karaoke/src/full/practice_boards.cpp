/*
 * Makes an app's practice boards on the first request and hands back that shared object
 * afterwards.
 */
#include "full/practice_boards.h"

#include "app/app.h"
#include "rhythm/practice_windows.h"

namespace zov::player {

PracticeBoards& practice_boards(App& app) {
  auto& boards = app.practice.boards;
  if (!boards) boards = std::make_shared<PracticeBoards>();
  return *boards;
}

}  // namespace zov::player
