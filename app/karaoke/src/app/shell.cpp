/*
 * Keeps the window-wide state that other code consults: whether drawing is done in software, and
 * whether the window is to fill the screen. The renderer is judged once by its name, and the
 * stored answer then feeds `draws_lightly`.
 */
#include "app/shell.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "zov_base/text.h"
#include "zov_platform/system_info.h"

namespace zov::player {

std::string_view software_renderer_notice(platform::System system) {
  if (system == platform::System::windows) {
    return "เครื่องนี้ยังไม่ได้ติดตั้งไดรเวอร์การ์ดจอ (Windows วาดจอเองแบบช้า) ภาพจึงกระตุก — "
           "ติดตั้งไดรเวอร์จากเว็บผู้ผลิตการ์ดจอ (NVIDIA / AMD / Intel) หรือ Windows Update แล้วเปิดโปรแกรมใหม่ · "
           "ระหว่างนี้โปรแกรมลดการวาดจอให้แล้ว";
  }
  return "เครื่องนี้ยังไม่ได้ติดตั้งไดรเวอร์การ์ดจอ (ระบบวาดจอเองแบบช้า) ภาพจึงกระตุก — "
         "ติดตั้งไดรเวอร์จากเว็บผู้ผลิตการ์ดจอ (NVIDIA / AMD / Intel) หรือจากแพ็กเกจของระบบ แล้วเปิดโปรแกรมใหม่ · "
         "ระหว่างนี้โปรแกรมลดการวาดจอให้แล้ว";
}

void notice_software_renderer(App& app) {
  constexpr std::string_view marks[] = {"basic render", "gdi generic", "llvmpipe", "softpipe", "swiftshader"};
  // The marks are in lower case, so the name must be too: "Microsoft Basic Render Driver" matches
  // "basic render".
  const auto name = ascii_lower(app.host.renderer);
  app.shell.software_renderer = std::ranges::any_of(marks, [&](auto mark) { return contains(name, mark); });
  if (!app.shell.software_renderer) return;
  const auto system = platform::this_system();
  // Elsewhere such a renderer is the ordinary lot of a virtual or a remote screen.
  const auto tell = system == platform::System::windows ? notify_error : notify;
  // An error toast stays for 7 s and a plain one for 3.5 s, so Windows users get longer to read
  // it.
  tell(app.toasts, software_renderer_notice(system));
}

void set_full_screen(App& app, bool on) {
  app.shell.fullscreen = on;
  // `fullscreen` already holds the wished state before the window has followed; the request is
  // what the next frame serves, and the repaint makes that frame come.
  app.shell.fullscreen_request = on;
  app.host.repaint(0);
}

void notify_locked(App& app) {
  notify_error(app.toasts, app.edition.texts().locked);
}

bool draws_lightly(const App& app) {
  return app.settings.engine.lowspec || app.shell.software_renderer;
}

}  // namespace zov::player
