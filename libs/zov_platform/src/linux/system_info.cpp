#include "zov_platform/system_info.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::platform {

System this_system() {
  return System::gnu_linux;
}

std::string system_version() {
  constexpr std::string_view key = "PRETTY_NAME=";
  const auto release = read_text_file("/etc/os-release").value_or("");
  for (const auto line : split_lines(release)) {
    if (line.starts_with(key)) return replace_all(line.substr(key.size()), "\"", "");
  }
  return "Linux";
}

Memory physical_memory() {
  const auto bytes = [](int pages) -> std::uint64_t {
    return std::max(sysconf(pages), 0L) * sysconf(_SC_PAGESIZE);
  };
  return {.total = bytes(_SC_PHYS_PAGES), .available = bytes(_SC_AVPHYS_PAGES)};
}

std::uint64_t process_id() {
  return static_cast<std::uint64_t>(getpid());
}

std::uint64_t seconds_since_system_start() {
  struct sysinfo facts {};
  if (sysinfo(&facts) != 0) return 0;
  return static_cast<std::uint64_t>(std::max(facts.uptime, 0L));
}

std::string installation_id() {
  return std::string(trim(read_text_file("/etc/machine-id").value_or("")));
}

std::string direct3d_adapter_name() {
  return {};
}

}  // namespace zov::platform
