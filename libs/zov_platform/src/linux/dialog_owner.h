// zenity's file dialogs take no owner window of their own (its --attach reaches only its message boxes), so a
// dialog is given a window class of its own, found once it is shown, and made a dialog of its owner: the
// window manager then keeps it in front of the owner and gives it the keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "zov_base/channel.h"

namespace zov::platform {

class DialogOwner {
 public:
  // Nothing for an owner of 0, or without an X display.
  explicit DialogOwner(std::uintptr_t owner);
  // Stops looking, if the dialog has not been found yet.
  ~DialogOwner();

  // For zenity's command line; empty when there is no owner.
  const std::string& class_argument() const { return class_argument_; }

 private:
  std::string class_argument_;
  Sender<int> dialog_open_;  // dropped when the dialog is closed
  std::jthread watch_;
};

}  // namespace zov::platform
