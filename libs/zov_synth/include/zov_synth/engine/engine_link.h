// What connects an engine with the player. Made once, and handed to each engine as devices come and go.
#pragma once

#include <memory>

namespace zov::synth {

class CommandQueue;  // commands.h
class ReleaseQueue;  // garbage.h
struct EngineLive;   // engine_live.h

struct EngineLink {
  std::shared_ptr<CommandQueue> commands;
  std::shared_ptr<ReleaseQueue> garbage;
  std::shared_ptr<EngineLive> live;
};

EngineLink make_engine_link();

}  // namespace zov::synth
