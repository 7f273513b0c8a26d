// The steps of the stage lights and the gig planner, which the full player takes and the lite player lacks.
#pragma once

namespace zov::player {

class App;

// Each frame: the lights' Art-Net frame, and `lights.json` once its save is due.
void drive_lights(App& app);
// With the settings, and at closing.
void save_show_tools(App& app);

}  // namespace zov::player
