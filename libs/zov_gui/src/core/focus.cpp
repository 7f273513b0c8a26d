/*
 * Passes the keyboard from widget to widget and lets both sides know. give_to() only records the
 * change; the widgets hear of it when answer() is next called for them, which may be in the
 * following frame. answer() also gathers the text fields in the order they are shown, and
 * end_frame() uses that list for Tab before clearing it.
 */
#include "core/focus.h"

#include <utility>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

bool takes_keyboard(Sense sense) {
  return sense == Sense::edit || sense == Sense::adjust;
}

}  // namespace

void Focus::give_to(Id id) {
  if (id == holder_) return;
  leaving_ = holder_;
  holder_ = arriving_ = id;
  holder_edits_ = true;  // until the widget says otherwise: no shortcut should fire in between
  changed_ = true;
}

void Focus::surrender(Response& response) {
  if (response.id != holder_) return;
  give_to({});
  // The widget is told right here, so answer() must not tell it a second time.
  leaving_ = {};
  response.set(Response::gave_up_focus, true);
}

void Focus::on_press(const Hit& hit) {
  // A press on something that does not take the keyboard leaves nobody holding it.
  if (hit.id != holder_) give_to(takes_keyboard(hit.sense) ? hit.id : Id{});
}

void Focus::answer(const Hit& hit, Input& input, Response& response) {
  if (!response.enabled()) {
    if (hit.id == holder_) surrender(response);
    return;
  }
  // Tab goes from field to field: a value that it stopped at would lose the keyboard to shortcuts.
  if (hit.sense == Sense::edit) fields_.push_back(hit);
  if (hit.id == leaving_) {
    leaving_ = {};
    response.set(Response::gave_up_focus, true);
  }
  if (hit.id != holder_) return;
  holder_shown_ = true;
  holder_edits_ = hit.sense == Sense::edit;
  // Emptying arriving_ makes the gain known once only.
  response.set(Response::got_focus, std::exchange(arriving_, {}) == hit.id);
  if (!holder_edits_) {
    response.set(Response::was_clicked, input.consume(Key::enter) || input.consume(Key::space));
  }
}

void Focus::end_frame(Input& input) {
  // After a change in this frame the old and new holders may already have had their turn, so their
  // news is kept and the holder is not dropped as unseen.
  if (!changed_) {
    leaving_ = {};
    if (!holder_shown_ || input.pressed(Key::escape)) give_to({});
  }
  if (input.pressed(Key::tab, {})) move_along_fields(input.pressed(Key::tab, shift) ? -1 : 1);
  fresh_ = std::exchange(changed_, false);
  holder_shown_ = false;
  fields_.clear();
}

void Focus::move_along_fields(int by) {
  const auto current = std::ranges::find(fields_, holder_, &Hit::id);
  // Tab moves only from a holder that is itself a field shown in this frame.
  if (current == fields_.end()) return;
  std::erase_if(fields_, [layer = current->layer](const Hit& field) { return field.layer != layer; });
  // Searched again because the erase invalidates the iterator and shifts the indices. Of three
  // fields, the step from index 2 to 3 wraps to 0, and from 0 to -1 wraps to 2.
  const auto index = std::ranges::find(fields_, holder_, &Hit::id) - fields_.begin();
  give_to(fields_[wrap(index + by, std::ssize(fields_))].id);
}

}  // namespace zov::gui
