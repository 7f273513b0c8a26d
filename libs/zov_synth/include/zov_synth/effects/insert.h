// One effect unit in a slot of a chain. It is built on the control side and then runs on the audio thread.
#pragma once

#include <memory>

#include "zov_synth/dsp/stereo.h"
#include "zov_synth/params.h"

namespace zov::synth {

class Insert {
 public:
  class Arm;  // the effect itself

  // Allocates all that the effect will ever need.
  Insert(const InsertParams& params, float rate);
  Insert(Insert&&) noexcept;
  Insert& operator=(Insert&&) noexcept;
  ~Insert();

  InsertKind kind() const { return kind_; }
  bool bypass() const { return bypass_; }

  // Tails and envelopes run on. Settings of another kind are ignored: that takes a new insert.
  void set_params(const InsertParams& params);
  // In place. While bypassed, the audio is untouched and the state stands still.
  void process(StereoSpan block);

 private:
  InsertKind kind_;
  bool bypass_ = false;
  float rate_;
  std::unique_ptr<Arm> arm_;
};

}  // namespace zov::synth
