/*
 * Keeps a text with its caret and anchor in one Snapshot, so that undo and redo bring back all
 * three. Edits go through splice, once remember has put the present state on past_ and emptied
 * future_. While in_typed_word_ holds, typing skips remember; a caret move or another kind of edit
 * ends that.
 */
#include "editing/text_editor.h"

#include <algorithm>
#include <utility>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::gui {
namespace {

constexpr std::size_t longest_history = 100;

bool starts_with_space(std::string_view text) {
  return !text.empty() && is_whitespace(utf8::take(text));
}

}  // namespace

std::string_view TextEditor::selection() const {
  return std::string_view(now_.text).substr(selection_begin(), selection_end() - selection_begin());
}

void TextEditor::adopt(const std::string& text) {
  // Equal text returns early, so a caller may adopt its text in every frame without losing the
  // caret and the history.
  if (text == now_.text) return;
  *this = {};
  now_ = {text, text.size(), text.size()};
}

void TextEditor::move_to(std::size_t offset, bool selecting) {
  select(selecting ? now_.anchor : offset, offset);
}

void TextEditor::select(std::size_t begin, std::size_t end) {
  // `begin` may lie after `end`: the caret goes to `end` either way, and both are held within the
  // text.
  now_.anchor = std::min(begin, now_.text.size());
  now_.caret = std::min(end, now_.text.size());
  in_typed_word_ = false;
}

void TextEditor::select_word_at(std::size_t offset) {
  std::size_t begin = 0;
  for (const auto end : boundaries(now_.text, Boundary::word)) {
    // An offset at the very end belongs to the last word.
    if (end > offset || end == now_.text.size()) return select(begin, end);
    begin = end;
  }
}

std::size_t TextEditor::previous_stop(Boundary step) const {
  std::size_t stop = 0;
  for (const auto edge : boundaries(now_.text, step)) {
    if (edge >= now_.caret) break;
    // A word edge before a space is no stop. In "one two", going back from 7 passes the edge at 3
    // and stops at 4.
    if (step != Boundary::word || !starts_with_space(std::string_view(now_.text).substr(edge))) stop = edge;
  }
  return stop;
}

std::size_t TextEditor::next_stop(Boundary step) const {
  for (const auto edge : boundaries(now_.text, step)) {
    if (edge <= now_.caret) continue;
    if (step != Boundary::word || !starts_with_space(std::string_view(now_.text).substr(edge))) return edge;
  }
  return now_.text.size();
}

std::size_t TextEditor::previous_character() const {
  auto before = now_.text.substr(0, now_.caret);
  // CR LF goes as one character.
  if (before.ends_with("\r\n")) before.pop_back();
  utf8::pop_back(before);
  return before.size();
}

void TextEditor::type(std::string_view typed) {
  if (typed.empty()) return;
  if (!in_typed_word_) remember();
  splice(selection_begin(), selection_end(), typed);
  // Set after splice, which clears it. Typing "ab cd" remembers before "a" and before "c", so undo
  // takes "cd" first and then "ab ".
  in_typed_word_ = !starts_with_space(typed);
}

void TextEditor::replace_selection(std::string_view replacement) {
  if (replacement.empty() && !has_selection()) return;
  remember();
  splice(selection_begin(), selection_end(), replacement);
}

void TextEditor::erase_to(std::size_t offset) {
  if (has_selection()) return replace_selection("");
  if (offset == now_.caret) return;
  remember();
  splice(std::min(offset, now_.caret), std::max(offset, now_.caret), "");
}

void TextEditor::remember() {
  // Each entry holds the whole text, so the oldest makes room.
  if (past_.size() == longest_history) past_.erase(past_.begin());
  past_.push_back(now_);
  future_.clear();
}

void TextEditor::splice(std::size_t begin, std::size_t end, std::string_view replacement) {
  now_.text.replace(begin, end - begin, replacement);
  move_to(begin + replacement.size(), false);
}

void TextEditor::travel(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty()) return;
  to.push_back(std::exchange(now_, std::move(from.back())));
  from.pop_back();
  in_typed_word_ = false;
}

}  // namespace zov::gui
