/*
 * Turns the window's choices into a job, and the job into banks one file after another.
 * prepare_job cleans and checks the paths and lists the sources; run_job walks that list on the
 * run's thread and sends a row for each file it handles. convert_soundfont checks the source,
 * packs it in memory, reads the image back and only then writes, so a source that fails a check
 * leaves no bank. The set of banks written belongs to run_job and passes through its conversions,
 * which is how two sources with one target are noticed.
 */
#include "core/pack_job.h"

#include <algorithm>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_sfpack/sound_font.h"
#include "zov_synth/instrument/sf2.h"

namespace zov::packer {
namespace {

using toolshell::ReportRow;
using toolshell::RowKind;

// One more than the 12 bytes of a RIFF header with its form type, so a header with nothing after
// it is refused.
constexpr std::size_t least_source = 13;  // bytes
constexpr std::string_view bank_extension = "zovsf";

bool is_sound_font_name(std::string_view file) {
  return path::has_extension(file, "sf2") || path::has_extension(file, "sf3");
}

bool is_riff_bank(ByteSpan bytes) {
  const auto text = [&](std::size_t at) {
    return std::string_view(reinterpret_cast<const char*>(&bytes[at]), 4);
  };
  // The size is tested first, because text(8) reads bytes 8 to 11 and would run past the end of a
  // shorter file.
  return bytes.size() >= least_source && text(0) == "RIFF" && text(8) == "sfbk";
}

// Opens the finished image as a reader would and compares both the texts and the sound data, so a
// text that the format does not give back unchanged is caught before anything is written.
Result<> read_back(const Bytes& image, ByteSpan source, const sfpack::SoundBankInfo& info) {
  auto bank = sfpack::open(image);
  if (!bank) return fail("self check failed: {}", bank.error().message);
  if (bank->info != info || !std::ranges::equal(bank->payload, source)) {
    return fail(
        "self check failed: the written bank does not read back as the SoundFont and texts that went into "
        "it");
  }
  return {};
}

// Goes through one folder and, if asked, those below it. A folder that cannot be listed adds
// nothing and does not stop the rest.
void collect_into(std::string_view folder, bool recurse, std::set<std::string>& entered,
                  std::vector<std::string>& found) {
  // The resolved path is what is remembered, so a link back to a folder above resolves to one
  // already in the set and the recursion ends.
  if (!entered.insert(resolved_path(folder)).second) return;
  auto entries = list_folder(folder);
  if (!entries) return;
  // Files and folders are sorted together, so the contents of a subfolder come at the place of its
  // own name, not after the files.
  std::ranges::sort(*entries,
                    [](const FolderEntry& a, const FolderEntry& b) { return path::less(a.path, b.path); });
  for (const auto& entry : *entries) {
    if (entry.is_folder) {
      if (recurse) collect_into(entry.path, recurse, entered, found);
    } else if (is_sound_font_name(path::file_name(entry.path))) {
      found.push_back(entry.path);
    }
  }
}

}  // namespace

// Without a destination /m/a.sf2 gives /m/a.zovsf. With the root /m and the destination /out,
// /m/p/a.sf2 gives /out/p/a.zovsf.
std::string bank_path(const SfJob& job, std::string_view source) {
  const auto name = fmt::format("{}.{}", utf8::lossy(path::stem(source)), bank_extension);
  if (!job.dest) return path::join(path::parent(source), name);
  return toolshell::mirrored_path(source, job.root, *job.dest, name);
}

ReportRow convert_soundfont(const SfJob& job, std::string_view source, Written& written) {
  const auto source_name = utf8::lossy(path::file_name(source));
  const auto target = bank_path(job, source);
  const auto bank_name = utf8::lossy(path::file_name(target));
  const auto error = [&](std::string_view reason) { return toolshell::error_row(source_name, reason); };

  // Comes before the test for existing banks. The other way round, the second source of one name
  // would find the bank just written and count as skipped, hiding the clash.
  if (written.contains(target)) {
    return error(fmt::format("{} ถูกเขียนจาก SoundFont อีกไฟล์ในรอบนี้แล้ว", bank_name));
  }
  if (job.skip_existing && file_info(target)) return toolshell::skipped_row(source_name);

  auto bytes = read_file(source);
  if (!bytes) return error(bytes.error().message);
  if (!is_riff_bank(*bytes)) {
    return {RowKind::incomplete, fmt::format("ไฟล์ไม่ครบ / ไม่ใช่ SoundFont  {}", source_name)};
  }
  // The bank holds the SoundFont byte for byte, so the player's checks of the source are the checks of the
  // bank: a file whose every preset has lost its zones fails here, for the player's reason. They read the
  // tables and zones alone, before the bank's image doubles what a damaged file costs, and decode nothing.
  if (const auto playable = synth::sf2::check(*bytes); !playable) return error(playable.error().message);
  auto info = job.info;
  // The job's texts are shared by its files, so the name is set on a copy.
  info.name = utf8::lossy(path::stem(source));
  const Bytes image = sfpack::write(*bytes, info);

  const std::size_t source_size = bytes->size();
  const bool compared = source_size <= read_back_limit;
  if (compared) {
    if (const auto checked = read_back(image, *bytes, info); !checked) return error(checked.error().message);
  }
  if (auto saved = toolshell::write_result(target, image); !saved) return error(saved.error().message);
  // Entered only after a successful write, so a source that failed does not keep another from
  // using the name.
  written.insert(target);
  return {RowKind::success, fmt::format("สำเร็จ  {}  →  {}  ({} → {}){}", source_name, bank_name,
                                        toolshell::size_text(source_size), toolshell::size_text(image.size()),
                                        compared ? "" : "  (not compared: file too big)")};
}

// Sends the total first, then an activity and a result for each file, and Done at the end, also
// after a stop.
void run_job(const SfJob& job, const toolshell::RunLink& link) {
  link.send(toolshell::Total{job.files.size()});
  link.repaint();
  Written written;
  bool stopped = false;
  for (const auto& file : job.files) {
    // Looked at between files only, so the bank under way is finished.
    if (link.stop.stop_requested()) {
      stopped = true;
      break;
    }
    link.send(toolshell::Activity{utf8::lossy(path::file_name(file))});
    link.repaint();
    link.send(toolshell::ItemDone{convert_soundfont(job, file, written)});
    link.repaint();
  }
  link.send(toolshell::Done{.stopped = stopped});
}

std::vector<std::string> collect_soundfonts(std::string_view folder, bool recurse) {
  std::set<std::string> entered;
  std::vector<std::string> found;
  collect_into(folder, recurse, entered, found);
  return found;
}

// Gives a job that is ready to run, or a refusal with a short status and a longer text. The
// sources are listed here, so files added to the folder later are not part of the run.
Result<SfJob, toolshell::Refusal> prepare_job(const PackChoices& choices) {
  const auto source = toolshell::clean_path(choices.source);
  SfJob job{.info = {.author = choices.author,
                     .copyright = choices.copyright,
                     .version = choices.version,
                     .note = choices.note},
            .skip_existing = choices.skip_existing};
  if (source.empty() || !exists(source)) {
    return fail_with(toolshell::Refusal{"ไม่พบไฟล์หรือโฟลเดอร์ต้นฉบับ", fmt::format("ไม่พบ: {}", source)});
  }
  if (is_folder(source)) {
    job.files = collect_soundfonts(source, choices.recurse);
    job.root = source;
    if (job.files.empty()) {
      return fail_with(toolshell::Refusal{"ไม่พบไฟล์ .sf2 / .sf3 ในโฟลเดอร์นี้",
                                          fmt::format("ไม่มีไฟล์ .sf2 / .sf3 ใน {}", source)});
    }
  } else if (is_sound_font_name(path::file_name(source))) {
    job.files = {source};
    // With the parent as root a single file has no subfolder to mirror, and its bank lands
    // directly in the destination.
    job.root = std::string(path::parent(source));
  } else {
    return fail_with(
        toolshell::Refusal{"ไฟล์นี้ไม่ใช่ .sf2 / .sf3", fmt::format("ไม่ใช่ไฟล์ SoundFont: {}", source)});
  }
  if (auto dest = toolshell::clean_path(choices.dest); !dest.empty()) job.dest = std::move(dest);
  return job;
}

}  // namespace zov::packer
