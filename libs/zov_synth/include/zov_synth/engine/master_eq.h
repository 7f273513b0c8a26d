// The bands of the master equaliser.
#pragma once

#include <array>
#include <cstddef>

namespace zov::synth {

// Also sizes the gains and Qs in `cmd::SetMasterEq`, so changing it resizes that command too.
inline constexpr std::size_t master_eq_band_count = 48;
using MasterEqValues = std::array<float, master_eq_band_count>;

// Ascending, in Hz. A missing entry would still compile and leave a band at 0 Hz; one too many
// would not compile.
inline constexpr MasterEqValues master_eq_hz = {
    20,   30,   40,   50,   60,   70,   80,   90,   100,  120,   140,   160,   180,   200,   250,   300,
    350,  400,  450,  500,  600,  700,  800,  900,  1000, 1100,  1200,  1300,  1500,  1700,  2000,  2400,
    2800, 3200, 3800, 4400, 5000, 6000, 7000, 8000, 9500, 11000, 12500, 14000, 15000, 16000, 17000, 18000};

}  // namespace zov::synth
