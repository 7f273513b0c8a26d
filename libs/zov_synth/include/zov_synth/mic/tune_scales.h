// The scales that the pitch correction can pull a voice to.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "zov_base/numeric.h"

namespace zov::synth {

class TuneScale {
 public:
  constexpr TuneScale(std::string_view name, std::initializer_list<int> pitch_classes) : name_(name) {
    for (const int pitch_class : pitch_classes) mask_ |= 1u << pitch_class;
  }

  constexpr std::string_view name() const { return name_; }
  // `key` is the pitch class of the tonic.
  constexpr bool has(int note, int key) const { return (mask_ >> wrap(note - key, 12)) & 1; }

 private:
  std::string_view name_;
  std::uint32_t mask_ = 0;
};

inline constexpr std::array tune_scales = {
    TuneScale("ทุกโน้ต (Chromatic)", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
    TuneScale("เมเจอร์", {0, 2, 4, 5, 7, 9, 11}),
    TuneScale("ไมเนอร์", {0, 2, 3, 5, 7, 8, 10}),
    TuneScale("เพนทาโทนิก เมเจอร์", {0, 2, 4, 7, 9}),
};

}  // namespace zov::synth
