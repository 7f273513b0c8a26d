// Opening and showing the menu that a widget owns.
#pragma once

#include "core/menu_stack.h"
#include "zov_gui/response.h"

namespace zov::gui {

void open_menu(const Response& owner, MenuKind kind);
// Does nothing unless the owner has a menu of this kind open.
void show_menu(const Response& owner, MenuKind kind, const Menu& menu, Body body);

}  // namespace zov::gui
