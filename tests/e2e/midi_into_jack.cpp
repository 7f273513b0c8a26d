// Plays a MIDI keyboard into the sound server: a client with one MIDI output port, NAME:out, that sends the
// messages it is given once something listens to it.
//   midi_into_jack NAME SECONDS [--join PREFIX] [MESSAGE...]
// A MESSAGE is "on CH NOTE VELOCITY", "off CH NOTE", "cc CH NUMBER VALUE" or "wait MS", its words parted by
// blanks or colons, with the channel counted from 1 as a device shows it. Those of the arguments are sent
// first, then those read from the standard input, one a line, each as soon as it is read. Nothing is sent
// before the port is joined to an input: by whoever listens, or with --join by the client itself, to the
// first MIDI input port whose name begins with PREFIX. Each message sent is told on the error output. It
// ends when the input ends, when it is asked to (SIGTERM or SIGINT), or after SECONDS at the latest, and says
// what it waited for in vain. Asked to end, it leaves the sound server as a client should: a client that is
// killed holds up the server's own end for a minute or two.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A message for the process callback: its length, then its bytes.
using Packet = std::array<unsigned char, 4>;

struct Keyboard {
  jack_port_t* out = nullptr;
  jack_ringbuffer_t* waiting = nullptr;
};

int process(jack_nframes_t frames, void* arg) {
  auto& keyboard = *static_cast<Keyboard*>(arg);
  void* buffer = jack_port_get_buffer(keyboard.out, frames);
  jack_midi_clear_buffer(buffer);
  Packet packet;
  while (jack_ringbuffer_read_space(keyboard.waiting) >= packet.size()) {
    jack_ringbuffer_read(keyboard.waiting, reinterpret_cast<char*>(packet.data()), packet.size());
    jack_midi_event_write(buffer, 0, packet.data() + 1, packet[0]);
  }
  return 0;
}

struct Step {
  std::optional<Packet> packet;  // none for a wait
  int wait_ms = 0;
  std::string told;
};

std::optional<int> number(const std::string& word, int lowest, int highest) {
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || value < lowest || value > highest) return std::nullopt;
  return static_cast<int>(value);
}

// Nothing for a line that says no message.
std::optional<Step> parse(std::string line) {
  for (char& letter : line) {
    if (letter == ':') letter = ' ';
  }
  std::istringstream words(line);
  std::vector<std::string> said;
  for (std::string word; words >> word;) said.push_back(word);
  if (said.empty()) return std::nullopt;
  const std::string& kind = said[0];
  if (kind == "wait" && said.size() == 2) {
    if (const auto ms = number(said[1], 0, 600000)) return Step{std::nullopt, *ms, ""};
    return std::nullopt;
  }
  const std::size_t needed = kind == "off" ? 3 : 4;
  if ((kind != "on" && kind != "off" && kind != "cc") || said.size() != needed) return std::nullopt;
  const auto channel = number(said[1], 1, 16);
  const auto first = number(said[2], 0, 127);
  const auto second = kind == "off" ? std::optional<int>(0) : number(said[3], 0, 127);
  if (!channel || !first || !second) return std::nullopt;
  const int status = (kind == "on" ? 0x90 : kind == "off" ? 0x80 : 0xB0) + *channel - 1;
  Packet packet{3, static_cast<unsigned char>(status), static_cast<unsigned char>(*first),
                static_cast<unsigned char>(*second)};
  return Step{packet, 0, line};
}

// Whether the program was asked to end within MS milliseconds, as `asked` (a signalfd) tells.
bool asked_to_end(int asked, int ms) {
  pollfd told{asked, POLLIN, 0};
  return poll(&told, 1, ms) > 0;
}

// The first MIDI input port whose name begins with the prefix, or an empty text.
std::string input_port(jack_client_t* client, const std::string& prefix) {
  const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
  std::string found;
  for (const char** port = ports; port && *port; ++port) {
    if (std::strncmp(*port, prefix.c_str(), prefix.size()) == 0) {
      found = *port;
      break;
    }
  }
  jack_free(ports);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: midi_into_jack NAME SECONDS [--join PREFIX] [MESSAGE...]\n");
    return 2;
  }
  const std::string name = argv[1];
  const auto limit = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  int next = 3;
  std::string join;
  if (next + 1 < argc && std::strcmp(argv[next], "--join") == 0) {
    join = argv[next + 1];
    next += 2;
  }
  std::vector<Step> given;
  for (; next < argc; ++next) {
    const auto step = parse(argv[next]);
    if (!step) {
      std::fprintf(stderr, "\"%s\" is no message\n", argv[next]);
      return 2;
    }
    given.push_back(*step);
  }

  // Blocked before the sound server's threads start, which keep the mask: the signals reach only the
  // signalfd.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  const int asked = signalfd(-1, &ending, SFD_CLOEXEC);
  if (asked < 0) {
    std::fprintf(stderr, "no signalfd: %s\n", std::strerror(errno));
    return 1;
  }

  jack_status_t status{};
  jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
  if (!client) {
    std::fprintf(stderr, "no sound server to join (status %d)\n", static_cast<int>(status));
    return 1;
  }
  Keyboard keyboard;
  keyboard.waiting = jack_ringbuffer_create(4096);
  keyboard.out = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  if (!keyboard.out || jack_set_process_callback(client, process, &keyboard) != 0 ||
      jack_activate(client) != 0) {
    std::fprintf(stderr, "the sound server took no MIDI port\n");
    jack_client_close(client);
    return 1;
  }
  const auto end = [&](int code) {
    jack_client_close(client);
    jack_ringbuffer_free(keyboard.waiting);
    return code;
  };
  const std::string own = jack_port_name(keyboard.out);
  std::fprintf(stderr, "%s is there\n", own.c_str());

  // Joined, by the client itself when asked to, or by whoever listens.
  std::string last_seen = "no port";
  while (jack_port_connected(keyboard.out) == 0) {
    if (Clock::now() >= limit) {
      if (join.empty()) {
        std::fprintf(stderr, "nothing joined %s within %s s\n", own.c_str(), argv[2]);
      } else {
        std::fprintf(stderr, "waited %s s in vain for a MIDI input named %s…; saw last %s\n", argv[2],
                     join.c_str(), last_seen.c_str());
      }
      return end(1);
    }
    if (!join.empty()) {
      const std::string port = input_port(client, join);
      if (!port.empty()) {
        last_seen = port;
        jack_connect(client, own.c_str(), port.c_str());
      }
    }
    if (asked_to_end(asked, 50)) {
      std::fprintf(stderr, "asked to end before %s was joined\n", own.c_str());
      return end(0);
    }
  }
  std::fprintf(stderr, "%s is joined\n", own.c_str());

  int sent = 0;
  const auto play = [&](const Step& step) {
    if (!step.packet) return std::this_thread::sleep_for(std::chrono::milliseconds(step.wait_ms));
    const Packet& packet = *step.packet;
    while (jack_ringbuffer_write_space(keyboard.waiting) < packet.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    jack_ringbuffer_write(keyboard.waiting, reinterpret_cast<const char*>(packet.data()), packet.size());
    std::fprintf(stderr, "sent %d: %s\n", ++sent, step.told.c_str());
  };
  for (const Step& step : given) play(step);

  std::string line;
  std::array<char, 256> read{};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
    if (left <= 0) {
      std::fprintf(stderr, "stopped after %s s, having sent %d messages\n", argv[2], sent);
      return end(0);
    }
    std::array<pollfd, 2> waits{{{STDIN_FILENO, POLLIN, 0}, {asked, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), static_cast<int>(left)) <= 0) continue;
    if (waits[1].revents != 0) {
      std::fprintf(stderr, "asked to end, having sent %d messages\n", sent);
      return end(0);
    }
    const ssize_t count = ::read(STDIN_FILENO, read.data(), read.size());
    if (count <= 0) break;
    line.append(read.data(), static_cast<std::size_t>(count));
    for (std::size_t at; (at = line.find('\n')) != std::string::npos; line.erase(0, at + 1)) {
      const std::string said = line.substr(0, at);
      if (const auto step = parse(said)) {
        play(*step);
      } else if (said.find_first_not_of(" \t\r") != std::string::npos) {
        std::fprintf(stderr, "\"%s\" is no message: left out\n", said.c_str());
      }
    }
  }
  // What is still in the ring goes out within a period or two.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::fprintf(stderr, "the input ended, having sent %d messages\n", sent);
  return end(0);
}
