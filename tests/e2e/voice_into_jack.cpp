// Sings a recorded voice into the sound server the moment a song is heard: a client with one input, joined
// to the player's output, and one output, joined to the player's capture port. When the input first carries
// sound, the output starts the voice from its own first sound, so that the two keep time with each other
// within one period of the server; when the voice is over the output falls silent.
//   voice_into_jack NAME VOICE.f32 SECONDS
// VOICE.f32 holds raw 32-bit float samples at the server's rate. The ports are NAME:in and NAME:out. It ends
// after SECONDS at the latest, and says on its error output whether the song was ever heard.
#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr float heard = 0.01f;

struct Voice {
  std::vector<float> samples;
  jack_port_t* in = nullptr;
  jack_port_t* out = nullptr;
  std::atomic<std::size_t> at{0};
  std::atomic<bool> started{false};
};

int process(jack_nframes_t frames, void* arg) {
  auto& voice = *static_cast<Voice*>(arg);
  const auto* in = static_cast<const float*>(jack_port_get_buffer(voice.in, frames));
  auto* out = static_cast<float*>(jack_port_get_buffer(voice.out, frames));
  std::size_t at = voice.at.load();
  bool started = voice.started.load();
  for (jack_nframes_t i = 0; i < frames; ++i) {
    if (!started && std::abs(in[i]) > heard) started = true;
    out[i] = started && at < voice.samples.size() ? voice.samples[at++] : 0.0f;
  }
  voice.at.store(at);
  voice.started.store(started);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: voice_into_jack NAME VOICE.f32 SECONDS\n");
    return 2;
  }
  Voice voice;
  std::ifstream file(argv[2], std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  voice.samples.resize(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), voice.samples.size() * sizeof(float),
              reinterpret_cast<char*>(voice.samples.data()));
  // From the voice's own first sound.
  std::size_t first = 0;
  while (first < voice.samples.size() && std::abs(voice.samples[first]) <= heard) ++first;
  voice.samples.erase(voice.samples.begin(), voice.samples.begin() + static_cast<std::ptrdiff_t>(first));
  if (voice.samples.empty()) {
    std::fprintf(stderr, "the voice %s holds no sound\n", argv[2]);
    return 1;
  }

  jack_status_t status{};
  jack_client_t* client = jack_client_open(argv[1], JackNoStartServer, &status);
  if (!client) {
    std::fprintf(stderr, "no sound server to join (status %d)\n", static_cast<int>(status));
    return 1;
  }
  voice.in = jack_port_register(client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
  voice.out = jack_port_register(client, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
  if (!voice.in || !voice.out || jack_set_process_callback(client, process, &voice) != 0 ||
      jack_activate(client) != 0) {
    std::fprintf(stderr, "the sound server took no ports\n");
    jack_client_close(client);
    return 1;
  }
  const double rate = jack_get_sample_rate(client);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  while (voice.at.load() < voice.samples.size() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  jack_client_close(client);
  if (!voice.started.load()) {
    std::fprintf(stderr, "the song was never heard on %s:in\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "sang %.1f s of %.1f s\n", double(voice.at.load()) / rate,
               double(voice.samples.size()) / rate);
  return 0;
}
