/*
 * Shows a system dialog on a worker thread and brings its answer to the window's thread through a
 * channel. The receiver in answer_ doubles as the mark that a dialog is open.
 */
#include "zov_toolshell/file_dialog.h"

#include "zov_base/thread.h"

namespace zov::toolshell {

void FileDialog::open(const Host& host, platform::DialogRequest request, Use use) {
  if (is_open()) return;
  request.folder = platform::dialog_start_folder(request.folder);
  request.parent = host.native_window;

  auto channel = make_channel<std::vector<std::string>>(1);
  start_worker("dialog", [host, request = std::move(request), answer = std::move(channel.sender)] {
    answer.send(host.dialogs(request));
    host.repaint();
  });
  answer_ = std::move(channel.receiver);
  use_ = std::move(use);
  parent_ = host.native_window;
}

void FileDialog::poll() {
  if (!is_open()) return;
  const auto picked = answer_.try_recv();
  // A channel closed without an answer passes this line and counts as a dialog in which nothing
  // was picked.
  if (!picked && picked.error() == RecvError::empty) return;
  answer_ = {};
  platform::after_dialog(parent_);
  // Both members are emptied before the call, so `use` may itself open the next dialog.
  const Use use = std::exchange(use_, {});
  if (picked && !picked->empty()) use(picked->front());
}

}  // namespace zov::toolshell
