#include "app/app.h"
#include "app/args.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "app/toasts.h"
#include "config/settings_file.h"
#include "i18n/language.h"
#include "library/library.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

void load_settings(App& app, const Args& args, const std::optional<std::string>& stored) {
  const config::Machine machine{.processors = app.host.processors};
  app.settings_file =
      config::ConfigFile(args.config ? args.config : app.host.folders.data_file("config.json"));
  auto loaded = app.settings_file.load(machine, config::from_storage(stored, machine));
  app.settings = std::move(loaded.settings);
  use_language(app.settings.language);
  if (loaded.error) report_error(app, trf("อ่านไฟล์ตั้งค่าไม่ได้ ใช้ค่าเริ่มต้น (เก็บไฟล์เดิมเป็น .bak): {}", *loaded.error));
}

}  // namespace

void start_up(App& app, const Args& args, const std::optional<std::string>& stored_settings) {
  load_settings(app, args, stored_settings);
}

}  // namespace zov::player
