// A sheet as it is written, before any of it is played. It points into the text that it was read from.
#pragma once

#include <map>
#include <vector>

#include "zov_song/records.h"

namespace zov::song_maker {

// An instrument, or one piece of the drum kit.
struct Part {
  int channel = 10;  // from 1, as is the program
  int program = 0;   // 0 leaves the channel to the part that set it up
  int volume = 100;
  int pan = 0;  // -64 to 63
  int reverb = 40;
  int velocity = 90;
  int gate = 92;  // percent of a note's written length that sounds
  int shift = 0;  // semitones
  int strum = 0;  // ticks from one note of a chord to the next
  int note = 0;   // of a drum piece
};

struct Row {
  std::size_t line = 0;
  std::string_view name;
  std::vector<std::string_view> bars;
};

// Rows that sound together.
struct System {
  std::vector<Row> rows;
  std::vector<std::string_view> words;  // one for each line of the lyrics
};

struct Sheet {
  song::Meta meta;
  int tempo = 120;
  int beats = 0;   // the song's length
  int swing = 50;  // percent of a beat at which its second eighth falls
  std::map<std::string_view, Part> parts;
  std::map<std::string_view, std::vector<int>> voicings;  // by chord name
  std::vector<System> systems;
};

Result<Sheet> read_sheet(std::string_view text);

// "C4" is 60; "F#3" and "Bb2" are notes too.
Result<int> note_number(std::string_view name);

}  // namespace zov::song_maker
