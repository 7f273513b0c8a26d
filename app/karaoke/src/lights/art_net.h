// Drives the rig once a frame: the colours for the preview, and at most 30 ArtDmx packets a second to
// the node. The socket never blocks, so no send holds up a frame.
#pragma once

#include "lights/lights_state.h"

namespace zov::lights {

constexpr double send_interval = 1.0 / 30;  // seconds between packets
constexpr double repaint_delay = 0.033;     // how soon the next frame is wanted while the rig runs

// Switching off sends this many dark packets, then nothing.
void switch_off(LightsState& lights);

// `now` is the UI time in seconds. True when it ran, and so wants another frame soon.
bool send_frame(LightsState& lights, double now);

}  // namespace zov::lights
