#include "app/shell.h"

#include "app/app.h"
#include "config/settings.h"

namespace zov::player {

bool draws_lightly(const App& app) {
  return app.settings.lowspec || app.shell.software_renderer;
}

}  // namespace zov::player
