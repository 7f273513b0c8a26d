/*
 * A Field lives for one call and does a whole frame of a text field: it lays out the text, reacts
 * to the pointer and the keys, takes its room and paints. What must outlast the frame sits in a
 * FieldState in the ui's memory, and state_ points to it only while the field has the focus. In
 * that case the editor first adopts the program's text, the pointer and then the keys change it,
 * and the result is written back and laid out again before anything is measured or painted.
 */
#include "zov_gui/text_field.h"

#include "editing/field_keys.h"

namespace zov::gui {
namespace {

constexpr Margin usual_padding{8, 3};
constexpr Margin area_padding{8, 6};
constexpr float least_width = 24;
constexpr float caret_width = 1.5f;
constexpr double blink_half_period = 0.55;  // seconds
// After this long without a key or a click the caret stays lit, and the field asks for no more frames.
constexpr double blink_time = 10;  // seconds

// One field in one frame. `rows` is 0 for a one-line field.
class Field {
 public:
  Field(Ui& ui, const TextField& options, int rows)
      : ui_(ui),
        options_(options),
        rows_(rows),
        font_(options.font.value_or(ui.style().font)),
        padding_(options.padding.value_or(!options.framed ? Margin{}
                                          : rows > 0      ? area_padding
                                                          : usual_padding)),
        width_(width_in(ui, options)) {}

  Response show(std::string& text) {
    layout_ = lay_out(text);
    // The room is only peeked at here, since typing may still add rows. `take` claims it below
    // with the final height.
    rect_ = ui_.peek(size());
    const Id own_id = ui_.next_id();
    auto response = ui_.interact(rect_, options_.id ? options_.id : own_id, Sense::edit).cursor(Cursor::text);
    if (response.has_focus() && ui_.is_enabled()) {
      state_ = &ui_.memory().at<FieldState>(response.id);
      edit(text, response);
    } else if (auto* idle = ui_.memory().find<FieldState>(response.id)) {
      // The next focus then runs `enter` again, and an unfinished composition is dropped. The
      // editor keeps its history.
      idle->had_focus = false;
      idle->composition.clear();
    }
    response.rect = rect_ = ui_.take(size());
    // Without a move nothing is scrolled, so an area can be scrolled away from its caret and is
    // not pulled back in every frame.
    if (state_ && moved_) reveal_caret();
    if (ui_.is_visible(rect_)) paint(response);
    return response;
  }

 private:
  static float width_in(const Ui& ui, const TextField& options) {
    // A width of 10 is raised to 24. An infinite one takes what is available, or the style's width
    // where that has no end either.
    const float wanted = options.width > 0 ? options.width : ui.style().text_field_width;
    // A width that was asked for may widen a container that is sized by its content.
    const float width = std::min(wanted, std::isfinite(wanted) ? ui.wrap_width() : ui.available_width());
    return std::isfinite(width) ? std::max(width, least_width) : ui.style().text_field_width;
  }

  bool is_multiline() const { return rows_ > 0; }
  float inner_width() const { return width_ - padding_.sum().x; }

  TextLayout lay_out(std::string_view text) const {
    if (is_multiline()) return ui_.painter().layout(text, font_, wrapped(inner_width()));
    // A line break that the program put in shows as a space; the offsets stay the same.
    if (text.find('\n') == text.npos) return ui_.painter().layout(text, font_);
    std::string flat(text);
    std::ranges::replace(flat, '\n', ' ');
    return ui_.painter().layout(flat, font_);
  }

  Vec2 size() const {
    // The rows are a minimum: with rows 20 high, an area of three is at least 60 high and grows
    // with longer text. Even an empty text must have a first row to measure.
    const float text_height = std::max(layout_.height(), rows_ * layout_.rows().front().rect.height());
    return {width_, std::max(text_height + padding_.sum().y, options_.framed ? ui_.style().row_height : 0)};
  }

  Vec2 origin_of(const TextLayout& layout) const {
    const auto inner = rect_.shrink(padding_);
    if (is_multiline()) return inner.min;
    // Only a text narrower than the field is aligned. A longer one gets no indent, and the scroll
    // alone decides which part shows.
    const float indent = std::max(inner.width() - layout.width(), 0.0f) * fraction_of(options_.align);
    return {inner.left() + indent - (state_ ? state_->scroll : 0), inner.center().y - layout.height() / 2};
  }

  void edit(std::string& text, Response& response) {
    auto& editor = state_->editor;
    // This must come before `adopt`, which makes the two equal. A text that the program changed
    // counts as a move, so its caret is brought into view.
    moved_ = editor.text() != text;
    editor.adopt(text);
    // `enter` needs the adopted text to find its end, and comes before the pointer so that a click
    // can still put the caret elsewhere.
    if (!std::exchange(state_->had_focus, true)) enter(response);
    follow_pointer(response);

    // A key may change the text, so the handler lays it out itself when it needs the rows and does
    // not rely on layout_.
    const auto outcome =
        handle_field_keys(ui_.ctx(), *state_, is_multiline(), [this](auto shown) { return lay_out(shown); });
    moved_ |= outcome != KeyOutcome::untouched;
    if (moved_) state_->last_touched = ui_.time();
    if (editor.text() != text) {
      text = editor.text();
      response.mark_changed();
      ui_.ctx().request_repaint();
    }
    // The composition is shown at the caret without being part of `text`, so offsets in the layout
    // beyond the caret are larger by its length.
    layout_ = lay_out(std::string(text).insert(editor.caret(), state_->composition));
    if (outcome == KeyOutcome::left) {
      response.surrender_focus();
      // For the rest of this frame the field is placed and painted as one without the focus.
      std::exchange(state_, nullptr)->had_focus = false;
    }
  }

  void enter(const Response& response) {
    const auto end = state_->editor.text().size();
    state_->editor.select(options_.select_all_on_focus ? 0 : end, end);
    state_->scroll = 0;
    state_->dragging_selects = false;
    // Holds for this frame only, so that the click that gives the focus does not replace the full
    // selection with a caret.
    keeps_selection_ = options_.select_all_on_focus;
    // When a click selects everything, the field does not scroll to the caret at the end; when the
    // focus comes without a press, it does.
    moved_ = !response.pressed();
  }

  void follow_pointer(const Response& response) {
    const auto pointer = response.pointer();
    if (!pointer || keeps_selection_) return;
    auto& editor = state_->editor;
    const auto offset_at = [&](Vec2 point) { return layout_.offset_at(point - origin_of(layout_)); };
    if (response.pressed()) {
      // The pointer may have moved on since the press, so the selection starts from where the
      // button went down.
      editor.move_to(offset_at(ui_.input().pointer.press_origin),
                     ui_.input().pointer.primary.modifiers.shift);
      state_->dragging_selects = true;
      state_->column.reset();
      moved_ = true;
    }
    if (response.double_clicked()) {
      editor.select_word_at(offset_at(*pointer));
    } else if (state_->dragging_selects && (response.dragged() || response.drag_ended())) {
      editor.move_to(offset_at(*pointer), true);
      moved_ = true;
      // A pointer held still outside brings no event of its own, so the field has to ask for the
      // next frame.
      if (!rect_.intersect(ui_.painter().clip()).contains(*pointer))
        ui_.ctx().request_repaint();  // scrolls on
    }
  }

  Rect caret_in_layout() const { return layout_.caret(state_->editor.caret() + state_->composition.size()); }

  void reveal_caret() {
    const auto caret = caret_in_layout();
    if (is_multiline()) return ui_.scroll_to(caret.translate(origin_of(layout_)).expand(padding_));
    auto& scroll = state_->scroll;
    // The first line shifts just enough to show the caret, the second leaves no gap after the
    // text. With an inner width of 100, a text 260 wide and the caret at 250, a scroll of 0
    // becomes 150, within the limit of 160.
    scroll = std::min(std::max(scroll, caret.left() - inner_width()), caret.left());
    scroll = std::max(std::min(scroll, layout_.width() - inner_width()), 0.0f);
  }

  void paint(const Response& response) const {
    const auto& style = ui_.style();
    if (options_.framed) {
      const auto& look = response.hovered() ? style.hovered : style.idle;
      const Stroke resting = look.border.is_visible() ? look.border : style.separator;
      ui_.painter().box(rect_, look.radius, style.field_fill, state_ ? Stroke{1, style.accent} : resting);
    }
    // Stacked Lao marks stand a little out of their row.
    const auto painter = ui_.painter().clipped(
        rect_.shrink({padding_.left, padding_.right, 0, 0}).expand({caret_width, font_.size / 8}));
    // The layout holds the composition too, so the hint gives way as soon as composing starts.
    if (layout_.text().empty() && !options_.hint.empty()) {
      const auto hint =
          painter.layout(options_.hint, font_, {.max_width = inner_width(), .max_rows = std::max(rows_, 1)});
      painter.text(origin_of(hint), hint, style.weak_text);
    }
    if (state_) paint_selection(painter);
    painter.text(origin_of(layout_), layout_, options_.color.value_or(style.text));
    if (state_) paint_caret(painter);
  }

  // Calls `each` with the rectangle that the bytes take in each row.
  void for_rows_of(std::size_t begin, std::size_t end, FunctionRef<void(Rect)> each) const {
    if (begin == end) return;
    const auto first = layout_.row_of(begin);
    const auto last = layout_.row_of(end);
    for (auto i = first; i <= last; ++i) {
      auto rect = layout_.rows()[i].rect;
      // Only the first and the last row are cut to the range. Rows between them are covered whole.
      if (i == first) rect.min.x = layout_.caret(begin).left();
      rect.max.x =
          i == last ? layout_.caret(end).left() : rect.max.x + font_.size / 4;  // shows the line break
      each(rect.translate(origin_of(layout_)));
    }
  }

  void paint_selection(const Painter& painter) const {
    const auto& editor = state_->editor;
    const auto accent = ui_.style().accent;
    for_rows_of(editor.selection_begin(), editor.selection_end(),
                [&](Rect row) { painter.fill(row, accent.faded(0.35f)); });
    for_rows_of(editor.caret(), editor.caret() + state_->composition.size(), [&](Rect row) {
      painter.hline(row.left(), row.right(), row.bottom() - 1, {1, accent});
    });
  }

  void paint_caret(const Painter& painter) const {
    const auto caret = caret_in_layout().translate(origin_of(layout_));
    // This comes before the return below, so the place is passed on even while the window is not
    // focused.
    ui_.ctx().set_text_caret(caret);
    if (!ui_.input().window.focused) return;
    const double since = ui_.time() - state_->last_touched;
    const bool blinks = since < blink_time;
    const double phase = std::fmod(since, 2 * blink_half_period);
    if (!blinks || phase < blink_half_period)
      painter.vline(caret.left(), caret.top() + 1, caret.bottom() - 1, {caret_width, ui_.style().accent});
    // 1.3 seconds after the last touch the phase is 0.2: the caret is lit, and goes dark in 0.35.
    // The last delay is shortened to end at 10 seconds, where the caret is painted lit and the
    // requests stop.
    if (blinks)
      ui_.ctx().request_repaint(
          std::min(blink_half_period - std::fmod(phase, blink_half_period), blink_time - since));
  }

  Ui& ui_;
  const TextField& options_;
  const int rows_;
  const Font font_;
  const Margin padding_;
  const float width_;
  Rect rect_;
  TextLayout layout_;
  FieldState* state_ = nullptr;  // while it has the focus
  bool moved_ = false;
  bool keeps_selection_ = false;
};

}  // namespace

Response text_field(Ui& ui, std::string& text, const TextField& field) {
  return Field(ui, field, 0).show(text);
}

Response text_area(Ui& ui, std::string& text, int rows, const TextField& field) {
  // At least one row, since 0 would make it a one-line field.
  return Field(ui, field, std::max(rows, 1)).show(text);
}

}  // namespace zov::gui
