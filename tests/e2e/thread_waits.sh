#!/usr/bin/env bash
# No source waits through what the C++ library builds on its wait for an atomic: std::latch, std::barrier, the
# semaphores and std::atomic's own wait. Built for Windows, MinGW's library has no wait of the system's under them,
# and checks the value outside the lock that its wake-up is sent under: a thread that begins to wait as it is woken
# waits for ever, which a loaded machine makes happen. Threads wait through a channel (zov_base/channel.h), whose
# condition variable is looked at and woken under one lock. (An atomic's member wait cannot be told here from a
# condition variable's, and is left to the reader.)
#   thread_waits.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
pattern='std::(latch|barrier|counting_semaphore|binary_semaphore|atomic_(flag_)?(wait|notify_one|notify_all))\b|#include <(latch|barrier|semaphore)>'
if found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" app libs tests bench fuzz); then
  echo "FAILED: these wait through the C++ library's atomic wait, which loses wake-ups on Windows:" >&2
  echo "$found" >&2
  exit 1
fi
