#include "app/app.h"
#include "app/args.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "app/stored_settings.h"
#include "library/library_steps.h"

namespace zov::player {

void start_up(App& app, const Args& args, const std::optional<std::string>& stored_settings) {
  load_settings(app, args, stored_settings);
  open_library(app);
  notice_software_renderer(app);
  scan_first_folder(app, args.library);
}

}  // namespace zov::player
