/*
 * Runs a converter on its own thread and carries its messages into the report that the window
 * draws. start gives the run a link whose send feeds a channel, and poll drains that channel once
 * a frame. A Done, or a channel that closes without one, leads to finish, which ends the job and
 * writes the summary. The thread is never handed the report itself, only the link.
 */
#include "zov_toolshell/batch.h"

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/overloaded.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"

namespace zov::toolshell {
namespace {

// The row must be of a counted kind: information has index 4 in an array of four, and `at` throws
// for it.
void count_item(Report& report, ReportRow row) {
  ++report.counts.at(static_cast<std::size_t>(row.kind));
  ++report.done;
  if (!row.text.empty()) report.rows.push_back(std::move(row));
}

}  // namespace

void Batch::start(const Host& host, std::function<void(const RunLink&)> run) {
  auto channel = make_channel<BatchEvent>(unbounded);
  std::stop_source stop;
  // The only sender moves into the link and with it into the thread's function, so the channel
  // closes when that function is gone. take_events relies on this to notice a run that ended
  // without a Done.
  RunLink link{
      .send = [sender = std::move(channel.sender)](BatchEvent event) { sender.send(std::move(event)); },
      .stop = stop.get_token(),
      .repaint = host.repaint};
  auto thread = start_thread("batch", [run = std::move(run), link = std::move(link)] {
    run(link);
    link.repaint();
  });
  // job_ stays empty here, so the batch remains idle and can be started again.
  if (!thread) return report.report_error("ผิดพลาด", thread.error().message);

  report.status = "กำลังแปลง…";
  // The thread is the handle's last member and so is destroyed first: its join ends before the
  // receiver goes.
  job_ = {std::move(channel.receiver), steady_seconds(), std::move(stop), std::move(*thread)};
}

void Batch::stop() {
  if (!job_) return;
  // This only asks. job_ stays set, and is_running true, until poll has seen the end of the run.
  job_->stop.request_stop();
  report.status = "กำลังหยุด…";
}

void Batch::poll() {
  std::optional<Done> done;
  if (job_) done = take_events();
  // Every frame, a run or none: a report that a run's last frame left above the cap comes down in the next.
  if (options_.caps_report) report.trim_report();
  if (done) finish(*done);
}

std::optional<Done> Batch::take_events() {
  std::optional<Done> done;
  const Overloaded apply{
      [&](Total total) { report.total = total.count; },
      [&](Activity activity) { report.current = std::move(activity.text); },
      [&](ItemDone item) { count_item(report, std::move(item.row)); },
      [&](ReportRow row) { report.rows.push_back(std::move(row)); },
      [&](Done end) { done = end; },
  };
  // Declared outside the loop because its last error is needed below: empty means that the run
  // goes on, closed that no sender is left.
  auto event = job_->events.try_recv();
  for (; event; event = job_->events.try_recv()) std::visit(apply, std::move(*event));

  // A run that died on its way must neither hold the window forever nor pass for finished.
  if (!done && event.error() == RecvError::closed) return Done{.stopped = true};
  return done;
}

void Batch::finish(Done done) {
  // Taken before the reset, which destroys the start time and also joins the thread.
  const double seconds = steady_seconds() - job_->started;
  job_.reset();
  report.current.clear();
  report.status = done.stopped ? "หยุดแล้ว" : "เสร็จแล้ว";

  auto summary = fmt::format("{}: สำเร็จ {} · ข้าม {} · ไฟล์ไม่ครบ {} · ผิดพลาด {}", report.status,
                             report.count(RowKind::success), report.count(RowKind::skipped),
                             report.count(RowKind::incomplete), report.count(RowKind::error));
  if (options_.tells_duration) summary += fmt::format(" · ใช้เวลา {:.0f} วินาที", seconds);
  report.push_row(RowKind::information, std::move(summary));
}

std::string clean_path(std::string_view typed) {
  typed = trim(typed);
  while (typed.starts_with('"')) typed.remove_prefix(1);
  while (typed.ends_with('"')) typed.remove_suffix(1);
  return std::string(typed);
}

std::string mirrored_path(std::string_view source, std::string_view root, std::string_view dest,
                          std::string_view name) {
  // For example, /in/a/x.src with root /in, dest /out and name x.dst gives /out/a/x.dst. A source
  // that has no path relative to the root goes directly into dest.
  return path::join(dest, path::relative_to(path::parent(source), root).value_or(""), name);
}

Result<> write_result(std::string_view target, ByteSpan contents) {
  ZOV_TRY(create_folders(path::parent(target)));
  return replace_file(target, contents);
}

}  // namespace zov::toolshell
