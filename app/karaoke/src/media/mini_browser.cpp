/*
 * Gives the mini browser's web view its life from frame to frame. browser_tick compares the open
 * flag, the drawn area and the view in app.media.browser, and makes, moves or drops the view to
 * match. A view that cannot be made or reports a failure goes to cannot_browse, which closes the
 * window and opens the home page outside the program.
 */
#include "media/mini_browser.h"

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "media/address_filter.h"
#include "media/media.h"
#include "zov_i18n/tr.h"
#include "zov_platform/desktop.h"
#include "zov_platform/system_info.h"

namespace zov::player {
namespace {

// Indexed by MiniBrowser::action. The last place belongs to 3, home, which browser_tick navigates
// to instead of running a script; it must exist for 3 to pass the size check.
constexpr std::array<std::string_view, 4> action_scripts = {"history.back()", "history.forward()",
                                                            "location.reload()", ""};

void cannot_browse(App& app, std::string_view reason) {
  MiniBrowser& browser = app.media.browser;
  browser.view.reset();
  // Without this the next frame would try to make the view again and report the same error each
  // time.
  browser.open = false;
  browser.area.reset();
  const std::string_view missing = platform::this_system() == platform::System::windows
                                       ? tr("เปิดเบราว์เซอร์ในโปรแกรมไม่ได้ (ต้องมี WebView2) —")
                                       : tr("เปิดเบราว์เซอร์ในโปรแกรมไม่ได้ (ต้องมี zov_webview กับ WebKitGTK) —");
  report_error(app.toasts, fmt::format("{} {}", missing, reason));
  (void)platform::open_address(browser_home_page);
}

}  // namespace

void browser_tick(App& app, std::uintptr_t parent) {
  MiniBrowser& browser = app.media.browser;
  if (!browser.open) {
    browser.view.reset();
    browser.area.reset();
    return;
  }
  // The view is created with these bounds, so it has to wait until the window has been drawn once.
  if (!browser.area) return;
  if (!browser.view) {
    auto made =
        app.host.web_views
            ? app.host.web_views({.parent = parent,
                                  .address = std::string(browser_home_page),
                                  .bounds = *browser.area,
                                  .allow = [](const std::string& address) { return allow_address(address); },
                                  .failure_heading = std::string(tr("เปิดหน้านี้ไม่ได้"))})
            : Result<std::unique_ptr<WebView>>(fail(std::string(tr("ระบบนี้ไม่มีเว็บวิว"))));
    // A host that offers no web views arrives here as well, with an error of its own.
    if (!made) return cannot_browse(app, made.error().message);
    browser.view = std::move(*made);
    return;
  }
  if (const auto failure = browser.view->failure()) return cannot_browse(app, *failure);
  browser.view->set_bounds(*browser.area);
  (void)browser.view->take_results();
  (void)browser.view->take_messages();
  // Taking the action out clears it, so one click acts once, and a number outside the table is
  // dropped. An action set before the view exists waits for it.
  if (const auto action = std::exchange(browser.action, std::nullopt);
      action && *action < action_scripts.size()) {
    if (*action == 3) {
      browser.view->navigate(std::string(browser_home_page));
    } else {
      browser.view->evaluate(std::string(action_scripts[*action]));
    }
  }
}

}  // namespace zov::player
