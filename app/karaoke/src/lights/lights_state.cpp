/*
 * Keeps the lights' configuration owed to disk until it is written: mark_changed stamps the time,
 * save_when_due and save_now both go through write, and write clears the stamp only when the file
 * was saved.
 */
#include "lights/lights_state.h"

#include "app/host.h"

namespace zov::lights {

LightsState::LightsState(const player::Host& host) : file(config_file(host.folders.data)) {}

namespace {

constexpr double save_delay = 0.8;   // seconds after the last change
constexpr double retry_delay = 3.0;  // seconds between tries after a failed write

void write(LightsState& lights, double now) {
  if (!lights.save_due || now < lights.retry_at) return;
  if (save_config(lights.file, lights.config)) {
    lights.save_due.reset();
  } else {
    lights.retry_at = now + retry_delay;
  }
}

}  // namespace

void load_config(LightsState& lights) {
  lights.loaded = true;
  load_config(lights.file, lights.config);
}

void mark_changed(LightsState& lights, double now) {
  // Replaces an earlier stamp, so quick changes in an open window end in one write.
  lights.save_due = now;
}

bool save_when_due(LightsState& lights, double now) {
  if (!lights.save_due) return false;
  if (!lights.window_open || now - *lights.save_due > save_delay) write(lights, now);
  return lights.save_due.has_value();
}

void save_now(LightsState& lights, double now) {
  write(lights, now);
}

}  // namespace zov::lights
