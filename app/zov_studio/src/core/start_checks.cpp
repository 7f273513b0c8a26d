/*
 * Turns the window's choices into a BatchJob, or into a refusal with a title and a reason.
 * prepare_run cleans both paths, requires the source to be a folder, fills in an empty destination
 * and only then tests whether the destination lies inside the source, so the default is tested
 * too.
 */
#include "core/start_checks.h"

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_toolshell/batch.h"

namespace zov::studio {

// For example /music/NCN/ gives /music/NCN_ZOV. The trimming stops at one character, so the root
// "/" stays whole.
std::optional<std::string> default_dest_folder(std::string_view source) {
  // A folder pasted with a separator at its end is still named.
  while (source.size() > 1 && path::is_separator(source.back())) source.remove_suffix(1);
  const auto name = path::file_name(source);
  // "." and ".." are places rather than names, and a suffix on them would make a folder called
  // "._ZOV".
  if (name.empty() || name == "." || name == ".." || name.ends_with(':')) return std::nullopt;  // a drive
  return path::join(path::parent(source), fmt::format("{}_ZOV", name));
}

bool is_inside(std::string_view dest, std::string_view source) {
  // By Windows's rule on every system: Linux too mounts disks on which names in any letter case are one.
  return path::relative_to(resolved_path(dest), resolved_path(source), path::Rule::windows).has_value();
}

Result<BatchJob, toolshell::Refusal> prepare_run(const RunChoices& choices) {
  const auto source = toolshell::clean_path(choices.source);
  if (!is_folder(source)) {
    return fail_with(toolshell::Refusal{"ไม่พบโฟลเดอร์ต้นฉบับ", fmt::format("ไม่พบโฟลเดอร์: {}", source)});
  }
  auto dest = toolshell::clean_path(choices.dest);
  if (dest.empty()) {
    const auto beside = default_dest_folder(source);
    if (!beside) {
      return fail_with(toolshell::Refusal{"กรุณาเลือกโฟลเดอร์ปลายทาง",
                                          "โฟลเดอร์ต้นฉบับไม่มีชื่อ (เช่น รากของไดรฟ์) กรุณาเลือกโฟลเดอร์ปลายทางเอง"});
    }
    dest = *beside;
  }
  if (is_inside(dest, source)) {
    return fail_with(toolshell::Refusal{"โฟลเดอร์ปลายทางต้องอยู่นอกโฟลเดอร์ต้นฉบับ",
                                        fmt::format("ปลายทางอยู่ในโฟลเดอร์ต้นฉบับ: {}", dest)});
  }
  // With all three off the options must be absent, not merely false: look_at_existing skips an
  // existing output without opening it only when there are none.
  const bool any_analysis = choices.with_chords || choices.with_sections || choices.with_mix;
  return BatchJob{
      .source = source,
      .dest = dest,
      .skip_existing = choices.skip_existing,
      .mirror_dirs = choices.mirror_dirs,
      .verify = choices.verify,
      .analyses = any_analysis ? std::optional<AnalysisOptions>(AnalysisOptions{
                                     choices.with_chords, choices.with_sections, choices.with_mix})
                               : std::nullopt,
  };
}

}  // namespace zov::studio
