/*
 * Carries a frame from input to output and gives widgets access to the state held in Core. A frame
 * runs through begin_frame(), draw() and end_frame() in that order: the first spreads the input
 * over the OS windows, the second runs the caller's widgets, and the last collects output,
 * commands and the time of the next repaint. Questions about the pointer, focus, menus and layers
 * go to the surface of the current window, so their answers depend on which one is being drawn.
 * Style, fonts, memory, clipboard, zoom and animations are shared by all windows.
 */
#include "zov_gui/context.h"

#include <utility>

#include "core/core.h"
#include "zov_base/numeric.h"
#include "zov_gui/ui.h"

namespace zov::gui {
namespace {

// The first frame has no earlier one to measure its step from.
constexpr float first_dt = 1.0f / 60;

// Both functions share one string, which lives as long as either of them, so text written by one
// is read by the other. It serves until set_clipboard() puts another in its place.
Clipboard private_clipboard() {
  const auto held = std::make_shared<std::string>();
  return {.read = [held] { return *held; }, .write = [held](std::string_view text) { *held = text; }};
}

float value_at(const Animation& animation, double time, float seconds) {
  const double elapsed = time - animation.start;
  // The negated comparison also catches a duration of zero or NaN, so neither reaches the
  // division. Going from 0 to 10 in 0.2 seconds, the value after 0.05 is 2.5.
  if (!(elapsed < seconds)) return animation.to;
  return std::lerp(animation.from, animation.to, static_cast<float>(elapsed / seconds));
}

}  // namespace

Context::Context() : core_(std::make_unique<Core>()) {
  core_->clipboard = private_clipboard();
}

// Defined here because unique_ptr can delete only a complete type, and Core is complete in this
// file.
Context::~Context() = default;

void Context::begin_frame(FrameInput input) {
  Core& core = *core_;
  // Must come before the next line, as core.time still holds the time of the previous frame.
  core.dt = core.frames_ended == 0 ? first_dt : static_cast<float>(input.time - core.time);
  core.time = input.time;
  // What other threads asked for until now, this frame serves; only a delay is carried on.
  if (const auto delay = core.repainter.take(); delay > 0) request_repaint(*delay);
  core.fonts.begin_frame();
  core.scoped_styles.clear();
  // Each window has to be asked for again during this frame, or end_frame() drops it.
  for (auto& [window, other] : core.windows) other.asked = false;
  // Input for a window that is no longer in the map is dropped.
  for (auto& [window, raw] : input.windows) {
    if (const auto found = core.windows.find(window); found != core.windows.end())
      found->second.input = std::move(raw);
  }
  for (auto& [window, reason] : input.failed_windows) {
    if (const auto found = core.windows.find(window); found != core.windows.end())
      found->second.failure = std::move(reason);
  }
  core.main.begin_frame(std::move(input.main), core.time);
}

void Context::draw(FunctionRef<void(Ui&)> root) {
  const OsWindow window = current_window();
  // The window's own id goes into the scope, so the same widgets drawn in two windows get
  // different ids.
  const Id scope = window.is_main() ? root_layer.id.with(0) : root_layer.id.with(window.id());
  Ui ui(*this, root_layer, scope, screen());
  root(ui);
}

FrameOutput Context::end_frame() {
  Core& core = *core_;
  if (const auto delay = core.main.end_frame(core.time)) request_repaint(*delay);
  // Catches what other threads asked for while the frame was being drawn.
  if (const auto delay = core.repainter.take()) request_repaint(*delay);
  core.animations.end_frame();
  ++core.frames_ended;

  // The exchange leaves an empty output and no pending repaint for the next frame, so all requests
  // above have to be made before it.
  FrameOutput output{.main = std::exchange(core.main.output, {}),
                     .repaint_after = std::exchange(core.repaint_after, std::nullopt)};
  // Done before the loop, so a window that was not asked for is left out of the output.
  std::erase_if(core.windows, [](const auto& entry) { return !entry.second.asked; });
  for (auto& [window, other] : core.windows) {
    // A window that failed to open stays in the map with its reason for as long as it is asked
    // for, but gives no output.
    if (other.failure) continue;
    auto& shown = output.windows.emplace_back(window, other.options, std::exchange(other.surface.output, {}));
    shown.output.commands = std::exchange(other.commands, {});
  }
  return output;
}

OsWindow Context::current_window() const {
  return core_->current_window;
}

void Context::send(OsWindow window, WindowCommand command) {
  // The main window's commands go straight into its output, while those for other windows wait in
  // their entry until end_frame().
  if (window.is_main()) return core_->main.output.commands.push_back(std::move(command));
  // One that is not open has nobody to carry it out.
  const auto found = core_->windows.find(window);
  if (found != core_->windows.end() && !found->second.failure)
    found->second.commands.push_back(std::move(command));
}

double Context::time() const {
  return core_->time;
}

float Context::dt() const {
  return core_->dt;
}

std::uint64_t Context::frame_number() const {
  return core_->frames_ended;
}

// The soonest request wins: after 0.5 and then 0.1 the delay is 0.1, and a later 2 changes
// nothing. A negative or NaN delay counts as 0.
void Context::request_repaint(double delay) {
  delay = delay > 0 ? delay : 0;
  core_->repaint_after = std::min(core_->repaint_after.value_or(delay), delay);
}

const Repainter& Context::repainter() const {
  return core_->repainter;
}

Input& Context::input() {
  return core_->current->tracker.input;
}

Memory& Context::memory() {
  return core_->memory;
}

Fonts& Context::fonts() {
  return core_->fonts;
}

const Style& Context::style() const {
  return core_->style;
}

void Context::set_style(const Style& style) {
  core_->style = style;
}

Rect Context::screen() const {
  return Rect::sized({}, core_->current->tracker.input.window.size);
}

void Context::set_window_room(Rect room) {
  core_->current->window_room = room;
}

// Without a room set, this is the whole screen; a room that reaches past the screen is cut to it.
Rect Context::window_room() const {
  return screen().intersect(core_->current->window_room.value_or(screen()));
}

float Context::pixels_per_point() const {
  return core_->current->tracker.input.window.pixels_per_point;
}

float Context::zoom() const {
  return core_->zoom;
}

void Context::set_zoom(float zoom) {
  // The exchange returns the old zoom, so setting the same value again asks for no frame.
  if (std::exchange(core_->zoom, zoom) != zoom) request_repaint();
}

float Context::animate(Id id, float target, float seconds) {
  // A NaN never equals itself, so as a target it would restart the animation and ask for a repaint
  // in every frame.
  target = finite_or(target, 0);
  std::optional<Animation>& animation = core_->animations[id];
  // An id asked for the first time stands at its target at once, with nothing to animate.
  if (!animation) animation = {.from = target, .to = target, .start = time()};
  if (animation->to != target) {
    // A new target starts from the value shown now, so nothing jumps: going from 0 to 1 in 0.2
    // seconds and turned back after 0.05, it starts from 0.25.
    animation = {.from = value_at(*animation, time(), seconds), .to = target, .start = time()};
  }
  const float value = value_at(*animation, time(), seconds);
  if (value != target) request_repaint();
  return value;
}

Painter Context::painter(Layer layer) {
  return {core_->current->layers.draw_list(layer), core_->fonts, screen()};
}

std::vector<VisibleLayer> Context::visible_layers(Order order) const {
  return core_->current->layers.visible(order);
}

std::optional<Rect> Context::area_rect(Id id) const {
  return core_->current->layers.last_rect(id);
}

void Context::raise(Layer layer) {
  core_->current->layers.raise(layer);
}

Layer Context::layer_under_pointer() const {
  return core_->current->interaction.layer_under_pointer();
}

bool Context::is_menu_open() const {
  return !core_->current->menus.empty();
}

std::vector<Rect> Context::open_menu_rects() const {
  std::vector<Rect> rects;
  for (const OpenMenu& menu : core_->current->menus.all()) {
    // A menu whose layer has no rect yet is left out, so there may be fewer rects than open menus.
    if (const auto rect = core_->current->layers.last_rect(menu.layer.id)) rects.push_back(*rect);
  }
  return rects;
}

void Context::close_menus() {
  core_->current->menus.close_all();
}

Id Context::focused() const {
  return core_->current->focus.holder();
}

bool Context::is_typing() const {
  return core_->current->focus.is_typing();
}

bool Context::is_adjusting() const {
  return core_->current->focus.is_adjusting();
}

void Context::request_focus(Id id) {
  core_->current->focus.give_to(id);
}

void Context::clear_focus() {
  request_focus({});
}

bool Context::is_dragging() const {
  return core_->current->interaction.is_dragging();
}

Cursor Context::cursor() const {
  return core_->current->output.cursor;
}

void Context::set_cursor(Cursor cursor) {
  core_->current->output.cursor = cursor;
}

void Context::set_text_caret(Rect caret) {
  core_->current->output.text_caret = caret;
}

void Context::set_clipboard(Clipboard clipboard) {
  core_->clipboard = std::move(clipboard);
}

void Context::copy_text(std::string_view text) {
  core_->clipboard.write(text);
}

std::string Context::paste_text() {
  return core_->clipboard.read();
}

}  // namespace zov::gui
