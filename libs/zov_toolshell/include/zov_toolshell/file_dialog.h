// One system file dialog at a time, on a thread of its own, so that the window goes on drawing.
#pragma once

#include "zov_base/channel.h"
#include "zov_toolshell/host.h"

namespace zov::toolshell {

class FileDialog {
 public:
  using Use = std::function<void(const std::string& path)>;

  bool is_open() const { return static_cast<bool>(answer_); }

  // Does nothing while another is open. The request's folder may also name a file of that folder.
  void open(const Host& host, platform::DialogRequest request, Use use);
  // Once a frame, on the window's thread: once the dialog has closed, gives the window back the keyboard and
  // hands what was picked to `use`.
  void poll();

 private:
  Receiver<std::vector<std::string>> answer_;
  Use use_;
  std::uintptr_t parent_ = 0;
};

}  // namespace zov::toolshell
