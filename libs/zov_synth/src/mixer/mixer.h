// Where the strips meet: groups, output pairs, the shared reverb and chorus, and the limiters at the very
// end.
#pragma once

#include <vector>

#include "mixer/group_strip.h"
#include "zov_synth/dsp/chorus.h"
#include "zov_synth/dsp/limiter.h"
#include "zov_synth/dsp/reverb.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/slot_layout.h"

namespace zov::synth {

class Mixer {
 public:
  Mixer(EngineLive& live, float rate, std::size_t bus_count);

  void set_fx(const FxParams& fx) { fx_ = fx.clamp(); }
  void set_split(const SplitMap& split) { split_ = split; }
  // Null for an index beyond the last group.
  GroupStrip* find_group(std::size_t group) { return group < groups_.size() ? &groups_[group] : nullptr; }

  // Only the pairs that the device has.
  std::span<Bus> buses() { return buses_; }
  // These two are as long as the current block.
  StereoSpan bus(std::size_t pair) { return buses_[pair].first(frames_); }
  StereoSpan reverb_send() { return reverb_send_.first(frames_); }

  // The steps of a block, in this order. `decay` is that of the meters over the block.
  void begin_block(std::span<const SlotPtr> slots, std::size_t frames);
  void render_slots(std::span<const SlotPtr> slots, std::size_t offset, std::size_t frames, bool any_solo);
  void finish_music(float decay);
  void limit(float master_gain, float decay);

 private:
  StereoSpan chorus_send() { return chorus_send_.first(frames_); }

  struct FaderTarget {
    Frame gain;
    bool audible = true;
  };
  static FaderTarget fader_target(const Slot& slot, std::size_t index, bool any_solo);
  void mix_strip(Slot& slot, std::size_t index, StereoSpan signal, std::size_t offset, bool any_solo);
  void send_to_pairs(std::uint16_t mask, StereoSpan signal, std::size_t offset);
  void mix_groups(std::size_t offset, std::size_t frames);

  EngineLive& live_;
  float rate_;
  std::size_t frames_ = 0;
  FxParams fx_;
  SplitMap split_;
  std::array<GroupStrip, group_count> groups_;
  std::vector<Bus> buses_;
  std::vector<Limiter> limiters_;
  Bus reverb_send_;
  Bus chorus_send_;
  Reverb reverb_;
  Chorus chorus_;
};

}  // namespace zov::synth
