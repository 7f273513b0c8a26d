// The folder of error reports that wait to be sent to the maker: one small JSON file for each failure
// worth telling, cleaned of the user's names. Nothing here is shown to the user, and nothing here reports
// its own failures.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::report {

inline constexpr std::size_t most_reports_per_run = 8;
inline constexpr std::size_t most_waiting_reports = 20;
inline constexpr std::size_t longest_message = 1650;  // characters

// Where the user's own names may stand in a message.
struct Names {
  std::optional<std::string> profile;  // USERPROFILE
  std::optional<std::string> home;     // HOME
  std::optional<std::string> user;     // USERNAME, else USER
  static Names of_this_user();
};
std::string without_names(std::string_view message, const Names& names);

// What a report is known by in this run: SipHash-1-3 over the kind and the cleaned message.
std::uint64_t report_hash(std::string_view kind, std::string_view message);

struct Computer {
  std::string edition;             // "ตัวเต็ม"
  std::string system;              // "Windows 11 (22631)"
  std::uint64_t memory_total = 0;  // bytes; 0 when unknown
  std::uint64_t memory_free = 0;
  std::size_t processors = 0;  // 0 when unknown
  std::string adapter;         // the graphics adapter, when known
  static Computer this_one();
};
// "[เครื่อง: ตัวเต็ม 7.0.0 · … · จอ …]"
std::string summary_of(const Computer& computer);

// One stored report: its file name and its compact JSON, keys in byte order.
struct ReportFile {
  std::string name;
  std::string json;
};
ReportFile report_file(std::string_view kind, std::string_view message, std::uint64_t hash,
                       std::int64_t unix_time, std::uint64_t uptime_seconds);

// The reports of one data folder. The program has one of these (`reports_dir`); a test makes its own.
class Reports {
 public:
  // `edition` names the player in every report.
  Reports(std::string data_folder, Names names, std::string edition);

  void write(std::string_view kind, std::string_view message);

  const std::string& data_folder() const { return data_folder_; }
  const std::string& folder() const { return folder_; }
  bool on() const { return on_.load(); }
  void set_on(bool on) { on_.store(on); }
  // Whole seconds since this was made.
  std::uint64_t uptime() const;
  double started() const { return started_; }

  // The first name given stays.
  void set_adapter(std::string_view name);
  bool has_adapter() const { return adapter_set_.load(std::memory_order_acquire); }
  std::string summary() const;

 private:
  bool first_time(std::uint64_t hash);

  const std::string data_folder_;
  const std::string folder_;
  const Names names_;
  const std::string edition_;
  const double started_;
  std::atomic<bool> on_ = true;
  std::mutex seen_mutex_;
  std::vector<std::uint64_t> seen_;
  std::once_flag adapter_once_;
  std::string adapter_;
  std::atomic<bool> adapter_set_ = false;
};

// The program's reports, once `reports_dir` has made them; null before.
Reports* reports();

// Sets the program's reports up, once: in `data_folder`/reports, off while `report_off` lies there.
void reports_dir(const std::string& data_folder, std::string_view edition);
// From any thread, a failing one too. A "panic" also removes the crash marker, reports on or off.
void write(std::string_view kind, std::string_view message);
std::string system_summary();

}  // namespace zov::report
