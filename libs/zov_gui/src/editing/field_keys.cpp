/*
 * Turns a frame's key, text and input-method events into edits of one field's TextEditor.
 * handle_field_keys walks the queue in order and offers each event to KeyHandler: what the handler
 * uses is removed, what it declines stays. A key press is tried as a caret move, then as a
 * shortcut, then as an edit. The walk ends early at an Escape or Enter that the handler declined,
 * and later events stay in the queue.
 */
#include "editing/field_keys.h"

#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::gui {
namespace {

// Valid UTF-8 without control characters. One line takes a pasted paragraph as words.
std::string fit_for_field(std::string_view text, bool multiline) {
  while (!multiline && (text.ends_with('\n') || text.ends_with('\r'))) text.remove_suffix(1);
  // Pairs are joined first, since the loop treats a lone CR as a break of its own: "a\r\nb"
  // becomes "a b" in a one-line field, with one space and not two.
  const auto plain = replace_all(text, "\r\n", "\n");
  std::string clean;
  for (const auto code : utf8::decode(plain)) {
    if (code == '\n' || code == '\r') {
      clean += multiline ? '\n' : ' ';
    } else if (code == '\t') {
      clean += multiline ? '\t' : ' ';
    } else if (!is_control(code)) {
      utf8::append(clean, code);
    }
  }
  return clean;
}

// Each function tells whether it used the event.
struct KeyHandler {
  Context& ctx;
  FieldState& state;
  bool multiline;
  FunctionRef<TextLayout(std::string_view)> lay_out;
  // Refers into `state`, so it must stay declared after it.
  TextEditor& editor = state.editor;

  bool operator()(const TextEvent& event) {
    state.composition.clear();
    state.column.reset();
    editor.type(fit_for_field(event.text, multiline));
    return true;
  }

  bool operator()(const CompositionEvent& event) {
    // The selection gives way as soon as composing begins. The composed text itself stays out of
    // the editor, and so out of its history, until a TextEvent brings it.
    if (!event.text.empty()) editor.replace_selection("");
    state.composition = event.text;
    return true;
  }

  bool operator()(const KeyEvent& event) {
    if (!event.pressed || event.modifiers.alt) return false;
    if (!state.composition.empty()) return true;  // the keys are the input method's
    if (event.key != Key::up && event.key != Key::down) state.column.reset();
    if (const auto target = destination(event)) {
      editor.move_to(*target, event.modifiers.shift);
      return true;
    }
    return run_shortcut(event) || edit(event);
  }

  bool operator()(const auto&) { return false; }

  std::optional<std::size_t> destination(const KeyEvent& event) {
    const bool far = event.modifiers.ctrl;
    // Without modifiers, Left and Right only drop the selection: with bytes 2 to 5 selected, Left
    // goes to 2 and Right to 5.
    const bool collapses = editor.has_selection() && !event.modifiers.any();
    const auto step = far ? Boundary::word : Boundary::cluster;
    switch (event.key) {
      case Key::left: return collapses ? editor.selection_begin() : editor.previous_stop(step);
      case Key::right: return collapses ? editor.selection_end() : editor.next_stop(step);
      case Key::home: return far || !multiline ? 0 : in_this_row(-infinity);
      case Key::end: return far || !multiline ? editor.text().size() : in_this_row(infinity);
      // A one-line field declines Up and Down, so they stay in the queue.
      case Key::up: return multiline ? std::optional(in_next_row(-1)) : std::nullopt;
      case Key::down: return multiline ? std::optional(in_next_row(1)) : std::nullopt;
      default: return std::nullopt;
    }
  }

  std::size_t in_this_row(float x) const {
    const auto layout = lay_out(editor.text());
    return layout.offset_at({x, layout.caret(editor.caret()).center().y});
  }

  std::size_t in_next_row(float direction) {
    const auto layout = lay_out(editor.text());
    const auto caret = layout.caret(editor.caret());
    // Only the first of several Up or Down presses sets the column, so passing through a short row
    // does not pull the caret aside for good.
    if (!state.column) state.column = caret.left();
    const float y = caret.center().y + direction * caret.height();
    // With rows 20 high, the caret's middle in the first row is at 10, so Up gives y = -10 and
    // leads to the start of the text.
    return y < 0 ? 0 : y > layout.height() ? editor.text().size() : layout.offset_at({*state.column, y});
  }

  bool run_shortcut(const KeyEvent& event) {
    // The modifiers must match exactly, or Ctrl+Shift+Z would be taken for Ctrl+Z.
    const auto is = [&](Key key, Modifiers modifiers) {
      return event.key == key && event.modifiers == modifiers;
    };
    const bool cuts = is(Key::x, ctrl) || is(Key::del, shift);
    if (cuts || is(Key::c, ctrl) || is(Key::insert, ctrl)) {
      // Without a selection the clipboard stays as it is, but the key still counts as used.
      if (editor.has_selection()) ctx.copy_text(editor.selection());
      if (cuts) editor.replace_selection("");
    } else if (is(Key::v, ctrl) || is(Key::insert, shift)) {
      const auto pasted = fit_for_field(ctx.paste_text(), multiline);
      if (!pasted.empty()) editor.replace_selection(pasted);
    } else if (is(Key::a, ctrl)) {
      editor.select(0, editor.text().size());
    } else if (is(Key::z, ctrl)) {
      editor.undo();
    } else if (is(Key::y, ctrl) || is(Key::z, ctrl | shift)) {
      editor.redo();
    } else {
      return false;
    }
    return true;
  }

  bool edit(const KeyEvent& event) {
    const bool by_word = event.modifiers.ctrl;
    if (event.key == Key::backspace) {
      // Backspace goes back by a character and Delete forward by a cluster, so Backspace can take
      // one combining mark off a letter where Delete takes both.
      editor.erase_to(by_word ? editor.previous_stop(Boundary::word) : editor.previous_character());
    } else if (event.key == Key::del) {
      editor.erase_to(editor.next_stop(by_word ? Boundary::word : Boundary::cluster));
    } else if (event.key == Key::enter && multiline) {
      editor.type("\n");
    } else {
      return false;
    }
    return true;
  }
};

// In a multiline field, Enter without Alt has already been used up as a line break.
bool leaves_field(const Event& event) {
  const auto* key = std::get_if<KeyEvent>(&event);
  return key && key->pressed && (key->key == Key::escape || key->key == Key::enter);
}

}  // namespace

KeyOutcome handle_field_keys(Context& ctx, FieldState& state, bool multiline,
                             FunctionRef<TextLayout(std::string_view)> lay_out) {
  KeyHandler handler{ctx, state, multiline, lay_out};
  auto outcome = KeyOutcome::untouched;
  auto& events = ctx.input().events;
  for (auto event = events.begin(); event != events.end();) {
    if (std::visit(handler, *event)) {
      // A caret move or a copy counts too, so this does not prove that the text changed.
      outcome = KeyOutcome::edited;
      event = events.erase(event);
    } else if (leaves_field(*event++)) {
      // This outweighs edits made earlier in the frame, and the key itself is not erased.
      return KeyOutcome::left;
    }
  }
  return outcome;
}

}  // namespace zov::gui
