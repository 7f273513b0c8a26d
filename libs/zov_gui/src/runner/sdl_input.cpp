/*
 * Turns SDL's window, key, text, mouse and file-drop events into the entries of a WindowInput, and
 * tells which window an event is for. Keys are found by their place on the keyboard, through a
 * table of scancode ranges, so a shortcut's key is the same under any layout. add_event appends in
 * the order it is called, and its check of typed text looks back at the last entry, so events must
 * be handed over in the order SDL gave them. The modifiers that go with the mouse come from the
 * caller, who can follow them with held_after.
 */
#include "runner/sdl_input.h"

namespace zov::gui {
namespace {

// Scancodes that run in the same order as their keys.
struct KeyRange {
  // Key's enumerators must run on in step with the scancodes for `count` places.
  SDL_Scancode first;
  Key key;
  int count = 1;
};

constexpr KeyRange key_ranges[] = {
    {SDL_SCANCODE_A, Key::a, 26},
    {SDL_SCANCODE_1, Key::num1, 9},
    {SDL_SCANCODE_0, Key::num0},
    {SDL_SCANCODE_KP_1, Key::num1, 9},
    {SDL_SCANCODE_KP_0, Key::num0},
    {SDL_SCANCODE_F1, Key::f1, 12},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::del},
    {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_PAGEUP, Key::page_up},
    {SDL_SCANCODE_PAGEDOWN, Key::page_down},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_KP_MINUS, Key::minus},
    {SDL_SCANCODE_KP_PLUS, Key::plus},
    {SDL_SCANCODE_EQUALS, Key::equals},
    {SDL_SCANCODE_COMMA, Key::comma},
    {SDL_SCANCODE_PERIOD, Key::period},
    {SDL_SCANCODE_KP_PERIOD, Key::period},
    {SDL_SCANCODE_SLASH, Key::slash},
    {SDL_SCANCODE_KP_DIVIDE, Key::slash},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_SEMICOLON, Key::semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::quote},
    {SDL_SCANCODE_GRAVE, Key::backtick},
    {SDL_SCANCODE_LEFTBRACKET, Key::open_bracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::close_bracket},
};

std::optional<Key> key_of(SDL_Scancode code) {
  for (const auto& range : key_ranges) {
    // For C the row of A matches: the step is 2, within 26, so the result is Key::a plus 2. A code
    // before the row gives a negative step and one past its end a step of `count` or more; both go
    // on to the next row.
    const int step = code - range.first;
    if (step >= 0 && step < range.count) return static_cast<Key>(static_cast<int>(range.key) + step);
  }
  return std::nullopt;
}

Modifiers modifiers_of(int state) {
  // KMOD_CTRL, KMOD_SHIFT and KMOD_ALT each hold the bits of the left and the right key, so either
  // one counts.
  return {
      .ctrl = (state & KMOD_CTRL) != 0, .shift = (state & KMOD_SHIFT) != 0, .alt = (state & KMOD_ALT) != 0};
}

std::optional<PointerButton> button_of(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::primary;
    case SDL_BUTTON_RIGHT: return PointerButton::secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::middle;
    default: return std::nullopt;
  }
}

// Under a Thai layout, Ctrl+K also types the key's Thai letter. With Alt too it is AltGr, which does type.
bool belongs_to_shortcut(const WindowInput& input) {
  // This relies on SDL sending a key's text straight after its press: another entry between the
  // two, or an empty list, lets the text through.
  const auto* key = input.events.empty() ? nullptr : std::get_if<KeyEvent>(&input.events.back());
  return key && key->pressed && key->modifiers.ctrl && !key->modifiers.alt;
}

}  // namespace

std::uint32_t window_id_of(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_DROPFILE: return event.drop.windowID;
    default: return 0;
  }
}

Modifiers held_after(const SDL_Event& event, Modifiers before) {
  const bool keyed = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  // The event's own modifiers are taken, since SDL_GetModState may already be ahead of events
  // still waiting in the queue.
  return keyed ? modifiers_of(event.key.keysym.mod) : before;
}

void add_event(WindowInput& input, const SDL_Event& event, float pixels_per_point, Modifiers held) {
  const auto point = [&](int x, int y) {
    // At 1.5 pixels per point, pixel (300, 150) becomes point (200, 100).
    return Vec2{static_cast<float>(x), static_cast<float>(y)} / pixels_per_point;
  };
  auto& events = input.events;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) events.emplace_back(PointerLeft{});
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.window.close_requested = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = key_of(event.key.keysym.scancode)) {
        events.emplace_back(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                                     modifiers_of(event.key.keysym.mod)});
      }
      break;
    case SDL_TEXTINPUT:
      if (!belongs_to_shortcut(input)) events.emplace_back(TextEvent{event.text.text});
      break;
    case SDL_TEXTEDITING: events.emplace_back(CompositionEvent{event.edit.text}); break;
    case SDL_MOUSEMOTION: events.emplace_back(PointerMoved{point(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = button_of(event.button.button)) {
        events.emplace_back(PointerButtonEvent{point(event.button.x, event.button.y), *button,
                                               event.type == SDL_MOUSEBUTTONDOWN, held});
      }
      break;
    case SDL_MOUSEWHEEL:
      // SDL counts x as positive to the right; its sign is turned here, while y keeps SDL's.
      events.emplace_back(WheelEvent{{-event.wheel.preciseX, event.wheel.preciseY}, held});
      break;
    case SDL_DROPFILE: input.dropped_files.emplace_back(event.drop.file); break;
    default: break;
  }
}

Modifiers held_modifiers() {
  return modifiers_of(SDL_GetModState());
}

}  // namespace zov::gui
