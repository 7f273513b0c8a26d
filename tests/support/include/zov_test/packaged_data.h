// Real banks, music, words and a font, where their Debian packages put them.
#pragma once

namespace zov::test {

inline constexpr const char* real_sf2_bank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
inline constexpr const char* real_sf3_bank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
inline constexpr const char* real_midi_folder = "/usr/share/games/openttd/baseset/openmsx";
inline constexpr const char* real_monospace_font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
inline constexpr const char* thai_word_list = "/usr/share/hunspell/th_TH.dic";

}  // namespace zov::test
