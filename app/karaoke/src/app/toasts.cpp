#include "app/toasts.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

void push(App& app, std::string_view text, bool error) {
  app.toasts.shown.push_back({.text = std::string(tr(text)), .time = app.now, .error = error});
  app.host.repaint(0);
}

}  // namespace

void notify(App& app, std::string_view text) {
  push(app, text, false);
}

void notify_error(App& app, std::string_view text) {
  push(app, text, true);
}

void report_error(App& app, std::string_view text) {
  if (app.host.write_report) app.host.write_report("error", text);
  notify_error(app, text);
}

void report_failure(App& app, std::string_view kind, std::string_view text) {
  auto& failing = app.toasts.failing;
  if (std::ranges::find(failing, kind) != failing.end()) return;
  failing.emplace_back(kind);
  report_error(app, text);
  app.toasts.shown.back().kind = kind;
}

void failure_ended(App& app, std::string_view kind) {
  std::erase(app.toasts.failing, kind);
  std::erase_if(app.toasts.shown, [&](const Toast& toast) { return toast.kind == kind; });
}

void expire_toasts(Toasts& toasts, double now) {
  std::erase_if(toasts.shown, [&](const Toast& toast) { return now - toast.time >= toast.lifetime(); });
}

}  // namespace zov::player
