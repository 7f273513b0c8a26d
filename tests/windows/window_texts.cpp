// What the windows of another program show, as Windows itself reports them, for the checks of the installer:
//   window_texts.exe TITLE
// prints each visible top-level window whose title begins with TITLE, then each visible control in it, one a
// line in UTF-8: "window" or "control", its rectangle on the screen (left top right bottom), its class, for a
// check box its state ("[x]" or "[ ]", "-" for anything else), then its text with its line breaks as "|":
//   window 347 257 932 643 #32770 - ZOVELTA KARAOKE 7.0.0 Setup
//   control 560 425 901 441 Button [x] &Run ZOVELTA KARAOKE 7.0.0
// Given an empty TITLE it lists all of them, then the window that Windows has in front and the window that
// has the keyboard in that one's thread, in the same form ("front", "keyboard"), or "none". Run without
// arguments it does nothing until it is ended, as a stand-in for the suite's programs.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

namespace {

const wchar_t* wanted = L"";

std::string utf8(const wchar_t* text) {
  std::string out(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  out.pop_back();  // the closing zero
  return out;
}

// A control of another program gives its text through WM_GETTEXT, which the system carries across.
void print_line(const char* kind, HWND window) {
  wchar_t class_name[64] = L"";
  wchar_t text[4096] = L"";
  DWORD_PTR answer = 0;
  GetClassNameW(window, class_name, 64);
  SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                      &answer);
  text[4095] = L'\0';
  for (wchar_t* at = text; *at; ++at) {
    if (*at == L'\r' || *at == L'\n') *at = L'|';
  }
  const char* check = "-";
  if (std::wcscmp(class_name, L"Button") == 0) {
    const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
      SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
      check = answer == BST_CHECKED ? "[x]" : "[ ]";
    }
  }
  RECT box{};
  GetWindowRect(window, &box);
  std::printf("%s %ld %ld %ld %ld %s %s %s\n", kind, box.left, box.top, box.right, box.bottom,
              utf8(class_name).c_str(), check, utf8(text).c_str());
}

BOOL CALLBACK each_control(HWND control, LPARAM) {
  if (IsWindowVisible(control)) print_line("control", control);
  return TRUE;
}

BOOL CALLBACK each_window(HWND window, LPARAM) {
  wchar_t title[512] = L"";
  if (!IsWindowVisible(window) || GetWindowTextW(window, title, 512) == 0) return TRUE;
  if (std::wcsncmp(title, wanted, std::wcslen(wanted)) != 0) return TRUE;
  print_line("window", window);
  EnumChildWindows(window, each_control, 0);
  return TRUE;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 2) {
    Sleep(INFINITE);
    return 0;
  }
  wanted = arguments[1];
  EnumWindows(each_window, 0);
  if (*wanted == L'\0') {
    const HWND front = GetForegroundWindow();
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    const bool known =
        front != nullptr && GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &thread);
    for (const auto& [kind, window] :
         {std::pair("front", front), std::pair("keyboard", known ? thread.hwndFocus : nullptr)}) {
      if (window == nullptr)
        std::printf("%s none\n", kind);
      else
        print_line(kind, window);
    }
  }
  std::fflush(stdout);
  return 0;
}
