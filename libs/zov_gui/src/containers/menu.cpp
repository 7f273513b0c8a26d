#include "containers/menu.h"

#include "containers/floating.h"
#include "core/core.h"
#include "layout/nest.h"
#include "widgets/face.h"
#include "zov_gui/containers.h"

namespace zov::gui {
namespace {

constexpr float entry_gap = 2;
constexpr float dropdown_gap = 3;
// Long enough to cross a neighbouring entry on the way into a submenu.
constexpr double submenu_patience = 0.25;

// Beside the parent on the side where it fits. Where it fits on neither, it goes to the side with more room
// and the parent moves over to make the rest, unless the screen is too narrow for the two side by side.
Vec2 corner_beside_parent(Context& ctx, const OpenMenu& menu, Margin padding) {
  const Rect screen = ctx.screen();
  const Rect parent = menu.owner_rect.expand(padding);
  const Vec2 size = menu.size.value_or(Vec2{});
  float x = parent.right();
  if (x + size.x > screen.right()) x = parent.left() - size.x;
  if (x < screen.left()) {
    const bool right = screen.right() - parent.right() >= parent.left() - screen.left();
    x = right ? screen.right() - size.x : screen.left();
    if (parent.width() + size.x <= screen.width()) {
      surface_of(ctx).menus.make_room(menu.owner_layer,
                                      right ? x - parent.right() : x + size.x - parent.left());
      ctx.request_repaint();  // the parent has been placed already
    }
  }
  return keep_inside(screen, {x, parent.top()}, size);
}

Vec2 corner_of(Context& ctx, OpenMenu& menu, Margin padding) {
  if (menu.kind == MenuKind::submenu) return corner_beside_parent(ctx, menu, padding);
  const Rect screen = ctx.screen();
  const Vec2 size = menu.size.value_or(Vec2{});
  const Vec2 corner = menu.kind == MenuKind::at_pointer
                          ? keep_inside(screen, menu.pointer, size)
                          : corner_below(screen, menu.owner_rect.expand({0, dropdown_gap}), size);
  const Vec2 moved = keep_inside(screen, corner + Vec2{menu.shift, 0}, size);
  menu.shift = moved.x - corner.x;  // what the screen's edge held back is not owed
  return moved;
}

// Of two widgets under one secondary click, the inner one has the say, though its container asks later.
bool yields_to_inner_menu(const Response& response) {
  const OpenMenu* rival = surface_of(response.ctx()).menus.opened_from(response.layer());
  return rival && rival->is_new && response.rect.contains(rival->owner_rect);
}

void close_when_abandoned(const Response& entry, OpenMenu& menu) {
  Context& ctx = entry.ctx();
  if (entry.contains_pointer() || ctx.layer_under_pointer() != entry.layer())
    return menu.abandoned_at.reset();
  if (!menu.abandoned_at) menu.abandoned_at = ctx.time();
  const double time_left = *menu.abandoned_at + submenu_patience - ctx.time();
  menu.closing |= time_left <= 0;
  ctx.request_repaint(time_left);
}

void follow_pointer(const Response& entry) {
  MenuStack& menus = surface_of(entry.ctx()).menus;
  OpenMenu* open = menus.opened_from(entry.layer());
  if (open && open->owner == entry.id) return close_when_abandoned(entry, *open);
  OpenMenu* parent = menus.on_layer(entry.layer());
  const bool shut = parent && parent->shut_by_key == entry.id;
  if (shut && !entry.hovered()) parent->shut_by_key = {};
  if (entry.clicked() || (entry.hovered() && !open && !shut)) open_menu(entry, MenuKind::submenu);
}

}  // namespace

void open_menu(const Response& owner, MenuKind kind) {
  Surface& surface = surface_of(owner.ctx());
  surface.menus.open({.owner = owner.id,
                      .owner_layer = owner.layer(),
                      .owner_rect = owner.rect,
                      .kind = kind,
                      .pointer = surface.tracker.input.pointer.pos.value_or(owner.rect.center())});
}

void show_menu(const Response& owner, MenuKind kind, const Menu& menu, Body body) {
  Context& ctx = owner.ctx();
  Surface& surface = surface_of(ctx);
  OpenMenu* open = surface.menus.owned_by(owner.id);
  if (!open || open->kind != kind || open->shown || !owner.enabled()) return;
  open->shown = true;
  open->stay_open = menu.stay_open;
  open->owner_rect = owner.rect;

  const Frame frame = ctx.style().menu_frame();
  const Layer layer = open->layer;
  const Floating floating{.layer = layer,
                          .scope = owner.id.with("menu"),
                          .corner = corner_of(ctx, *open, frame.padding),
                          .size = open->size,
                          .min_width = menu.min_width,
                          .max_width = menu.max_width};
  const Response whole = show_floating(ctx, floating, frame, [&](Ui& ui) {
    scroll_area(ui, "entries", {.max_height = menu.max_height}, [&](Ui& entries) {
      UiAccess::flow(entries).stretch = menu.stretch;
      if (menu.stretch) UiAccess::set_own_spacing(entries, {entries.spacing().x, entry_gap});
      body(entries);
    });
  });

  // The body may have opened another menu, and moved this one's record.
  if (OpenMenu* still_open = surface.menus.owned_by(owner.id)) still_open->size = whole.rect.size();
  const Hit& clicked = surface.interaction.clicked();
  const bool row_picked = clicked.layer == layer && clicked.sense == Sense::click && clicked.id != whole.id;
  if (kind == MenuKind::list && row_picked && !menu.stay_open) surface.menus.close(layer);
}

Response Response::context_menu(const Menu& menu, Body body) const {
  const bool asked = enabled() && contains_pointer() && ctx_->input().pointer.secondary.clicked;
  if (asked && !yields_to_inner_menu(*this)) open_menu(*this, MenuKind::at_pointer);
  show_menu(*this, MenuKind::at_pointer, menu, body);
  return *this;
}

Response Response::menu(const Menu& menu, Body body) const {
  if (clicked()) {
    // As an entry of another menu, the button has just asked to close that one.
    surface_of(*ctx_).menus.keep_open();
    open_menu(*this, MenuKind::dropdown);
  }
  show_menu(*this, MenuKind::dropdown, menu, body);
  return *this;
}

bool Response::is_menu_open() const {
  return surface_of(*ctx_).menus.owned_by(id) != nullptr;
}

Response submenu(Ui& ui, std::string_view text, const Menu& menu, Body body) {
  if (!ui.is_in_menu()) return button(ui, text).menu(menu, body);
  const Response entry = marked_button(ui, text, {.keep_menu_open = true}, Mark::points_right);
  follow_pointer(entry);
  show_menu(entry, MenuKind::submenu, menu, body);
  return entry;
}

}  // namespace zov::gui
