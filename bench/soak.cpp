// `soak`: a whole night's show on a fast clock. The player runs without a window, its sound card rendering
// every block of the engine as fast as the processor allows, through 150 songs or more, until eight hours
// of show have passed: queued songs and medleys, with seeks, key and speed changes, bank swaps and language
// switches. After each song it reads the process's memory, threads and open files. It fails when a sample
// is not finite or passes the limiter's ceiling, or when, after the warm-up, a figure grows past its bound.
#include <filesystem>
#include <limits>

#include "bench.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "library/library.h"
#include "support/test_app.h"
#include "synth/rack.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"
#include "zov_platform/memory.h"
#include "zov_sfpack/sfpack.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr std::size_t least_songs = 150;
constexpr double show_seconds = 8 * 3600;
constexpr std::size_t warm_up_songs = 10;  // three bank swaps and both a queue and a medley
constexpr std::size_t songs_per_bank = 3;
constexpr std::size_t generated_songs = 24;

// The limiter's soft clip never reaches full scale.
constexpr float output_ceiling = 1.0f;
// What the allocator has handed out: a leak of one bank per swap, or of 120 kB per song, passes this
// within the night.
constexpr double allocated_bound_mb = 16;
// The resident size swings by a whole bank between songs, and the allocator keeps a few pages of the
// threads that loaded one: about 15 MB over a night. Had it kept the freed banks, this was passed within the
// first hours.
constexpr double resident_bound_mb = 48;
// A worker (the preload of the next song, a bank's load, a save) may be running when the figures are read.
constexpr std::size_t thread_bound = 2;
constexpr std::size_t file_bound = 4;  // and may have its file open

struct Sample {
  double show_hours = 0;
  double resident_mb = 0;
  double allocated_mb = 0;  // what the allocator has handed out and not had back
  std::size_t threads = 0;
  std::size_t files = 0;
};

std::size_t entries(const char* folder) {
  const auto found = std::filesystem::directory_iterator(folder);
  return static_cast<std::size_t>(std::distance(begin(found), end(found)));
}

Sample read_process(double now) {
  const auto memory = platform::process_memory();
  return {.show_hours = now / 3600,
          .resident_mb = memory.resident_mb,
          .allocated_mb = memory.allocated_mb,
          .threads = entries("/proc/self/task"),
          .files = entries("/proc/self/fd") - 1};  // less the iterator's own
}

// Thai, Lao and English lines, from 20 to 89 of them: songs of 44 s to over 3 minutes.
fixtures::SongSketch generated_sketch(std::size_t n) {
  static constexpr std::string_view lines[] = {"วันเพ็ญเดือนสิบสอง", "ເພງລາວມ່ວນຫຼາຍ", "Under the moon tonight",
                                               "น้ำนองเต็มตลิ่ง", "ສະບາຍດີປີໃໝ່"};
  fixtures::SongSketch sketch{.id = fmt::format("S{:03}", n), .title = fmt::format("Soak {}", n)};
  sketch.lines.clear();
  for (std::size_t line = 0; line < 20 + n * 37 % 70; ++line) sketch.lines.emplace_back(lines[line % 5]);
  return sketch;
}

class Show {
 public:
  explicit Show(std::vector<std::string> banks)
      : player_({.settings = [](config::Settings& settings) { settings.library.test_songs_added = false; }}),
        banks_(std::move(banks)) {
    for (std::size_t n = 0; n < generated_songs; ++n) player_.write_song(generated_sketch(n));
    player_.scan_songs();
    catalogue_ = player_->library.db().songs();
  }

  Result<Figures> run() {
    if (catalogue_.size() < 2) return fail("the catalogue has {} songs", catalogue_.size());
    const double wall_start = steady_seconds();
    top_up_queue();
    while (started_ < least_songs || app().now < show_seconds) {
      player_.frame();
      if (const auto* current = app().playing.current ? &app().playing.current->song : nullptr;
          current && current->uid != current_uid_) {
        begin_song(std::exchange(current_uid_, current->uid));
      }
      ZOV_TRY(act());
      top_up_queue();
      if (player_.sound_card.non_finite > 0) return fail("a sample is not finite at {:.3f} s", app().now);
      if (player_.sound_card.peak > output_ceiling)
        return fail("a sample of {} passes full scale at {:.3f} s", player_.sound_card.peak, app().now);
    }
    while (is_rack_loading(app().synth) || keep_bank_) {
      player_.frame();
      ZOV_TRY(act());
    }
    ZOV_TRY(take_sample());
    const double wall = steady_seconds() - wall_start;
    const Sample& first = samples_[warm_up_songs];
    const Sample& last = samples_.back();
    return Figures{
        {"songs", started_},
        {"show_hours", app().now / 3600},
        {"wall_seconds", wall},
        {"times_real_time", app().now / wall},
        {"loudest_sample", static_cast<double>(loudest_)},
        {"non_finite_samples", player_.sound_card.non_finite},
        {"resident_mb_after_warm_up", first.resident_mb},
        {"resident_mb_at_end", last.resident_mb},
        {"allocated_mb_after_warm_up", first.allocated_mb},
        {"allocated_mb_at_end", last.allocated_mb},
        {"threads_after_warm_up", first.threads},
        {"threads_at_end", last.threads},
        {"open_files_after_warm_up", first.files},
        {"open_files_at_end", last.files},
    };
  }

 private:
  App& app() { return player_.app(); }

  // The previous song has ended or been left: plans this one.
  void begin_song(std::string ended) {
    ended_uid_ = std::move(ended);
    sample_due_ = started_ > 0;
    if (started_ % songs_per_bank == 0) swap_due_ = banks_[started_ / songs_per_bank % banks_.size()];
    // Five songs queued, then five in a medley.
    app().settings.medley.on = started_ % 10 >= 5;
    const double left = std::max(show_seconds - app().now, 0.0);
    const double songs_left = static_cast<double>(std::max<std::size_t>(least_songs - started_, 1));
    song_start_ = app().now;
    leave_at_ = song_start_ + std::clamp(left / songs_left, 60.0, 900.0);
    step_ = 0;
    ++started_;
  }

  // Once no bank is loading, so that every sample finds the same threads at work.
  Result<> take_sample() {
    samples_.push_back(read_process(app().now));
    const Sample& s = samples_.back();
    fmt::print(stderr,
               "song {:3} at {:5.2f} h: {:6.1f} MB resident, {:6.1f} MB allocated, {} threads, {} open "
               "files, peak {:.3f} ({})\n",
               samples_.size(), s.show_hours, s.resident_mb, s.allocated_mb, s.threads, s.files,
               player_.sound_card.peak, ended_uid_);
    loudest_ = std::max(loudest_, player_.sound_card.peak);
    player_.sound_card.peak = 0;
    return samples_.size() > warm_up_songs ? check_flat() : Result<>{};
  }

  // The host's hands on the song, at these seconds into it.
  Result<> act() {
    const double into = app().now - song_start_;
    const bool loading = is_rack_loading(app().synth);
    if (keep_bank_ && !loading) {
      for (std::size_t entry = app().synth.rack.entries.size(); entry-- > 0;) {
        if (app().synth.rack.entries[entry].path != *keep_bank_) remove_soundfont(app().synth, entry);
      }
      keep_bank_.reset();
    }
    if (sample_due_ && !loading && !keep_bank_) {
      sample_due_ = false;
      ZOV_TRY(take_sample());
    }
    if (swap_due_ && !sample_due_) swap_bank(*std::exchange(swap_due_, std::nullopt));
    if (app().settings.medley.on || !is_song_running(app())) return {};
    if (app().now >= leave_at_) {
      leave_at_ = std::numeric_limits<double>::infinity();
      play_next(app());
      return {};
    }
    // A queued song is sung again from further back until its time is up.
    if (song_length(app().synth) - song_position(app().synth) < 5 && app().now + 10 < leave_at_) {
      seek_bars(app(), -16);
    }
    static constexpr double steps[] = {10, 20, 35, 50, 65, 80, 95};
    if (step_ >= std::size(steps) || into < steps[step_]) return {};
    const auto n = static_cast<int>(started_);
    switch (step_++) {
      case 0: set_key(app().synth, n % 7 - 3); break;
      case 1: set_speed(app().synth, 0.8 + 0.1 * (n % 5)); break;
      case 2: seek_bars(app(), 4); break;
      case 3: app().settings.ui.language = static_cast<config::Lang>(n % 3); break;
      case 4: seek_bars(app(), -6); break;
      case 5: set_key(app().synth, 0); break;
      case 6: set_speed(app().synth, 1); break;
    }
    return {};
  }

  void swap_bank(const std::string& path) {
    if (const auto added = load_soundfonts(app().synth, path); !added) {
      fmt::print(stderr, "{}: {}\n", path, added.error().message);
      return;
    }
    keep_bank_ = path;
  }

  // Two songs wait, each different from the one before it.
  void top_up_queue() {
    while (app().queue.songs.size() < 2) {
      queue_song(app(), catalogue_[next_song_++ % catalogue_.size()]);
    }
  }

  // Every figure after the warm-up within its bound of the warm-up's highest.
  Result<> check_flat() const {
    const auto warm = std::span(samples_).first(warm_up_songs);
    const auto highest = [&](auto member) { return std::ranges::max(warm, {}, member).*member; };
    const Sample& now = samples_.back();
    if (now.allocated_mb > highest(&Sample::allocated_mb) + allocated_bound_mb)
      return fail("allocated memory grew to {:.1f} MB at {:.2f} h, from {:.1f} MB in the warm-up",
                  now.allocated_mb, now.show_hours, highest(&Sample::allocated_mb));
    if (now.resident_mb > highest(&Sample::resident_mb) + resident_bound_mb)
      return fail("memory grew to {:.1f} MB at {:.2f} h, from {:.1f} MB in the warm-up", now.resident_mb,
                  now.show_hours, highest(&Sample::resident_mb));
    if (now.threads > highest(&Sample::threads) + thread_bound)
      return fail("threads grew to {} at {:.2f} h, from {} in the warm-up", now.threads, now.show_hours,
                  highest(&Sample::threads));
    if (now.files > highest(&Sample::files) + file_bound)
      return fail("open files grew to {} at {:.2f} h, from {} in the warm-up", now.files, now.show_hours,
                  highest(&Sample::files));
    return {};
  }

  TestApp player_;
  std::vector<std::string> banks_;
  std::vector<songdb::Song> catalogue_;
  std::vector<Sample> samples_;
  std::size_t started_ = 0;
  std::size_t next_song_ = 0;
  std::string current_uid_;
  std::string ended_uid_;
  double song_start_ = 0;
  double leave_at_ = 0;
  std::size_t step_ = 0;
  std::optional<std::string> keep_bank_;  // the others leave the rack once it has loaded
  std::optional<std::string> swap_due_;
  bool sample_due_ = false;
  float loudest_ = 0;
};

Result<Figures> soak(Arguments arguments) {
  platform::return_large_blocks();  // as the player does when it starts
  const std::string& sf2 = arguments[0];
  const std::string& sf3 = arguments[1];
  const Bytes sound_font = ZOV_TRY(read_file(sf2));
  const auto packed = std::filesystem::temp_directory_path() / fmt::format("soak-{}.zovsf", getpid());
  ZOV_TRY(write_file(packed.string(), sfpack::write(sound_font, {.name = "Soak", .author = "Soak"})));
  Show show({sf2, sf3, packed.string()});
  auto figures = show.run();
  std::filesystem::remove(packed);
  return figures;
}

const Verb verb("soak", "SF2 SF3", soak);

}  // namespace
}  // namespace zov::bench
