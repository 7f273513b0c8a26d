/*
 * Keeps the list of shown toasts and the list of failures already told of. Each new toast passes
 * through `push`, which translates it, stamps it and asks for a frame, while `expire_toasts`
 * removes it later.
 */
#include "app/toasts.h"

#include <algorithm>

#include "app/host.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

void push(Toasts& toasts, std::string_view text, bool error) {
  toasts.shown.push_back({.text = std::string(tr(text)), .time = toasts.clock, .error = error});
  toasts.host.repaint(0);
}

}  // namespace

void notify(Toasts& toasts, std::string_view text) {
  push(toasts, text, false);
}

void notify_error(Toasts& toasts, std::string_view text) {
  push(toasts, text, true);
}

void report_error(Toasts& toasts, std::string_view text) {
  // A host may have no report writer; the toast is shown either way.
  if (toasts.host.write_report) toasts.host.write_report("error", text);
  notify_error(toasts, text);
}

void report_failure(Toasts& toasts, std::string_view kind, std::string_view text) {
  auto& failing = toasts.failing;
  if (std::ranges::find(failing, kind) != failing.end()) return;
  failing.emplace_back(kind);
  report_error(toasts, text);
  // `report_error` has just appended its toast, so the last one is the one to mark for
  // `failure_ended`.
  toasts.shown.back().kind = kind;
}

void failure_ended(Toasts& toasts, std::string_view kind) {
  std::erase(toasts.failing, kind);
  std::erase_if(toasts.shown, [&](const Toast& toast) { return toast.kind == kind; });
}

void withdraw(Toasts& toasts, std::string_view text) {
  // Shown texts are already translated, so the given text is translated before comparing.
  std::erase_if(toasts.shown, [shown = tr(text)](const Toast& toast) { return toast.text == shown; });
}

void expire_toasts(Toasts& toasts, double now) {
  for (Toast& toast : toasts.shown) {
    // A toast pushed at 10.0 s is passed over while `now` is 10.0. If the next frame comes at
    // 10.4, a plain one lasts until 13.9.
    if (!toast.showing && now > toast.time) {
      toast.time = now;
      toast.showing = true;
    }
  }
  std::erase_if(toasts.shown, [&](const Toast& toast) { return now - toast.time >= toast.lifetime(); });
}

}  // namespace zov::player
