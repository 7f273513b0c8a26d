// JACK through its own library: one client per server, whose streams are sets of its ports.
//
// JACK's library closes a client by cancelling the thread that brings the server's news; when that thread is
// just then holding one of the library's locks (another client is joining, or the server is going), the lock
// stays taken and every later call of the process waits for ever. So the client is closed only once its
// server has gone and the news of that has been told to the end, or as the process ends, and streams come
// and go as ports.
#include <jack/jack.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "device/jack_backend.h"
#include "zov_base/time.h"

namespace zov::synth::audio {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view host_name = "JACK";
constexpr std::size_t most_streams = 8;  // the output, the microphone, the metronome's card, and spares
constexpr std::uint16_t most_channels = 32;
constexpr std::size_t block_frames = 1024;  // a longer period is handed on in pieces
constexpr const char* lost_text = "the sound server has shut down";
// After the server's shutdown has been told, JACK's thread that told it still has its way out of the library
// to go; the client is closed only this much later.
constexpr double settle_seconds = 1;
// How long the end of the process waits for the client to close.
constexpr auto longest_close = 2s;

class JackStream;

// A client and the streams it runs. It stays in memory until the process ends, since JACK's threads and the
// streams may still look at it after it has been closed.
struct Client {
  jack_client_t* handle = nullptr;
  std::array<std::atomic<JackStream*>, most_streams> streams{};
  std::atomic<int> visits{0};  // JACK's threads inside the streams just now
  std::atomic<std::uint32_t> xruns{0};
  std::atomic<bool> told{false};   // the server's shutdown has been told to every stream
  std::atomic<double> told_at{0};  // on the steady clock, in seconds
  std::atomic<bool> gone{false};   // no more calls go to the server through it
  // The numbers that the ports of the open streams carry, for output and for input: a stream takes the
  // lowest that is free, so that one opened again in place of another keeps its ports' names, and with
  // them what the host has joined to them.
  std::array<std::bitset<2 * most_streams>, 2> serials_taken{};

  // Runs `visit` on each stream, on one of JACK's threads; a stream is not dropped while it runs.
  template <class Visit>
  void visit_streams(Visit visit) {
    // Counted out also when JACK cancels its thread inside a visit, which unwinds through here.
    struct Visiting {
      std::atomic<int>& visits;
      explicit Visiting(std::atomic<int>& count) : visits(count) { visits.fetch_add(1); }
      ~Visiting() { visits.fetch_sub(1); }
    } visiting(visits);
    for (auto& slot : streams) {
      if (auto* stream = slot.load()) visit(*stream);
    }
  }
};

// A card is a client of the server with ports of the kind asked for, in the order the server lists them.
struct Card {
  std::string name;
  std::vector<std::string> ports;
};

std::vector<Card> cards(jack_client_t* handle, Direction direction) {
  // A card plays what comes into its input ports, and captures onto its output ports.
  const auto flags = direction == Direction::output ? JackPortIsInput : JackPortIsOutput;
  const char** names = jack_get_ports(handle, nullptr, JACK_DEFAULT_AUDIO_TYPE, flags);
  std::vector<Card> found;
  for (auto* name = names; name && *name; ++name) {
    const std::string_view port = *name;
    const auto card = port.substr(0, port.find(':'));
    if (card.starts_with(own_client_name)) continue;
    auto at = std::ranges::find(found, card, &Card::name);
    if (at == found.end()) at = found.insert(found.end(), Card{.name = std::string(card)});
    at->ports.emplace_back(port);
  }
  jack_free(static_cast<void*>(names));
  return found;
}

Device device_of(const Card& card, std::size_t index, Direction direction, jack_nframes_t rate) {
  const auto channels = static_cast<std::uint16_t>(std::min<std::size_t>(card.ports.size(), most_channels));
  Device device{
      .name = card.name,
      .host = std::string(host_name),
      .index = index,
      .direction = direction,
      .is_default = index == 0,
      .default_config = StreamConfig{.rate = rate, .channels = std::min<std::uint16_t>(channels, 2)}};
  for (std::uint16_t count = 1; count <= channels; ++count) {
    device.ranges.push_back({.channels = count, .min_rate = rate, .max_rate = rate});
  }
  return device;
}

class Session {
 public:
  std::mutex mutex;

  // The client on the running server, opened when there is none; null while no server runs. Under `mutex`.
  Client* client() {
    if (ended_) return nullptr;
    if (current_ && current_->gone.load()) {
      if (current_->told.load() && !settled(*current_)) return nullptr;
      retire();
    }
    if (!current_) current_ = open();
    return current_;
  }

  // Closes the client as the process ends. A process that ends with its client open keeps a share of JACK's
  // metadata store for ever, and once some hundred have done so no client on the machine can open the store.
  // The close gets a little time only, since a server going at that very moment can hold it up for good.
  void close_at_exit() {
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    std::thread([this, closed] {
      {
        const std::lock_guard lock(mutex);
        if (current_ && (!current_->gone.load() || settled(*current_))) {
          current_->gone = true;
          jack_client_close(current_->handle);
        }
        current_ = nullptr;
        ended_ = true;  // and no new one opens while the process ends
      }
      closed->set_value();
    }).detach();
    done.wait_for(longest_close);
  }

 private:
  static bool settled(const Client& client) {
    return client.told.load() && steady_seconds() >= client.told_at.load() + settle_seconds;
  }

  Client* open() {
    jack_client_t* handle = jack_client_open(own_client_name.data(), JackNoStartServer, nullptr);
    if (!handle) return nullptr;
    Client& client = clients_.emplace_back();
    client.handle = handle;
    jack_set_process_callback(handle, on_process, &client);
    jack_set_xrun_callback(handle, on_xrun, &client);
    jack_on_info_shutdown(handle, on_shutdown, &client);
    if (jack_activate(handle) != 0) {
      client.gone = true;  // left open: see the top of the file
      return nullptr;
    }
    return &client;
  }

  void retire() {
    if (current_->told.load()) jack_client_close(current_->handle);
    current_ = nullptr;
  }

  static int on_process(jack_nframes_t frames, void* client);
  static int on_xrun(void* client) {
    static_cast<Client*>(client)->xruns.fetch_add(1);
    return 0;
  }
  static void on_shutdown(jack_status_t, const char*, void* client);

  std::deque<Client> clients_;  // every client of the run; a deque keeps their places
  Client* current_ = nullptr;
  bool ended_ = false;
};

Session& session() {
  static Session* const shared = [] {
    jack_set_error_function([](const char*) {});  // a missing server is an answer, not news
    jack_set_info_function([](const char*) {});
    // A program that leaves by std::quick_exit (its screen has gone, say) closes it as well.
    std::atexit([] { session().close_at_exit(); });
    std::at_quick_exit([] { session().close_at_exit(); });
    return new Session;  // never destroyed: JACK's threads may outlive the statics
  }();
  return *shared;
}

class JackStream final : public BackendStream {
 public:
  JackStream(Client& client, Direction direction, std::vector<std::string> card_ports,
             std::unique_ptr<StreamCallback> callback, std::uint16_t channels)
      : client_(client),
        plays_(direction == Direction::output),
        card_ports_(std::move(card_ports)),
        callback_(std::move(callback)),
        ports_(channels),
        buffers_(channels),
        block_(block_frames * channels),
        buffer_frames_(jack_get_buffer_size(client.handle)) {}

  JackStream(const JackStream&) = delete;
  JackStream& operator=(const JackStream&) = delete;

  // Under the session's lock. False when every number is taken.
  bool take_serial() {
    auto& taken = client_.serials_taken[plays_ ? 0 : 1];
    std::size_t free = 0;
    while (free < taken.size() && taken.test(free)) ++free;
    if (free == taken.size()) return false;
    taken.set(free);
    serial_ = free + 1;
    return true;
  }

  // Under the session's lock, once the stream has its number.
  Result<> add_ports() {
    const auto serial = serial_;
    const auto flags = plays_ ? JackPortIsOutput : JackPortIsInput;
    for (std::size_t channel = 0; channel < ports_.size(); ++channel) {
      const auto name = fmt::format("{}{}_{}", plays_ ? "out" : "in", serial, channel + 1);
      ports_[channel] = jack_port_register(client_.handle, name.c_str(), JACK_DEFAULT_AUDIO_TYPE, flags, 0);
      if (!ports_[channel]) return fail("the sound server refused the port {}", name);
    }
    return {};
  }

  ~JackStream() override {
    const std::lock_guard lock(session().mutex);
    detach();
    if (serial_ != 0) client_.serials_taken[plays_ ? 0 : 1].reset(serial_ - 1);
    if (client_.gone.load()) return;
    for (auto* port : ports_) {
      if (port) jack_port_unregister(client_.handle, port);
    }
  }

  Result<> start() override {
    const std::lock_guard lock(session().mutex);
    if (client_.gone.load()) return fail(lost_text);
    for (std::size_t channel = 0; channel < ports_.size(); ++channel) {
      const char* ours = jack_port_name(ports_[channel]);
      const char* theirs = card_ports_[channel].c_str();
      const int result =
          plays_ ? jack_connect(client_.handle, ours, theirs) : jack_connect(client_.handle, theirs, ours);
      if (result != 0 && result != EEXIST) return fail("connect {} to {}", ours, theirs);
    }
    xruns_seen_ = client_.xruns.load();
    return attach();
  }

  std::uint32_t buffer_frames() const override { return buffer_frames_; }

  // On JACK's audio thread.
  void process(jack_nframes_t frames) {
    const auto channels = ports_.size();
    for (std::size_t channel = 0; channel < channels; ++channel) {
      buffers_[channel] = static_cast<float*>(jack_port_get_buffer(ports_[channel], frames));
    }
    if (const auto xruns = client_.xruns.load(); std::exchange(xruns_seen_, xruns) != xruns) {
      callback_->on_error("underrun");
    }
    for (std::size_t done = 0; done < frames;) {
      const auto count = std::min<std::size_t>(block_frames, frames - done);
      const auto block = std::span(block_).first(count * channels);
      if (plays_) {
        callback_->process(std::as_writable_bytes(block));
        for (std::size_t channel = 0; channel < channels; ++channel) {
          float* port = buffers_[channel] + done;
          for (std::size_t frame = 0; frame < count; ++frame) port[frame] = block[frame * channels + channel];
        }
      } else {
        for (std::size_t channel = 0; channel < channels; ++channel) {
          const float* port = buffers_[channel] + done;
          for (std::size_t frame = 0; frame < count; ++frame) block[frame * channels + channel] = port[frame];
        }
        callback_->process(std::as_writable_bytes(block));
      }
      done += count;
    }
  }

  // On JACK's thread that brings the server's news.
  void lost() { callback_->on_error(lost_text); }

 private:
  Result<> attach() {
    for (auto& slot : client_.streams) {
      JackStream* empty = nullptr;
      if (slot.compare_exchange_strong(empty, this)) return {};
    }
    return fail("too many streams on the sound server");
  }

  // Once this returns, no thread of JACK's is inside this stream, nor will be.
  void detach() {
    for (auto& slot : client_.streams) {
      JackStream* self = this;
      slot.compare_exchange_strong(self, nullptr);
    }
    while (client_.visits.load() != 0) std::this_thread::sleep_for(100us);
  }

  Client& client_;
  const bool plays_;
  const std::vector<std::string> card_ports_;
  const std::unique_ptr<StreamCallback> callback_;
  std::vector<jack_port_t*> ports_;
  std::vector<float*> buffers_;  // of this period, one per port
  std::vector<float> block_;     // interleaved
  std::uint32_t xruns_seen_ = 0;
  const std::uint32_t buffer_frames_;
  std::size_t serial_ = 0;  // what its ports' names carry; 0 before it has one
};

int Session::on_process(jack_nframes_t frames, void* client) {
  static_cast<Client*>(client)->visit_streams([frames](JackStream& stream) { stream.process(frames); });
  return 0;
}

void Session::on_shutdown(jack_status_t, const char*, void* client) {
  auto& self = *static_cast<Client*>(client);
  self.visit_streams([](JackStream& stream) { stream.lost(); });
  self.told_at = steady_seconds();
  self.told = true;
  self.gone = true;
}

class JackBackend final : public AudioBackend {
 public:
  Result<std::vector<Device>> devices(Direction direction) override {
    const std::lock_guard lock(session().mutex);
    std::vector<Device> devices;
    Client* client = session().client();
    if (!client) return devices;
    const auto rate = jack_get_sample_rate(client->handle);
    const auto found = cards(client->handle, direction);
    for (std::size_t index = 0; index < found.size(); ++index) {
      devices.push_back(device_of(found[index], index, direction, rate));
    }
    return devices;
  }

  Result<std::unique_ptr<BackendStream>> build(const Device& device, const StreamConfig& config,
                                               BufferRequest /*the server's period serves*/,
                                               std::unique_ptr<StreamCallback> callback) override {
    if (config.format != SampleFormat::f32 || config.channels == 0)
      return fail("the device does not offer that");
    std::unique_ptr<JackStream> stream;  // dropped after the lock is let go, since dropping takes it
    const std::lock_guard lock(session().mutex);
    Client* client = session().client();
    if (!client) return fail("no sound server is running");
    if (const auto rate = jack_get_sample_rate(client->handle); rate != config.rate) {
      return fail("the sound server runs at {} Hz", rate);
    }
    auto found = cards(client->handle, device.direction);
    const auto card = std::ranges::find(found, device.name, &Card::name);
    if (card == found.end()) return fail("the device is no longer available");
    if (card->ports.size() < config.channels) return fail("the device has {} channels", card->ports.size());
    stream = std::make_unique<JackStream>(*client, device.direction, std::move(card->ports),
                                          std::move(callback), config.channels);
    if (!stream->take_serial()) return fail("the player has too many streams open on the sound server");
    if (auto added = stream->add_ports(); !added) {
      client->gone = true;  // a server that refuses ports has gone without a word
      return fail_with(std::move(added.error()));
    }
    return std::unique_ptr<BackendStream>(std::move(stream));
  }
};

}  // namespace

AudioBackend* jack_backend() {
  static JackBackend backend;
  return &backend;
}

}  // namespace zov::synth::audio
