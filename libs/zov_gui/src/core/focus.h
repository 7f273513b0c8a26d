// Which widget has the keyboard.
#pragma once

#include "core/interaction.h"

namespace zov::gui {

class Focus {
 public:
  Id holder() const { return holder_; }
  bool is_typing() const { return holder_ && holder_edits_; }
  bool is_adjusting() const { return holder_ && !holder_edits_; }

  void give_to(Id id);
  void surrender(Response& response);
  void on_press(const Hit& hit);
  // Tells a widget what it gained or lost, and lets Enter or Space click the holder.
  void answer(const Hit& hit, Input& input, Response& response);
  // Acts on a Tab or an Escape that nobody consumed, and forgets a holder that was not shown.
  void end_frame(Input& input);
  // Whether a widget has yet to hear of a change.
  bool has_news() const { return fresh_; }

 private:
  void move_along_fields(int by);

  Id holder_;
  Id arriving_;
  Id leaving_;
  bool holder_edits_ = false;
  bool holder_shown_ = false;
  bool changed_ = false;  // in this frame
  bool fresh_ = false;    // in the frame that has just ended
  std::vector<Hit> fields_;
};

}  // namespace zov::gui
