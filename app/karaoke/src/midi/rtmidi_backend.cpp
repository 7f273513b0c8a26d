// The machine's MIDI ports, through RtMidi.
#include <RtMidi.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "midi/backend.h"
#include "midi/unstarted_systems.h"
#include "zov_base/text.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"

namespace zov::player {
namespace {

const std::string client_name(own_midi_port_prefix);

// A later failure overwrites an earlier one, and the type is ignored, so even a warning leaves its
// text here.
void keep_failure(RtMidiError::Type, const std::string& text, void* failure) {
  *static_cast<std::string*>(failure) = text;
}

// ALSA and WinMM put a number into the port name that can change from one connection to the next,
// so it is cut off before names are shown or compared. Two ports that differ only in that number
// get equal names.
std::string stable_name(RtMidi::Api api, const std::string& name) {
  if (api == RtMidi::LINUX_ALSA) return std::string(without_alsa_address(name));
  if (api == RtMidi::WINDOWS_MM) return std::string(without_winmm_number(name));
  return name;
}

// A client of one of the machine's MIDI systems, which can open one port. RtMidi prints or throws its
// failures unless it is given somewhere to put them.
template <class Port>
struct Client {
  // The port is built before the callback is set, so a system that cannot start still throws from
  // here, and `clients` catches it. Later failures land in `failure`.
  explicit Client(RtMidi::Api api) : port(api, client_name) { port.setErrorCallback(keep_failure, &failure); }

  // The position of a name is the port number that `open` takes, so this list must not be sorted
  // or filtered.
  std::vector<std::string> names() {
    std::vector<std::string> found(port.getPortCount());
    for (unsigned index = 0; index < found.size(); ++index) {
      found[index] = stable_name(port.getCurrentApi(), port.getPortName(index));
    }
    return found;
  }

  Result<> open(unsigned index, const std::string& own_name) {
    // Listing the ports may have left text here, which would make a good opening look failed.
    failure.clear();
    port.openPort(index, own_name);
    if (!failure.empty()) return fail(failure);
    return {};
  }

  // The port holds a pointer to this string. It is declared first, so that it outlives the port,
  // and a client must stay at the address where it was built.
  std::string failure;
  Port port;
};

// The systems that could not start, for each kind of port.
template <class Port>
struct Unstarted {
  std::mutex lock;
  UnstartedSystems systems;
};

template <class Port>
Unstarted<Port>& unstarted() {
  // One list for each kind of port, so that a system that fails for inputs is still asked for
  // outputs.
  static Unstarted<Port> systems;
  return systems;
}

// One for each system that is there to be asked.
template <class Port>
std::vector<std::unique_ptr<Client<Port>>> clients() {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  std::vector<std::unique_ptr<Client<Port>>> found;
  Unstarted<Port>& failed = unstarted<Port>();
  // Held while the systems start, so that two callers do not try the same one at once.
  const std::lock_guard held(failed.lock);
  const double now = steady_seconds();
  for (const auto api : apis) {
    // A system that failed at second 100 is passed over at 103 and asked again from 105 on.
    if (!failed.systems.may_try(api, now)) continue;
    try {
      found.push_back(std::make_unique<Client<Port>>(api));
      failed.systems.started(api);
    } catch (const RtMidiError& error) {
      failed.systems.failed(api, error.getMessage(), now);
    }
  }
  return found;
}

// The ports of every system that started; when none has a port and one could not start, why it could not.
template <class Port>
Result<std::vector<std::string>> port_names() {
  std::vector<std::string> names;
  for (const auto& client : clients<Port>()) std::ranges::move(client->names(), std::back_inserter(names));
  if (!names.empty()) return names;
  // `clients` has returned and given up this lock by now; a std::mutex must not be locked twice by
  // one thread.
  Unstarted<Port>& failed = unstarted<Port>();
  const std::lock_guard held(failed.lock);
  if (const auto why = failed.systems.why()) return fail(std::string(trim(*why)));
  return names;
}

template <class Port>
struct FoundPort {
  std::unique_ptr<Client<Port>> client;
  unsigned index = 0;
};

// Hands over the very client that listed the port, since the index holds for its system only. The
// first match wins, in the order in which RtMidi lists its systems, and the other clients close on
// return.
template <class Port>
std::optional<FoundPort<Port>> find_midi_port(const std::string& name) {
  for (auto& client : clients<Port>()) {
    const auto names = client->names();
    const auto match = std::ranges::find(names, name);
    if (match != names.end())
      return FoundPort<Port>{std::move(client), static_cast<unsigned>(match - names.begin())};
  }
  return std::nullopt;
}

class Output final : public MidiOutConnection {
 public:
  // Expects a client whose port is already open.
  explicit Output(std::unique_ptr<Client<RtMidiOut>> client) : client_(std::move(client)) {}

  void send(ByteSpan message) override { client_->port.sendMessage(message.data(), message.size()); }

 private:
  std::unique_ptr<Client<RtMidiOut>> client_;
};

class Input final : public MidiConnection {
 public:
  Input(std::unique_ptr<Client<RtMidiIn>> client, MidiCallback callback)
      : callback_(std::move(callback)), client_(std::move(client)) {
    client_->port.ignoreTypes(/*midiSysex=*/false, /*midiTime=*/true, /*midiSense=*/true);
    // RtMidi keeps the bare `this`, so an Input must not be copied or moved. The callback is set
    // before `open`, so that it is there for the first message.
    client_->port.setCallback(on_message, this);
  }

  Result<> open(unsigned index) { return client_->open(index, "in"); }

 private:
  // RtMidi calls this on its own input thread, so the callback runs alongside the rest of the
  // player.
  static void on_message(double /*time*/, std::vector<unsigned char>* message, void* self) {
    static_cast<Input*>(self)->callback_(*message);
  }

  MidiCallback callback_;
  std::unique_ptr<Client<RtMidiIn>> client_;  // last, so that the port closes before its callback goes
};

class RtMidiBackend final : public MidiBackend {
 public:
  Result<std::vector<std::string>> output_names() override { return port_names<RtMidiOut>(); }
  Result<std::vector<std::string>> input_names() override { return port_names<RtMidiIn>(); }

  Result<std::unique_ptr<MidiOutConnection>> connect_output(const std::string& name) override {
    auto found = find_midi_port<RtMidiOut>(name);
    // A port that is not there gives a success holding null, while one that is there but does not
    // open gives an error. Callers have to tell the two apart.
    if (!found) return nullptr;
    ZOV_TRY(found->client->open(found->index, "out"));
    return std::make_unique<Output>(std::move(found->client));
  }

  Result<std::unique_ptr<MidiConnection>> connect_input(const std::string& name,
                                                        MidiCallback callback) override {
    auto found = find_midi_port<RtMidiIn>(name);
    if (!found) return nullptr;
    auto input = std::make_unique<Input>(std::move(found->client), std::move(callback));
    ZOV_TRY(input->open(found->index));
    return input;
  }
};

}  // namespace

// "Synth:Synth MIDI 1 20:0" becomes "Synth:Synth MIDI 1".
std::string_view without_alsa_address(std::string_view name) {
  const auto gap = name.rfind(' ');
  if (gap == name.npos) return name;
  const auto last_word = name.substr(gap + 1);
  // The colon is required, so that the plain "1" of "Synth MIDI 1" stays.
  const bool is_address = contains(last_word, ":") && last_word.find_first_not_of("0123456789:") == name.npos;
  return is_address ? name.substr(0, gap) : name;
}

// One word goes at most: "Piano 88 1" becomes "Piano 88". A name without a space stays whole.
std::string_view without_winmm_number(std::string_view name) {
  const auto gap = name.rfind(' ');
  if (gap == name.npos) return name;
  const auto last_word = name.substr(gap + 1);
  // An empty word has no character that is not a digit, so without the first test a name that ends
  // in a space would count as numbered.
  const bool is_number = !last_word.empty() && last_word.find_first_not_of("0123456789") == last_word.npos;
  return is_number ? name.substr(0, gap) : name;
}

MidiBackend& system_midi_backend() {
  static RtMidiBackend backend;
  return backend;
}

}  // namespace zov::player
