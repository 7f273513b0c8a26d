// What kind of computer this is.
#pragma once

#include <cstdint>
#include <string>

namespace zov::platform {

enum class System { windows, gnu_linux };
System this_system();

// "Windows 11 (22631)" or "Debian GNU/Linux 12 (bookworm)".
std::string system_version();

struct Memory {
  std::uint64_t total = 0;  // bytes; 0 when unknown
  std::uint64_t available = 0;
};
Memory physical_memory();

// This process's number, as the system's tools show it.
std::uint64_t process_id();

// Whole seconds since the computer started.
std::uint64_t seconds_since_system_start();

// The system's own name for this installation (/etc/machine-id, MachineGuid); empty when there is none.
// It is private: hash it before it leaves the computer.
std::string installation_id();

// The graphics adapter that Direct3D draws with. Empty where there is no Direct3D.
std::string direct3d_adapter_name();

}  // namespace zov::platform
