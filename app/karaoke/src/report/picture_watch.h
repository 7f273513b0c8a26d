// reading.txt in the data folder: the pictures that the program is reading at this moment, one a line. A
// run that dies inside a picture's decoder leaves the file behind, so that the next start knows which file
// killed it: it reads that one no more, and does not take the crash for the screen's.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::report {

inline constexpr std::string_view reading_marker_name = "reading.txt";

class PictureWatch : public std::enable_shared_from_this<PictureWatch> {
 public:
  // Takes over what the run before left in `data_folder`; without a folder nothing is kept.
  static std::shared_ptr<PictureWatch> open(std::optional<std::string> data_folder);

  // The pictures that the run before was reading when it ended without closing, in the order it began them.
  const std::vector<std::string>& died_reading() const { return died_reading_; }
  bool died_reading(std::string_view path) const;

  // Listed while it lives. Any thread; the guard keeps the watch.
  class Reading {
   public:
    Reading(Reading&&) noexcept = default;
    Reading& operator=(Reading&&) noexcept = default;
    ~Reading();

   private:
    friend class PictureWatch;
    Reading(std::shared_ptr<PictureWatch> watch, std::string path);
    std::shared_ptr<PictureWatch> watch_;
    std::string path_;
  };
  [[nodiscard]] Reading reading(std::string path);

  // The program ends as it should: what a worker is still reading did not kill it.
  void close();

 private:
  explicit PictureWatch(std::optional<std::string> file);
  void finished(const std::string& path);
  void write() const;  // with the lock held

  std::optional<std::string> file_;
  std::vector<std::string> died_reading_;
  std::mutex lock_;
  std::vector<std::string> now_reading_;  // one entry a read, so that two reads of one file are two
  bool closed_ = false;
};

}  // namespace zov::report
