// One effect unit in a slot of a chain. It is built on the control side and then runs on the audio thread.
#pragma once

#include <memory>

#include "zov_synth/dsp/stereo.h"
#include "zov_synth/params.h"

namespace zov::synth {

class Insert {
 public:
  // Allocates all that the effect will ever need.
  Insert(const InsertParams& params, float rate);
  Insert(Insert&&) noexcept;
  Insert& operator=(Insert&&) noexcept;
  ~Insert();

  InsertKind kind() const { return params_.kind; }
  bool bypass() const { return params_.bypass; }

  // Tails and envelopes run on. Settings of another kind are ignored: that takes a new insert.
  void set_params(const InsertParams& params);
  // In place. While bypassed, the audio is untouched and the state stands still.
  void process(StereoSpan block);

 private:
  class Arm;
  template <class Effect>
  class ArmOf;
  static std::unique_ptr<Arm> make_arm(InsertKind kind, float rate);

  InsertParams params_;
  std::unique_ptr<Arm> arm_;
};

}  // namespace zov::synth
