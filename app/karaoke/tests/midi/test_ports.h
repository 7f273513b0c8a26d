// MIDI ports that note what they are sent, in hexadecimal, and that a test can play into.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "midi/backend.h"

namespace zov::player {

class TestPorts : public MidiBackend {
 public:
  using Messages = std::vector<std::string>;

  Result<std::vector<std::string>> output_names() override { return listing(); }
  Result<std::vector<std::string>> input_names() override { return listing(); }

  // What a machine says whose MIDI system cannot start.
  void fail_to_list(std::string why) { failure_ = std::move(why); }
  // The port is gone: no longer listed, and it cannot be opened again.
  void unplug(const std::string& name) { std::erase(names_, name); }
  void plug_in(const std::string& name) { names_.push_back(name); }

  Result<std::unique_ptr<MidiOutConnection>> connect_output(const std::string& name) override {
    if (name == "Busy") return fail("in use");
    return std::ranges::count(names_, name) ? std::make_unique<Output>(*this) : nullptr;
  }

  Result<std::unique_ptr<MidiConnection>> connect_input(const std::string& name,
                                                        MidiCallback callback) override {
    if (!std::ranges::count(names_, name)) return nullptr;
    auto input = std::make_unique<Input>();
    inputs_[name] = input->callback = std::make_shared<MidiCallback>(std::move(callback));
    return input;
  }

  void play(const std::string& input, const Bytes& message) {
    if (const auto callback = inputs_[input].lock()) (*callback)(message);
  }

  // What the outputs were sent since the last call.
  Messages take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
  }

 private:
  struct Input : MidiConnection {
    std::shared_ptr<MidiCallback> callback;
  };

  struct Output : MidiOutConnection {
    explicit Output(TestPorts& ports) : ports(ports) {}
    void send(ByteSpan message) override {
      const std::lock_guard lock(ports.mutex_);
      ports.received_.push_back(fmt::format("{:02X}", fmt::join(message, " ")));
    }
    TestPorts& ports;
  };

  Result<std::vector<std::string>> listing() const {
    if (!failure_.empty()) return fail(failure_);
    return names_;
  }

  std::vector<std::string> names_ = {"Module", "ZOV KARAOKE:out", "Keys", "Busy"};
  std::string failure_;
  std::map<std::string, std::weak_ptr<MidiCallback>> inputs_;
  std::mutex mutex_;
  Messages received_;
};

}  // namespace zov::player
