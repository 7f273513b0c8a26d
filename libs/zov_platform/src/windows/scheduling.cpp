/*
 * Sets how Windows schedules our threads and process, and whether the machine may sleep. The newer
 * system functions are looked up at run time, so a system without them still runs the program:
 * audio threads then fall back to a plain high priority, and throttling is left alone.
 */
#include "zov_platform/scheduling.h"

#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

using win32::find_function;

bool join_pro_audio_class() {
  constexpr int priority_high = 1;
  auto* const join =
      find_function<HANDLE WINAPI(LPCWSTR, LPDWORD)>(L"avrt.dll", "AvSetMmThreadCharacteristicsW");
  auto* const set_priority = find_function<BOOL WINAPI(HANDLE, int)>(L"avrt.dll", "AvSetMmThreadPriority");
  DWORD task_index = 0;
  const HANDLE registration = join ? join(L"Pro Audio", &task_index) : nullptr;
  // Both functions are needed: without the second, this reports failure and the caller raises the
  // thread's priority in the ordinary way.
  if (!registration || !set_priority) return false;
  set_priority(registration, priority_high);
  return true;
}

// A flag in `controlled` with its bit clear in `throttled` asks the system never to apply that
// kind of throttling. The first attempt names both flags, the second only the execution speed.
void switch_off_throttling() {
  constexpr int power_throttling_class = 4;
  constexpr ULONG execution_speed = 1;
  constexpr ULONG timer_resolution = 4;
  struct ThrottlingState {
    ULONG version = 1;
    ULONG controlled = 0;
    ULONG throttled = 0;
  };

  auto* const set_information =
      find_function<BOOL WINAPI(HANDLE, int, LPVOID, DWORD)>(L"kernel32.dll", "SetProcessInformation");
  if (!set_information) return;
  // Windows 10 does not know the timer flag, and refuses the whole call for it.
  for (const ULONG controlled : {execution_speed | timer_resolution, execution_speed}) {
    ThrottlingState state{.controlled = controlled};
    if (set_information(GetCurrentProcess(), power_throttling_class, &state, sizeof state)) return;
  }
}

}  // namespace

void pro_audio_thread() {
  if (!join_pro_audio_class()) SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
}

void raise_thread_priority() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
}

void lower_thread_priority() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

void process_power() {
  SetPriorityClass(GetCurrentProcess(), ABOVE_NORMAL_PRIORITY_CLASS);
  switch_off_throttling();
}

void keep_awake(bool wanted) {
  // ES_CONTINUOUS makes the state last until the next such call. The state belongs to the calling
  // thread, so the same thread must make the call that ends it.
  SetThreadExecutionState(ES_CONTINUOUS | (wanted ? ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED : 0));
}

}  // namespace zov::platform
