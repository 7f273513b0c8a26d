// Thai in this file is data: reports stay in the maker's language.
#include "report/reports.h"

#include <algorithm>

#include "app/product.h"
#include "report/crash_marker.h"
#include "report/siphash.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_base/utf8.h"
#include "zov_json/json.h"
#include "zov_platform/folders.h"
#include "zov_platform/system_info.h"

namespace zov::report {
namespace {

// Just the presence of this file counts. The constructor looks for it once, and `keep_up` in
// upload.cpp creates and removes it under the same name spelled out there, so the two must change
// together.
constexpr std::string_view off_marker = "report_off";
constexpr double gibibyte = 1024.0 * 1024.0 * 1024.0;

// A value that is not valid UTF-8 counts as unset, so a broken USERNAME still lets USER be tried.
std::optional<std::string> valid_variable(std::string_view name) {
  auto value = platform::environment_variable(name);
  if (value && !utf8::is_valid(*value)) value.reset();
  return value;
}

std::string system_name() {
  return platform::this_system() == platform::System::windows ? "windows" : "linux";
}

// Null until `reports_dir` stores it. The release store there pairs with the acquire load in
// `reports()`, so a thread that sees the pointer also sees a fully built object.
std::atomic<Reports*> the_reports = nullptr;

}  // namespace

Names Names::of_this_user() {
  const auto lossy = [](std::optional<std::string> value) {
    if (value) value = utf8::lossy(*value);
    return value;
  };
  auto user = valid_variable("USERNAME");
  if (!user) user = valid_variable("USER");
  return {.profile = lossy(platform::environment_variable("USERPROFILE")),
          .home = lossy(platform::environment_variable("HOME")),
          .user = std::move(user)};
}

std::string without_names(std::string_view message, const Names& names) {
  std::string text(message);
  for (const auto& folder : {names.profile, names.home}) {
    // A folder as short as "/" or "C:\" would match in nearly any path and make the message
    // unreadable.
    if (!folder || folder->size() < 4) continue;
    text = replace_all(text, *folder, "~");
    // The same folder may also stand in a message with forward slashes, as in C:/Users/singer.
    text = replace_all(text, replace_all(*folder, "\\", "/"), "~");
  }
  // A name of one or two bytes would also be found inside ordinary words.
  if (names.user && names.user->size() >= 3) text = replace_all(text, *names.user, "user");
  return text;
}

// The byte 0xff cannot occur in UTF-8, so it marks where each part ends: kind "ab" with message
// "c" feeds other bytes than kind "a" with message "bc".
std::uint64_t report_hash(std::string_view kind, std::string_view message) {
  constexpr std::uint8_t end[] = {0xff};
  SipHash13 hasher;
  hasher.add(bytes_of(kind));
  hasher.add(end);
  hasher.add(bytes_of(message));
  hasher.add(end);
  return hasher.finish();
}

// Leaves `edition` and `adapter` empty; `Reports::summary` fills in what it knows of them.
Computer Computer::this_one() {
  const auto memory = platform::physical_memory();
  return {.system = platform::system_version(),
          .memory_total = memory.total,
          .memory_free = memory.available,
          .processors = processor_count()};
}

// Unknown values, zero or empty, are left out instead of being printed. 8 GiB in all with 3 GiB
// free reads "RAM 8.0 GB (ว่าง 3.0 GB)".
std::string summary_of(const Computer& computer) {
  std::vector<std::string> parts{fmt::format("{} {}", computer.edition, player::program_version)};
  if (!computer.system.empty()) parts.push_back(computer.system);
  parts.emplace_back("x86_64");
  if (computer.memory_total > 0) {
    parts.push_back(fmt::format("RAM {:.1f} GB (ว่าง {:.1f} GB)", computer.memory_total / gibibyte,
                                computer.memory_free / gibibyte));
  }
  if (computer.processors > 0) parts.push_back(fmt::format("CPU {} แกน", computer.processors));
  if (!computer.adapter.empty()) parts.push_back(fmt::format("จอ {}", computer.adapter));
  return fmt::format("[เครื่อง: {}]", join(parts, " · "));
}

ReportFile report_file(std::string_view kind, std::string_view message, std::uint64_t hash,
                       std::int64_t unix_time, std::uint64_t uptime_seconds) {
  // Members are written by hand in the byte order of their keys, which the header promises, so a
  // new one belongs in its sorted place.
  json::Writer out;
  out.begin_object();
  out.member("app", std::string("ZOV_KARAOKE"));
  out.member("arch", std::string("x86_64"));
  out.member("kind", std::string(kind));
  out.member("message", std::string(message));
  out.member("os", system_name());
  out.member("time", format_local_time("%Y-%m-%dT%H:%M:%S%z", unix_time));
  out.member("uptime_s", uptime_seconds);
  out.member("version", std::string(player::program_version));
  out.end_object();
  // The time comes first so that sorting by name sorts by age, which the upload relies on. The low
  // 32 bits of the hash keep two different reports of one second apart: 0x123456789abcdef0 gives
  // "9abcdef0".
  return {.name = fmt::format("{}-{:08x}.json", format_local_time("%Y%m%d-%H%M%S", unix_time),
                              static_cast<std::uint32_t>(hash)),
          .json = out.take()};
}

// The initializers read `data_folder_`, not the parameter, which has been moved from by then. This
// needs `data_folder_` to stay declared before `folder_` and `on_` in the class.
Reports::Reports(std::string data_folder, Names names, std::string edition)
    : data_folder_(std::move(data_folder)),
      folder_(path::join(data_folder_, "reports")),
      names_(std::move(names)),
      edition_(std::move(edition)),
      started_(steady_seconds()),
      on_(!exists(path::join(data_folder_, off_marker))) {}

std::uint64_t Reports::uptime() const {
  // Clamped at zero because converting a negative double to an unsigned integer is undefined. The
  // fraction is dropped: 12.9 gives 12.
  return static_cast<std::uint64_t>(std::max(0.0, steady_seconds() - started_));
}

// The string is written before the flag is released and does not change afterwards, so readers
// that check `has_adapter` first need no lock.
void Reports::set_adapter(std::string_view name) {
  std::call_once(adapter_once_, [&] {
    adapter_ = std::string(name);
    adapter_set_.store(true, std::memory_order_release);
  });
}

std::string Reports::summary() const {
  auto computer = Computer::this_one();
  computer.edition = edition_;
  if (has_adapter()) computer.adapter = adapter_;
  return summary_of(computer);
}

// Records the hash as it answers, under one lock, so two threads with the same failure cannot both
// pass. A report dropped later, for a full folder say, has still used one of the run's places and
// is not tried again.
bool Reports::first_time(std::uint64_t hash) {
  const std::lock_guard lock(seen_mutex_);
  if (std::ranges::find(seen_, hash) != seen_.end() || seen_.size() >= most_reports_per_run) return false;
  seen_.push_back(hash);
  return true;
}

void Reports::write(std::string_view kind, std::string_view message) {
  // Done before any early return: a panic that is a duplicate, or that finds the folder full, is
  // still no silent death for the next start to tell of.
  if (kind == "panic") remove_file(path::join(data_folder_, marker_name));
  if (!on()) return;
  // Names are replaced before the cut, or a name split at the limit would no longer match and half
  // of it would stay.
  const auto cleaned = without_names(message, names_);
  const auto cut = utf8::prefix(cleaned, longest_message);
  // The hash leaves out the summary, whose free memory changes from moment to moment and would
  // make each repeat look new.
  const auto hash = report_hash(kind, cut);
  if (!first_time(hash)) return;

  create_folders(folder_);
  // With twenty entries waiting, the new report is dropped and the old ones stay. A folder that
  // cannot be listed does not stop the write.
  if (const auto entries = list_folder(folder_); entries && entries->size() >= most_waiting_reports) return;
  // The summary is added after the cut, so a long message cannot push it out.
  const auto file =
      report_file(kind, fmt::format("{}\n\n{}", cut, summary()), hash, unix_seconds(), uptime());
  // Through a temporary file, which the upload leaves alone, so that a full disk leaves no empty report.
  replace_file(path::join(folder_, file.name), bytes_of(file.json));
}

Reports* reports() {
  return the_reports.load(std::memory_order_acquire);
}

void reports_dir(const std::string& data_folder, std::string_view edition) {
  static std::once_flag once;
  // Never freed: a panic on any thread may still write, up to the last moment.
  std::call_once(once, [&] {
    the_reports.store(new Reports(data_folder, Names::of_this_user(), std::string(edition)),
                      std::memory_order_release);
  });
}

void write(std::string_view kind, std::string_view message) {
  if (auto* const box = reports()) box->write(kind, message);
}

// Works before `reports_dir` too, then without edition or adapter.
std::string system_summary() {
  if (const auto* const box = reports()) return box->summary();
  return summary_of(Computer::this_one());
}

}  // namespace zov::report
