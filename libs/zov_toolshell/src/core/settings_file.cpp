/*
 * Reads and writes settings through the pointers in each Setting, so that one list serves both
 * directions. Loading changes only the settings whose keys are found in the file. Saving writes
 * the file anew from the list, so lines with other keys are lost. Without a data folder neither
 * does anything.
 */
#include "zov_toolshell/settings_file.h"

#include <algorithm>

#include "zov_base/file.h"
#include "zov_base/overloaded.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_toolshell/batch.h"

namespace zov::toolshell {
namespace {

std::optional<std::string> settings_path(const Host& host) {
  if (!host.data_folder) return std::nullopt;
  return path::join(*host.data_folder, "studio.txt");
}

void read_line(std::string_view line, std::span<const Setting> settings) {
  // Only the first equals sign divides the line: "a=b=c" stores "b=c" under "a".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const auto setting = std::ranges::find(settings, line.substr(0, equals), &Setting::key);
  if (setting == settings.end()) return;

  const auto value = line.substr(equals + 1);
  // A switch is on for exactly "1" and off for any other value.
  std::visit(Overloaded{[&](std::string* text) { *text = value; }, [&](bool* on) { *on = value == "1"; }},
             setting->value);
}

std::string written_value(const Setting& setting, std::string_view line_break) {
  if (const auto* on = std::get_if<bool*>(&setting.value)) return **on ? "1" : "0";
  // One invalid byte would have the whole file refused at the next start.
  const auto text = utf8::lossy(*std::get<std::string*>(setting.value));
  // A value has to stay on one line, because loading splits the file at line ends. CR LF counts as
  // two breaks: with ";" as line_break, "a\r\nb" is written as "a;;b".
  return replace_all(replace_all(text, "\r", line_break), "\n", line_break);
}

}  // namespace

void load_settings(const Host& host, std::span<const Setting> settings) {
  const auto file = settings_path(host);
  if (!file) return;
  const auto text = read_text_file(*file);
  // A file that cannot be read or is not valid UTF-8 leaves every setting as the caller had it.
  if (!text || !utf8::is_valid(*text)) return;
  for (const auto line : split_lines(*text)) read_line(line, settings);
}

void save_settings(const Host& host, std::span<const Setting> settings, std::string_view line_break) {
  const auto file = settings_path(host);
  if (!file) return;
  std::string text;
  for (const auto& setting : settings) {
    text += fmt::format("{}={}\n", setting.key, written_value(setting, line_break));
  }
  write_result(*file, bytes_of(text));
}

}  // namespace zov::toolshell
