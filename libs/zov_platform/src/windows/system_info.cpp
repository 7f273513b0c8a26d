#include "zov_platform/system_info.h"

#include <fmt/core.h>

#include "zov_platform/win32.h"

namespace zov::platform {

System this_system() {
  return System::windows;
}

// GetVersionEx would tell only what the program's manifest admits to knowing.
std::string system_version() {
  constexpr DWORD first_build_of_11 = 22000;
  auto* const get_version = win32::find_function<LONG WINAPI(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
  OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
  if (!get_version || get_version(&version) != 0) return "Windows (?)";
  return fmt::format("Windows {} (build {})",
                     version.dwBuildNumber >= first_build_of_11 ? 11 : version.dwMajorVersion,
                     version.dwBuildNumber);
}

Memory physical_memory() {
  MEMORYSTATUSEX status{.dwLength = sizeof status};
  GlobalMemoryStatusEx(&status);
  return {.total = status.ullTotalPhys, .available = status.ullAvailPhys};
}

}  // namespace zov::platform
