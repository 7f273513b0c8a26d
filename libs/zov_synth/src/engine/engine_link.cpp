#include "zov_synth/engine/engine_link.h"

#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/garbage.h"

namespace zov::synth {
namespace {

constexpr std::size_t command_capacity = 4096;

}  // namespace

// Out of line, so that senders need not compile the moves of so large a variant.
CommandQueue::CommandQueue() : queue_(command_capacity) {}
CommandQueue::~CommandQueue() = default;

bool CommandQueue::try_push(EngineCmd&& command) {
  return queue_.try_push(std::move(command));
}

std::optional<EngineCmd> CommandQueue::try_pop() {
  return queue_.try_pop();
}

EngineLink make_engine_link() {
  return {.commands = std::make_shared<CommandQueue>(),
          .garbage = std::make_shared<ReleaseQueue>(),
          .live = std::make_shared<EngineLive>()};
}

}  // namespace zov::synth
