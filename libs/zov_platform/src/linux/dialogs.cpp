#include "zov_platform/dialogs.h"

#include "linux/dialog_owner.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"

namespace zov::platform {
namespace {

// "*.[sS][fF]2": songs and banks that came from Windows are named in any case.
std::string pattern_for(std::string_view extension) {
  std::string pattern = "*.";
  for (const char c : extension) pattern += fmt::format("[{}{}]", ascii_lower(c), ascii_upper(c));
  return pattern;
}

std::vector<std::string> zenity_arguments(const DialogRequest& request) {
  using Pick = DialogRequest::Pick;
  std::vector<std::string> arguments{"--file-selection", "--separator=\n", "--title=" + request.title};
  if (request.pick == Pick::files) arguments.emplace_back("--multiple");
  if (request.pick == Pick::folder) arguments.emplace_back("--directory");
  if (request.pick == Pick::file_to_save)
    arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});

  const auto start = path::join(request.folder.empty() ? "" : request.folder + "/", request.file_name);
  if (!start.empty()) arguments.push_back("--filename=" + start);
  for (const auto& filter : request.filters) {
    auto& argument = arguments.emplace_back("--file-filter=" + filter.name + " |");
    for (const auto& extension : filter.extensions) argument += " " + pattern_for(extension);
  }
  return arguments;
}

}  // namespace

std::vector<std::string> native_dialog(const DialogRequest& request) {
  const auto zenity = find_on_path("zenity");
  if (!zenity) return {};
  auto arguments = zenity_arguments(request);
  const DialogOwner owner(request.parent);
  if (!owner.class_argument().empty()) arguments.push_back(owner.class_argument());
  const auto answer = run_to_end({*zenity, std::move(arguments)});
  if (!answer || answer->exit_code != 0) return {};
  const auto lines = split_lines(answer->output);
  return {lines.begin(), lines.end()};
}

// The dialog is a program of its own that the window manager keeps over the window, and gives the keyboard
// back to the window when it ends.
void after_dialog(std::uintptr_t) {}

}  // namespace zov::platform
