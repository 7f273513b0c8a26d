// The real back end against a JACK server of its own, which dies and comes back. Run under
// scripts/headless --own-sound, which names the server and the lock to hold while one starts.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "zov_base/time.h"
#include "zov_synth/device/output_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_test/results.h"

extern char** environ;

namespace zov::synth::audio {
namespace {

using namespace std::chrono_literals;
using test::must;

// The null-ended list of C strings that spawning a process takes, pointing into `texts`.
std::vector<char*> c_strings(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool eventually(auto check, double seconds = 10) {
  for (const double deadline = steady_seconds() + seconds; steady_seconds() < deadline;) {
    if (check()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return check();
}

class SoundServer {
 public:
  explicit SoundServer(AudioBackend& backend) : backend_(backend) {}
  ~SoundServer() { stop(); }

  // Returns once the back end sees the server's card.
  void start() {
    const int lock = open(std::getenv("ZOV_SOUND_START_LOCK"), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    flock(lock, LOCK_EX);
    std::string name = std::getenv("JACK_DEFAULT_SERVER");
    std::vector<std::string> words = {"jackd", "-n",    name, "-r",   "-t", "10000", "-d", "dummy",
                                      "-r",    "48000", "-p", "1024", "-P", "2",     "-C", "2"};
    auto argv = c_strings(words);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawnp(&pid_, "jackd", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    const bool up = spawned == 0 && eventually([&] {
                      const auto found = backend_.devices(Direction::output);
                      return found && !found->empty() && found->front().host == "JACK";
                    });
    close(lock);
    ASSERT_TRUE(up) << "the sound server did not start";
  }

  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  AudioBackend& backend_;
  pid_t pid_ = 0;
};

// Drops a stream on a thread of its own, so that one that hangs fails the test instead of stopping it.
bool drops_in_time(AudioStream stream) {
  auto dropped = std::make_shared<std::promise<void>>();
  auto done = dropped->get_future();
  std::thread([dropped, stream = std::move(stream)]() mutable {
    stream.stream.reset();
    dropped->set_value();
  }).detach();
  return done.wait_for(10s) == std::future_status::ready;
}

// Run by the test below as a process of its own: it plays, and ends with the stream still open, by
// std::exit or by std::quick_exit as ZOV_PLAY_AND_END says.
TEST(JackServer, PlaysAndEnds) {
  const char* how = std::getenv("ZOV_PLAY_AND_END");
  if (!how) GTEST_SKIP() << "run by AProgramThatEndsLeavesNoneOfItsClientBehind";
  EngineLink link = make_engine_link();
  const auto output = start_output(system_backend(), {}, link);
  const int code = output ? 0 : 3;
  if (std::string_view(how) == "quick_exit") std::quick_exit(code);
  std::exit(code);
}

// JACK's files of a client, which a client that closes takes away with it.
std::vector<std::string> client_files() {
  std::vector<std::string> found;
  const auto server = fmt::format("_{}_", std::getenv("JACK_DEFAULT_SERVER"));
  for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
    const auto name = entry.path().filename().string();
    if (name.starts_with("jack_sem.") && name.find(server) != std::string::npos) found.push_back(name);
  }
  std::ranges::sort(found);
  return found;
}

TEST(JackServer, AProgramThatEndsLeavesNoneOfItsClientBehind) {
  if (!std::getenv("ZOV_OWN_SOUND")) GTEST_SKIP() << "run this under scripts/headless --own-sound";
  SoundServer server(system_backend());
  server.start();
  const auto before = client_files();

  for (const std::string how : {"exit", "quick_exit"}) {
    SCOPED_TRACE(how);
    std::vector<std::string> words = {"/proc/self/exe", "--gtest_filter=JackServer.PlaysAndEnds"};
    auto argv = c_strings(words);
    std::vector<std::string> settings = {"ZOV_PLAY_AND_END=" + how};
    for (char** setting = environ; *setting; ++setting) settings.emplace_back(*setting);
    auto envp = c_strings(settings);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program did not play";

    EXPECT_EQ(client_files(), before);
  }
}

TEST(JackServer, EachTimeTheServerDiesTheLossIsToldAndTheSoundComesBackWithIt) {
  if (!std::getenv("ZOV_OWN_SOUND")) GTEST_SKIP() << "run this under scripts/headless --own-sound";
  AudioBackend& backend = system_backend();
  SoundServer server(backend);
  EngineLink link = make_engine_link();
  EngineLive& live = *link.live;

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    server.start();
    auto output = must(start_output(backend, {}, link));
    EXPECT_EQ(std::tie(output.host, output.device), std::tuple("JACK", "system"));
    const auto callbacks = live.callback_count.load();
    EXPECT_TRUE(eventually([&] { return live.callback_count.load() > callbacks + 10; })) << "no sound";

    const auto errors = live.stream_errors.load();
    server.stop();
    EXPECT_TRUE(eventually([&] { return live.stream_errors.load() > errors; })) << "the loss was not told";
    ASSERT_TRUE(drops_in_time(std::move(output))) << "dropping the lost stream hangs";
    EXPECT_FALSE(start_output(backend, {}, link)) << "a stream without a server";
  }
}

}  // namespace
}  // namespace zov::synth::audio
