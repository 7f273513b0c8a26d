// Windows of the operating system beside the main one, any number of them: each is open for as long as every
// frame asks for it, and its content runs on the UI thread inside the same frame as the main window's.
#pragma once

#include "zov_gui/context.h"

namespace zov::gui {

// Why a window is not open: the caller's name for what it is for, and the system's own words.
struct WindowFailure {
  std::string kind;
  std::string reason;
};

struct ShownWindow {
  OsWindow window;           // for Context::send and Harness::use_window
  bool just_opened = false;  // in the first frame that asks for it after a frame that did not
  // The system would not open it, so its content did not run; the caller may draw it in the main window
  // instead. It is tried again once a frame has gone by without asking for it.
  std::optional<WindowFailure> failure;
  std::uintptr_t native_handle = 0;  // the system's handle (a window's HWND, or an X window), once it is open
};

// Opens the window `id` from `options` when it is not open, runs `content` in it and keeps it open until a
// frame does not ask for it. Later changes to the options are not seen: send commands instead. Neither a
// window that is not asked for nor one that failed asks for frames.
ShownWindow os_window(Context& ctx, Id id, const OsWindowOptions& options, FunctionRef<void(Ui&)> content);

}  // namespace zov::gui
