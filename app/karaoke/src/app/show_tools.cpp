#include "app/show_tools.h"

#include "app/app.h"
#include "app/host.h"
#include "lights/art_net.h"
#include "lights/lights_state.h"
#include "planner/planner.h"

namespace zov::player {

// A save that is owed looks again within 0.4 s, so that its delay runs out while nothing else moves.
void drive_lights(App& app) {
  if (lights::send_frame(app.lights, app.now)) app.host.repaint(lights::repaint_delay);
  if (lights::save_when_due(app.lights, app.now)) app.host.repaint(0.4);
}

void save_show_tools(App& app) {
  lights::save_now(app.lights, app.now);
  // Bookings edited in the last moments before closing, or in a window that no longer draws.
  if (app.planner.dirty_since) planner::save(app.planner, app.now);
}

}  // namespace zov::player
