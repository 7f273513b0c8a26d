/*
 * Applies the user's choice of where the click sounds, keeping settings and engine in step. A
 * device is opened before its name or route is stored, so a failure leaves the settings untouched
 * and shows a message. `list_outputs` and `click_device_for` pick the device when the route needs
 * one of its own.
 */
#include "rhythm/click_route.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "synth/output.h"
#include "zov_i18n/tr.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::player {

std::optional<std::string> click_device_for(const std::optional<std::string>& stored,
                                            std::span<const std::string> listed,
                                            const std::optional<std::string>& default_name) {
  // A device that has gone is passed over, or its failure would leave no way to choose another.
  if (stored && std::ranges::find(listed, *stored) != listed.end()) return stored;
  if (listed.empty()) return std::nullopt;
  // From "Speakers" and "USB" with "Speakers" the default, this picks "USB"; if "Speakers" is
  // alone it is used after all. With no known default, each name differs from it and the first is
  // taken.
  const auto other =
      std::ranges::find_if(listed, [&](const std::string& name) { return name != default_name; });
  return other != listed.end() ? *other : listed.front();
}

// A missing audio backend and a failed listing both give an empty list, which `choose_click_route`
// reports as no device found.
OutputList list_outputs(App& app) {
  OutputList list;
  if (!app.host.audio) return list;
  auto devices = app.host.audio->devices(synth::audio::Direction::output);
  if (!devices) return list;
  for (const auto& device : *devices) {
    list.names.push_back(device.name);
    if (device.is_default && !list.default_name) list.default_name = device.name;
  }
  return list;
}

void choose_click_route(App& app, synth::ClickRoute route, ShowPass pass) {
  auto& settings = app.settings;
  if (route == settings.outputs.click_route) return;
  if (route != synth::ClickRoute::device) {
    settings.outputs.click_route = route;
    // The route changes before the click's own device is given up; the way in below runs the other
    // way round, so the click is not sent to a device that is not open.
    set_click_route(app.synth, route, pass);
    (void)open_click_output(app.synth, std::nullopt, pass);
    return;
  }
  const auto outputs = list_outputs(app);
  const auto device = click_device_for(settings.outputs.click_device, outputs.names, outputs.default_name);
  if (!device) {
    notify_error(app.toasts, "ไม่พบอุปกรณ์เสียงอื่น");
    return;
  }
  if (const auto opened = open_click_output(app.synth, *device, pass); !opened) {
    (void)open_click_output(app.synth, std::nullopt, pass);
    report_error(app.toasts, trf("เปิดอุปกรณ์เสียงไม่ได้: {}", opened.error().message));
    return;
  }
  // Stored as well as the route, since the device may be a substitute for one that has gone.
  settings.outputs.click_device = *device;
  settings.outputs.click_route = route;
  set_click_route(app.synth, route, pass);
}

void choose_click_device(App& app, const std::string& device, ShowPass pass) {
  if (app.settings.outputs.click_device == device) return;
  if (const auto opened = open_click_output(app.synth, device, pass); !opened) {
    // The click goes on where it was heard.
    (void)open_click_output(app.synth, app.settings.outputs.click_device, pass);
    report_error(app.toasts, trf("เปิดอุปกรณ์เสียงไม่ได้: {}", opened.error().message));
    return;
  }
  // Stored only after the device has opened, because the failure branch above reads the old name
  // from here to go back to it.
  app.settings.outputs.click_device = device;
}

}  // namespace zov::player
