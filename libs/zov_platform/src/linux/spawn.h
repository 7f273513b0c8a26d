// Starting a program with its standard streams on ends that the caller opened; -1 is nowhere. The program
// ends with ours, however ours ends.
#pragma once

#include <sys/types.h>

#include "zov_base/result.h"
#include "zov_platform/process.h"

namespace zov::platform {

Result<pid_t> spawn_program(const Command& command, int input, int output, int errors);

}  // namespace zov::platform
