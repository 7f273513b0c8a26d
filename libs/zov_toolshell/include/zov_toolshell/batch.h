// A converter's run on its own thread, the messages that it sends, and the window's side of both.
#pragma once

#include <functional>
#include <stop_token>
#include <thread>
#include <variant>

#include "zov_base/bytes.h"
#include "zov_base/channel.h"
#include "zov_toolshell/host.h"
#include "zov_toolshell/report.h"

namespace zov::toolshell {

struct Total {
  std::size_t count = 0;
};
struct Activity {
  std::string text;
};
// One song or file is finished. A row without a text is only counted.
struct ItemDone {
  ReportRow row;
};
// Always the last message.
struct Done {
  bool stopped = false;
};
using BatchEvent = std::variant<Total, Activity, ItemDone, ReportRow, Done>;

// A run's end of the line to the window. Any of its threads may use it.
struct RunLink {
  std::function<void(BatchEvent)> send;
  std::stop_token stop = {};
  std::function<void()> repaint = [] {};
};

class Batch {
 public:
  struct Options {
    bool caps_report = false;
    bool tells_duration = false;  // in the summary
  };

  explicit Batch(Options options) : options_(options) {}
  // Stops the run and waits for the files that it is on, so that closing the window leaves no drafts.
  ~Batch() { stop(); }

  Report report;

  bool is_running() const { return job_.has_value(); }
  bool is_stopping() const { return job_ && job_->stop.stop_requested(); }

  // Only while idle.
  void start(const Host& host, std::function<void(const RunLink&)> run);
  void stop();
  // Once a frame: takes all waiting messages into the report, without waiting for more.
  void poll();

 private:
  struct RunHandle {
    Receiver<BatchEvent> events;
    double started = 0;
    std::stop_source stop;
    std::jthread thread;
  };

  std::optional<Done> take_events();
  void finish(Done done);

  Options options_;
  std::optional<RunHandle> job_;
};

// A path as it was typed or pasted, without the white space and then the quotes around it.
std::string clean_path(std::string_view typed);

// Where a source file's result goes: `name` in the folder below `dest` that matches its own below `root`.
std::string mirrored_path(std::string_view source, std::string_view root, std::string_view dest,
                          std::string_view name);
// Makes the folders on the way, and replaces the file whole or not at all.
Result<> write_result(std::string_view target, ByteSpan contents);

}  // namespace zov::toolshell
