// The JACK sound server, spoken to directly rather than through RtAudio. JACK's library can lock up for good
// when a client closes while the server goes, or while another client joins it; RtAudio closes one at such
// moments, on a thread of its own. Ours keeps one client for as long as its server lives.
#pragma once

#include <string_view>

#include "zov_synth/device/audio_backend.h"

namespace zov::synth::audio {

// Our streams' name in JACK's graph, and the start of the names of the devices that are our own.
inline constexpr std::string_view own_client_name = "zovelta-karaoke";

// Null on a system without JACK. Devices of host "JACK" are built here.
AudioBackend* jack_backend();

}  // namespace zov::synth::audio
