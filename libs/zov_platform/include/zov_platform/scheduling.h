// Priorities and power. Whatever the system refuses is passed over in silence.
#pragma once

namespace zov::platform {

// Raises the calling thread for audio: the "Pro Audio" class on Windows, real-time scheduling on Linux.
void pro_audio_thread();
// For clocks that feed the audio thread.
void raise_thread_priority();
// For work that nobody waits for.
void lower_thread_priority();

// Once at start-up: a higher priority for the process, and no power throttling.
void process_power();
// Keeps the computer and its display from sleeping. Always called on the same thread.
void keep_awake(bool wanted);

}  // namespace zov::platform
