// The caret, the selection and the history of one text field. Offsets are bytes.
#pragma once

#include <string>
#include <vector>

#include "text/boundaries.h"

namespace zov::gui {

class TextEditor {
 public:
  const std::string& text() const { return now_.text; }
  std::size_t caret() const { return now_.caret; }
  std::size_t selection_begin() const { return std::min(now_.caret, now_.anchor); }
  std::size_t selection_end() const { return std::max(now_.caret, now_.anchor); }
  bool has_selection() const { return now_.caret != now_.anchor; }
  std::string_view selection() const;

  // A text that the program changed has no history, and its caret at the end.
  void adopt(const std::string& text);

  void move_to(std::size_t offset, bool selecting);
  void select(std::size_t begin, std::size_t end);
  void select_word_at(std::size_t offset);
  // Where one step by cluster or by word leads.
  std::size_t previous_stop(Boundary step) const;
  std::size_t next_stop(Boundary step) const;
  std::size_t previous_character() const;

  // Replaces the selection. A word that is typed is undone as one.
  void type(std::string_view typed);
  void replace_selection(std::string_view replacement);
  // The selection, or else what lies between the caret and `offset`.
  void erase_to(std::size_t offset);
  void undo() { travel(past_, future_); }
  void redo() { travel(future_, past_); }

 private:
  struct Snapshot {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
  };

  void remember();
  void splice(std::size_t begin, std::size_t end, std::string_view replacement);
  void travel(std::vector<Snapshot>& from, std::vector<Snapshot>& to);

  Snapshot now_;
  std::vector<Snapshot> past_;
  std::vector<Snapshot> future_;
  bool in_typed_word_ = false;
};

}  // namespace zov::gui
