#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "zov_platform/dialogs.h"
#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

// What the owner's toolkit needs to hear to count the keyboard as the window's: that it has the keyboard,
// told while the window is in front. The last window told so.
HWND told_in_front = nullptr;

LRESULT CALLBACK owner_events(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_SETFOCUS && GetForegroundWindow() == window) told_in_front = window;
  return DefWindowProcW(window, message, w, l);
}

void take_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A window of another thread, over the owner and in front of it, that the owner is kept from while it shows;
// the owner's thread goes on taking its messages meanwhile, as the programs' windows go on drawing.
void show_dialog_over(HWND owner) {
  std::atomic<bool> closed = false;
  std::thread dialog([&] {
    HWND shown = CreateWindowExW(0, L"STATIC", L"dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 160, 80,
                                 owner, nullptr, nullptr, nullptr);
    EnableWindow(owner, FALSE);
    SetForegroundWindow(shown);
    for (int i = 0; i < 20; ++i) {
      take_messages();
      Sleep(5);
    }
    EnableWindow(owner, TRUE);
    DestroyWindow(shown);
    closed = true;
  });
  while (!closed) {
    take_messages();
    Sleep(1);
  }
  dialog.join();
  for (int i = 0; i < 20; ++i) {
    take_messages();
    Sleep(5);
  }
}

TEST(AfterDialog, PutsItsOwnerInFrontAndTellsItThatItHasTheKeyboard) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  const WNDCLASSW kind{
      .lpfnWndProc = owner_events, .hInstance = program, .lpszClassName = L"zov-dialog-owner"};
  RegisterClassW(&kind);
  HWND owner = CreateWindowExW(0, kind.lpszClassName, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320,
                               200, nullptr, nullptr, program, nullptr);
  if (owner == nullptr) GTEST_SKIP() << "there is no screen to show a window on";
  SetForegroundWindow(owner);
  take_messages();

  // The system puts the owner in front again in its own time: when the answer is taken it may be there
  // already, or another of the program's windows may still be.
  HWND other = CreateWindowExW(0, kind.lpszClassName, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 340, 0, 320,
                               200, nullptr, nullptr, program, nullptr);
  for (const HWND front : {owner, other}) {
    SCOPED_TRACE(front == owner ? "the owner in front" : "another of its windows in front");
    show_dialog_over(owner);
    SetForegroundWindow(front);
    take_messages();
    // Whatever the system told the owner while the dialog closed, it is told again once the answer is taken.
    told_in_front = nullptr;
    after_dialog(reinterpret_cast<std::uintptr_t>(owner));
    take_messages();
    EXPECT_EQ(GetForegroundWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_EQ(told_in_front, owner);
  }

  DestroyWindow(other);
  DestroyWindow(owner);
  take_messages();
  after_dialog(reinterpret_cast<std::uintptr_t>(owner));  // gone: nothing to give the keyboard to
  after_dialog(0);
}

}  // namespace
}  // namespace zov::platform
