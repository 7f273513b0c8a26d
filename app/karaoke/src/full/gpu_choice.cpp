// Thai in this file is data: reports for the maker, written before a language is known.
#include "full/gpu_choice.h"

#include <algorithm>

#include "report/picture_watch.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"
#include "zov_platform/system_info.h"

namespace zov::player {
namespace {

constexpr std::string_view mode_file = "gpu_mode.txt";
constexpr std::string_view marker_file = "gpu_starting";
constexpr std::string_view log_file = "gpu.log";
// A driver that dies on the screen's first few frames has not yet proved itself.
constexpr int frames_that_prove_it = 4;

constexpr std::string_view mode_names[] = {"DirectX 12", "Vulkan", "OpenGL"};

std::optional<GpuMode> mode_named(std::string_view name) {
  const auto* found = std::ranges::find(mode_names, name);
  if (found == std::end(mode_names)) return std::nullopt;
  return static_cast<GpuMode>(found - std::begin(mode_names));
}

}  // namespace

std::string_view name_of(GpuMode mode) {
  return mode_names[static_cast<int>(mode)];
}

std::vector<GpuMode> built_gpu_modes() {
  if (platform::this_system() == platform::System::windows)
    return {GpuMode::direct3d12, GpuMode::vulkan, GpuMode::opengl};
  return {GpuMode::vulkan, GpuMode::opengl};
}

GpuChoice::GpuChoice(const Host& host, std::vector<GpuMode> built, std::optional<std::string> forced,
                     std::optional<std::string> failed)
    : host_(host),
      built_(std::move(built)),
      forced_(std::move(forced)),
      failed_(failed ? mode_named(*failed) : std::nullopt) {}

GpuMode GpuChoice::choose_backend() {
  mode_ = *std::ranges::lower_bound(built_, std::min(stored_mode(), built_.back()));
  const auto marker = host_.folders.data_file(marker_file);
  if (marker && exists(*marker)) after_crash(read_text_file(*marker).value_or(""));
  write(marker_file, name_of(drawn_with()));
  if (failed_ == drawn_with()) failed_.reset();
  return mode_;
}

// The variable is only read: set here, it would reach the process started after a failure and force the mode
// that had just failed.
GpuMode GpuChoice::drawn_with() const {
  if (mode_ == GpuMode::opengl || !forced_) return mode_;
  const auto wanted = *forced_ == "dx12"     ? GpuMode::direct3d12
                      : *forced_ == "vulkan" ? GpuMode::vulkan
                                             : mode_;
  return std::ranges::find(built_, wanted) != built_.end() ? wanted : mode_;
}

// A run that died in a picture's decoder, while the screen started beside it, did not die of the screen.
void GpuChoice::after_crash(std::string_view started) {
  if (host_.pictures && !host_.pictures->died_reading().empty()) {
    log(fmt::format("the last start with {} ended while it read the picture {}: {} stays the choice", started,
                    host_.pictures->died_reading().front(), name_of(mode_)));
    return;
  }
  move_on_after_crash(started);
}

// The marker names the mode that was started; one forced from outside leaves the stored choice as it is.
void GpuChoice::move_on_after_crash(std::string_view started) {
  if (const auto crashed = mode_named(started); crashed && *crashed != mode_) {
    log(fmt::format("the last start with {} crashed before the window showed: {} stays the choice",
                    name_of(*crashed), name_of(mode_)));
    failed_ = crashed;
    return;
  }
  const auto next = next_mode();
  if (!next) {
    return report(fmt::format(
        "หน้าจอเปิดไม่ขึ้นทุกวิธีแล้ว: ครั้งก่อนโปรแกรมปิดไปเองก่อนเห็นหน้าต่าง แม้ใช้ {} (วิธีสุดท้าย) · ดู gpu.log ในโฟลเดอร์ข้อมูล",
        name_of(mode_)));
  }
  log(fmt::format("the last start with {} crashed before the window showed: trying {}", name_of(mode_),
                  name_of(*next)));
  report(fmt::format("หน้าจอเปิดไม่ขึ้นด้วย {}: โปรแกรมปิดไปเองก่อนเห็นหน้าต่าง · เปลี่ยนไปลอง {} ให้เอง", name_of(mode_),
                     name_of(*next)));
  store_mode(*next);
  failed_ = mode_;
  mode_ = *next;
}

void GpuChoice::window_opened() {
  if (step_ != Step::starting) return;
  step_ = Step::opened;
  remove_marker();
}

void GpuChoice::showing_frame() {
  if (step_ != Step::opened) return;
  step_ = Step::showing;
  if (frames_drawn_ < frames_that_prove_it) write(marker_file, name_of(drawn_with()));
}

void GpuChoice::count_frame() {
  if (frames_drawn_ < frames_that_prove_it && ++frames_drawn_ == frames_that_prove_it) remove_marker();
}

// The mode named is the one that was tried. One forced from outside leaves the stored choice as it is: the
// next start, not forced, draws with that; only the stored mode's own failure moves it on.
bool GpuChoice::fallback_after_failure(std::string_view error) {
  remove_marker();
  if (frames_drawn_ >= frames_that_prove_it) return false;
  const GpuMode tried = drawn_with();
  failed_ = tried;
  if (tried != mode_) {
    log(fmt::format("{} did not open ({}): trying {}", name_of(tried), error, name_of(mode_)));
    report(
        fmt::format("หน้าต่างเปิดไม่ได้ด้วย {}: {} · เปลี่ยนไปลอง {} ให้เอง", name_of(tried), error, name_of(mode_)));
    return true;
  }
  const auto next = next_mode();
  if (!next) {
    log(fmt::format("{} did not open either ({}): no other way left", name_of(tried), error));
    return false;
  }
  log(fmt::format("{} did not open ({}): trying {}", name_of(tried), error, name_of(*next)));
  report(fmt::format("หน้าต่างเปิดไม่ได้ด้วย {}: {} · เปลี่ยนไปลอง {} ให้เอง", name_of(tried), error, name_of(*next)));
  store_mode(*next);
  // A new process that did not find the new mode would fail the same way, and start another, without end.
  return stored_mode() == *next;
}

std::vector<std::pair<std::string_view, std::optional<std::string>>> GpuChoice::restart_environment() const {
  return {{forcing_variable, std::nullopt},
          {failed_variable, failed_ ? std::optional(std::string(name_of(*failed_))) : std::nullopt}};
}

std::optional<GpuMode> GpuChoice::next_mode() const {
  const auto next = std::ranges::upper_bound(built_, mode_);
  return next == built_.end() ? std::nullopt : std::optional(*next);
}

GpuMode GpuChoice::stored_mode() const {
  const auto file = host_.folders.data_file(mode_file);
  const auto text = file ? read_text_file(*file).value_or("") : "";
  const auto number = parse_number<std::uint64_t>(trim(text)).value_or(0);
  return static_cast<GpuMode>(std::min(number, static_cast<std::uint64_t>(GpuMode::opengl)));
}

void GpuChoice::store_mode(GpuMode mode) const {
  // Replaced whole: a file cut short on a full disk would send the next start back to the first mode.
  const auto file = host_.folders.data_file(mode_file);
  if (file && create_folders(*host_.folders.data)) {
    replace_file(*file, bytes_of(std::to_string(static_cast<int>(mode))));
  }
}

void GpuChoice::log(std::string_view message) const {
  write(log_file, fmt::format("{}  {}\n", format_local_time("%Y-%m-%d %H:%M:%S"), message), true);
}

void GpuChoice::report(std::string_view text) const {
  if (host_.write_report) host_.write_report("startup", text);
}

void GpuChoice::write(std::string_view name, std::string_view text, bool append) const {
  const auto file = host_.folders.data_file(name);
  if (!file || !create_folders(*host_.folders.data)) return;
  (append ? append_to_file : write_file)(*file, bytes_of(text));
}

void GpuChoice::remove_marker() const {
  if (const auto marker = host_.folders.data_file(marker_file)) remove_file(*marker);
}

}  // namespace zov::player
