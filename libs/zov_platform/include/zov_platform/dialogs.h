// The system's file and folder dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zov::platform {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without dots
};

struct DialogRequest {
  enum class Pick { file, files, folder, file_to_save };

  Pick pick = Pick::file;
  std::string title;
  std::vector<FileFilter> filters;
  std::string folder;         // where to start
  std::string file_name;      // proposed for saving
  std::uintptr_t parent = 0;  // native handle of the window to stay in front of
};

// The path if it is a folder, or else the folder that it lies in. Empty leaves the choice to the system.
std::string dialog_start_folder(std::string_view path);

// Waits for the user, so it belongs on a worker. The chosen paths; none when cancelled.
std::vector<std::string> native_dialog(const DialogRequest& request);

// Once the answer of a dialog that `parent` owned is taken, on that window's own thread: the window is in
// front again and has the keyboard, so that what the host types next reaches it. Nothing where the host has
// gone to another program meanwhile, or where there is no window.
void after_dialog(std::uintptr_t parent);

// What programs hold in place of `native_dialog`, so that a test can answer for the user.
using Dialogs = std::function<std::vector<std::string>(const DialogRequest&)>;

}  // namespace zov::platform
