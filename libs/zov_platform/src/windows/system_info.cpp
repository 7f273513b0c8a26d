/*
 * Answers questions about the machine and the running process straight from Windows calls. Each
 * function stands alone and keeps nothing between calls. The version, the installation id and the
 * adapter name become a placeholder or an empty string when the system does not give them.
 */
#include "zov_platform/system_info.h"

#include <dxgi1_6.h>
#include <fmt/core.h>

#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

std::string windows_name(const OSVERSIONINFOW& version) {
  constexpr DWORD first_build_of_11 = 22000;
  // Indexed by the minor version less one: 6.1 gives "7" and 6.3 gives "8.1", while 6.0 is written
  // as plain numbers.
  constexpr const char* names_of_6[] = {"7", "8", "8.1"};
  const DWORD major = version.dwMajorVersion;
  const DWORD minor = version.dwMinorVersion;
  // Windows 11 still reports major version 10, so only the build number tells the two apart.
  if (major == 10) return version.dwBuildNumber >= first_build_of_11 ? "11" : "10";
  if (major == 6 && minor >= 1 && minor <= 3) return names_of_6[minor - 1];
  return fmt::format("{}.{}", major, minor);
}

}  // namespace

System this_system() {
  return System::windows;
}

// GetVersionEx would tell only what the program's manifest admits to knowing.
std::string system_version() {
  auto* const get_version = win32::find_function<LONG WINAPI(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
  // The call reads the size to know which structure it was handed, so it is set beforehand.
  OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
  if (!get_version || get_version(&version) != 0) return "Windows (?)";
  return fmt::format("Windows {} ({})", windows_name(version), version.dwBuildNumber);
}

Memory physical_memory() {
  MEMORYSTATUSEX status{.dwLength = sizeof status};
  GlobalMemoryStatusEx(&status);
  return {.total = status.ullTotalPhys, .available = status.ullAvailPhys};
}

std::uint64_t process_id() {
  return GetCurrentProcessId();
}

std::uint64_t seconds_since_system_start() {
  return GetTickCount64() / 1000;
}

std::string installation_id() {
  wchar_t value[128] = {};
  // Counted in bytes, not characters.
  DWORD size = sizeof value;
  // Naming the 64-bit registry view lets a 32-bit build read the same value.
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                   RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value, &size) != ERROR_SUCCESS) {
    return {};
  }
  return win32::narrow(value);
}

std::string direct3d_adapter_name() {
  IDXGIFactory6* factory = nullptr;
  if (FAILED(CreateDXGIFactory1(IID_PPV_ARGS(&factory)))) return {};
  // Zeroed, so the name stays empty when no adapter is found.
  DXGI_ADAPTER_DESC description{};
  IDXGIAdapter* adapter = nullptr;
  if (SUCCEEDED(factory->EnumAdapterByGpuPreference(0, DXGI_GPU_PREFERENCE_HIGH_PERFORMANCE,
                                                    IID_PPV_ARGS(&adapter)))) {
    adapter->GetDesc(&description);
    adapter->Release();
  }
  factory->Release();
  return win32::narrow(description.Description);
}

}  // namespace zov::platform
