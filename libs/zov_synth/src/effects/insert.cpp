/*
 * Runs one effect of a kind chosen at run time on a stereo block. `make_arm` wraps the effect for
 * that kind behind the `Arm` interface, and `Insert` owns the result for life. `set_params` passes
 * clamped values on to it, and `process` hands it blocks unless it is bypassed. The kind is fixed
 * at construction, so another effect needs another `Insert`.
 */
#include "zov_synth/effects/insert.h"

#include "effects/inserts/amp.h"
#include "effects/inserts/cabinet.h"
#include "effects/inserts/compressor.h"
#include "effects/inserts/de_esser.h"
#include "effects/inserts/delay.h"
#include "effects/inserts/drive.h"
#include "effects/inserts/eq.h"
#include "effects/inserts/exciter.h"
#include "effects/inserts/filter.h"
#include "effects/inserts/flanger.h"
#include "effects/inserts/gate.h"
#include "effects/inserts/mixed_chorus.h"
#include "effects/inserts/mixed_reverb.h"
#include "effects/inserts/peak_limiter.h"
#include "effects/inserts/pedal.h"
#include "effects/inserts/phaser.h"
#include "effects/inserts/pitch.h"
#include "effects/inserts/punch.h"
#include "effects/inserts/tremolo.h"
#include "effects/inserts/wah.h"
#include "effects/inserts/width.h"
#include "zov_base/panic.h"

namespace zov::synth {

// One virtual call per block; within it the effect's frame loop is inlined.
class Insert::Arm {
 public:
  // Virtual because the effect is owned, and so deleted, through a pointer to `Arm`.
  virtual ~Arm() = default;
  virtual void tune(const InsertValues& values, float rate) = 0;
  virtual void process(StereoSpan block) = 0;
};

namespace {

// Fits any movable type that has `tune(values, rate)` and `tick(frame)`; a new effect needs no
// base class, just these two and a case in `make_arm`.
template <class Effect>
class ArmOf final : public Insert::Arm {
 public:
  explicit ArmOf(Effect effect) : effect_(std::move(effect)) {}

  void tune(const InsertValues& values, float rate) override { effect_.tune(values, rate); }
  void process(StereoSpan block) override {
    // `effect_` is held by value and its type is known here, so `tick` is a direct call. Its state
    // lives on from block to block.
    block.transform([this](Frame x) { return effect_.tick(x); });
  }

 private:
  Effect effect_;
};

template <class Effect>
std::unique_ptr<Insert::Arm> arm(Effect effect) {
  return std::make_unique<ArmOf<Effect>>(std::move(effect));
}

std::unique_ptr<Insert::Arm> make_arm(InsertKind kind, float rate) {
  using namespace inserts;
  // Without a default, the compiler can warn of a kind that has no case. The panic below is for a
  // value outside the enumeration.
  switch (kind) {
    case InsertKind::eq: return arm(Eq());
    case InsertKind::compressor: return arm(Compressor());
    case InsertKind::limiter: return arm(PeakLimiter());
    case InsertKind::delay: return arm(Delay(rate));
    case InsertKind::reverb: return arm(MixedReverb(rate));
    case InsertKind::chorus: return arm(MixedChorus(rate));
    case InsertKind::drive: return arm(Drive());
    case InsertKind::filter: return arm(Filter());
    case InsertKind::width: return arm(Width());
    case InsertKind::gate: return arm(Gate());
    case InsertKind::de_esser: return arm(DeEsser());
    case InsertKind::flanger: return arm(Flanger(rate));
    case InsertKind::phaser: return arm(Phaser());
    case InsertKind::tremolo: return arm(Tremolo());
    case InsertKind::exciter: return arm(Exciter());
    case InsertKind::pitch: return arm(Pitch(rate));
    // The amps are one class given different models, and the pedals one template given different
    // circuits, so a change to either class reaches several kinds.
    case InsertKind::amp_clean: return arm(Amp(clean_amp));
    case InsertKind::amp_crunch: return arm(Amp(crunch_amp));
    case InsertKind::amp_lead: return arm(Amp(lead_amp));
    case InsertKind::amp_bass: return arm(Amp(bass_amp));
    case InsertKind::cabinet: return arm(Cabinet());
    case InsertKind::overdrive: return arm(Pedal<Overdrive>());
    case InsertKind::distortion: return arm(Pedal<Distortion>());
    case InsertKind::fuzz: return arm(Pedal<Fuzz>());
    case InsertKind::wah: return arm(Wah());
    case InsertKind::tape: return arm(Pedal<Tape>());
    case InsertKind::punch: return arm(Punch());
  }
  panic("unknown insert kind");
}

}  // namespace

Insert::Insert(const InsertParams& params, float rate)
    : kind_(params.kind), rate_(rate), arm_(make_arm(params.kind, rate)) {
  // Must come after `arm_` is made, as it tunes through it; an effect is thus tuned before its
  // first block.
  set_params(params);
}

// These are defaulted here because `Arm` is complete only in this file, and destroying the pointer
// needs that. An insert that was moved from has no arm, so it may be assigned to or destroyed but
// not tuned or run.
Insert::Insert(Insert&&) noexcept = default;
Insert& Insert::operator=(Insert&&) noexcept = default;
Insert::~Insert() = default;

void Insert::set_params(const InsertParams& params) {
  // Values for another kind would mean nothing to this effect, so they are dropped whole: delay
  // settings sent to an EQ do not even change its bypass.
  if (params.kind != kind_) return;
  bypass_ = params.bypass;
  // Tuned even while bypassed, so that the effect comes back with the latest settings.
  arm_->tune(params.clamp().values, rate_);
}

void Insert::process(StereoSpan block) {
  // A bypassed effect does not see the block, so its state stands still: a delay comes back with
  // the echoes it held when it was switched off.
  if (!bypass_) arm_->process(block);
}

}  // namespace zov::synth
