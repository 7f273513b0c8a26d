// A page of the overlay that is a search field over a list. A page lives for one frame.
#pragma once

#include <memory>
#include <span>

#include "search/overlay.h"
#include "ui/overlay/hints.h"
#include "ui/overlay/window/outcome.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

struct ListLook {
  std::string_view icon;
  std::string_view placeholder;  // in Thai
  float row_height = 0;
  int page_step = 0;  // rows, for Page Up and Page Down
  std::span<const KeyHint> hints;
};

// A row's menu can change the list while it is painted, so a row must check that it is still there.
class ListPage {
 public:
  ListPage(App& app, OverlayState& state) : app_(app), state_(state) {}
  virtual ~ListPage() = default;

  virtual ListLook look() const = 0;
  virtual std::size_t count() const = 0;
  // Translated.
  virtual std::string empty_text() const = 0;

  // The page's own keys, which come before the list's. Not called for an empty list.
  virtual void take_keys(gui::Input&) {}
  virtual void before_field(gui::Ui&) {}
  virtual void above_list(gui::Ui&) {}
  virtual void paint_row(const gui::Painter& painter, gui::Rect room, std::size_t row,
                         bool selected) const = 0;

  // Enter or a click, with or without Shift.
  virtual CommandOutcome pick(gui::Context& ctx, std::size_t row, bool shifted) = 0;
  virtual bool has_row_menu() const { return false; }
  virtual CommandOutcome row_menu(gui::Ui&, std::size_t /*row*/) { return CommandOutcome::stay; }

 protected:
  App& app_;
  OverlayState& state_;
};

std::unique_ptr<ListPage> make_songs_page(App& app, OverlayState& state);
std::unique_ptr<ListPage> make_queue_page(App& app, OverlayState& state);
std::unique_ptr<ListPage> make_commands_page(App& app, OverlayState& state);

// Moves the selection, or picks it.
CommandOutcome list_keys(gui::Context& ctx, ListPage& page, OverlayState& state);
// The field and the list.
CommandOutcome list_body(gui::Ui& ui, ListPage& page, OverlayState& state, float max_list_height);

}  // namespace zov::player::ui
