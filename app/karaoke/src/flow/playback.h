// The transport as the user works it. Key, speed and plain seeking are in synth/transport.h.
#pragma once

namespace zov::player {

class App;
struct SynthControl;

// Also a song that has ended, which then counts as under way again.
void play_pause(App& app);
// Back to where the song starts, with every timer disarmed. The queue stays.
void stop(App& app);
// Plays from the very beginning, also a song that has ended.
void restart_song(App& app);
// By bars of four beats; back when negative.
void seek_bars(App& app, double bars);
// Changes the speed so that the tempo changes by that many beats per minute.
void nudge_tempo(App& app, double bpm);

// For a song that stands at its start.
void play_from(SynthControl& synth, double seconds);
void stop_at(SynthControl& synth, double seconds);

// Once a frame: plays a loaded song whose delayed start is due.
void poll_delayed_start(App& app);

}  // namespace zov::player
