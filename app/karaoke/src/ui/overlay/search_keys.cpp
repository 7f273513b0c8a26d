#include "search/search_keys.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "search/search_box.h"
#include "ui/overlay/overlay.h"
#include "zov_gui/context.h"

namespace zov::player::ui {
namespace {

struct Binding {
  gui::Key key;
  SearchKey means;
  gui::Modifiers modifiers = {};
};

// The first that matches counts.
constexpr Binding bindings[] = {
    {gui::Key::up, SearchKey::alt_up, gui::alt},
    {gui::Key::down, SearchKey::alt_down, gui::alt},
    {gui::Key::up, SearchKey::up},
    {gui::Key::down, SearchKey::down},
    {gui::Key::left, SearchKey::left},
    {gui::Key::right, SearchKey::right},
    {gui::Key::escape, SearchKey::escape},
    {gui::Key::enter, SearchKey::enter},
    {gui::Key::tab, SearchKey::tab},
    {gui::Key::space, SearchKey::space},
    {gui::Key::backspace, SearchKey::backspace},
    {gui::Key::del, SearchKey::del},
};

std::optional<SearchKey> search_key_of(const gui::KeyEvent& press) {
  for (const Binding& binding : bindings) {
    if (press.key == binding.key && press.modifiers.satisfy(binding.modifiers)) return binding.means;
  }
  return std::nullopt;
}

}  // namespace

// In the order in which they came, so that a code and its Enter may fall into one slow frame. What is typed
// between two keys is sought once.
bool search_keys(App& app, gui::Context& ctx) {
  gui::Input& input = ctx.input();
  if (input.pointer.any_pressed()) app.search.detail_open = false;

  std::string typed;
  std::vector<gui::Event> left_over;
  bool took_any = false;
  bool had_input = false;
  for (gui::Event& event : input.events) {
    if (const auto* text = std::get_if<gui::TextEvent>(&event)) {
      typed += text->text;
      had_input = true;
      continue;
    }
    if (const auto* press = std::get_if<gui::KeyEvent>(&event); press && press->pressed) {
      had_input = true;
      if (const auto key = search_key_of(*press)) {
        took_any |= type_search(app, std::exchange(typed, {}));
        if (press_search_key(app, *key)) {
          took_any = true;
          continue;
        }
      }
    }
    left_over.push_back(std::move(event));
  }
  took_any |= type_search(app, typed);
  input.events = std::move(left_over);
  if (had_input && app.search.is_active()) app.search.last_input_at = app.now;
  return took_any;
}

}  // namespace zov::player::ui
