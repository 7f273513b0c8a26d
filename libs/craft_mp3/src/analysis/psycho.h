// How much noise each band can hide: Terhardt's threshold in quiet, Schroeder's spreading on Zwicker's Bark
// scale, and Johnston's masking offsets weighted by tonality. It works on the MDCT lines themselves.
#pragma once

#include "layout.h"

namespace zov::mp3 {

// The model of one block kind. Thresholds are energies, on the scale of a band's squared lines.
class PsychoModel {
 public:
  // `bands` is the long list, or the short one with its `windows` = 3 entries per band.
  PsychoModel(std::span<const BandInfo> bands, int windows);

  // `offset_db` raises the thresholds of the treble, and hardly those of the bass.
  PerBand<float> granule_thresholds(const Lines& lines, float offset_db) const;

 private:
  struct Band {
    float quiet;
    float tone_masking_db;
    float treble_weight;
    std::vector<float> spread;  // what each band's energy contributes to this one
  };

  void block_thresholds(const Lines& lines, int window, PerBand<float>& thresholds) const;

  std::vector<std::vector<BandInfo>> windows_;
  std::vector<Band> bands_;
};

}  // namespace zov::mp3
