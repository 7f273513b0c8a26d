// The little that the player needs of the computer's MIDI ports, so that a test can stand in for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::player {

// The names of the player's own ports begin with this.
inline constexpr std::string_view own_midi_port_prefix = "ZOV KARAOKE";

// Dropping a connection closes it. An input's callback is not called after that.
class MidiConnection {
 public:
  virtual ~MidiConnection() = default;
};

class MidiOutConnection : public MidiConnection {
 public:
  // One whole message. A failure is passed over.
  virtual void send(ByteSpan message) = 0;
};

// Gets each whole message except clock, time code and active sensing, on a thread of the back end.
using MidiCallback = std::function<void(ByteSpan message)>;

class MidiBackend {
 public:
  virtual ~MidiBackend() = default;

  // The ports' names, or why no MIDI system of the machine could list any.
  virtual Result<std::vector<std::string>> output_names() = 0;
  virtual Result<std::vector<std::string>> input_names() = 0;

  // The first port of exactly that name; null when there is none.
  virtual Result<std::unique_ptr<MidiOutConnection>> connect_output(const std::string& name) = 0;
  virtual Result<std::unique_ptr<MidiConnection>> connect_input(const std::string& name,
                                                                MidiCallback callback) = 0;
};

// ALSA ends a port's name with numbers, such as " 24:0", that change whenever the device is plugged in.
std::string_view without_alsa_address(std::string_view name);
// On Windows RtMidi ends each port's name with its place in the list, such as " 1", which changes when a
// device listed before it is unplugged; two devices of one make are told apart only by it.
std::string_view without_winmm_number(std::string_view name);

// The machine's ports: Windows multimedia, or on Linux those of ALSA and of a running JACK server.
MidiBackend& system_midi_backend();

}  // namespace zov::player
