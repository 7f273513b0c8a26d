// The knobs of every insert kind: the labels that the editors show and the limits that bind the engine.
#pragma once

#include <span>
#include <string_view>

#include "zov_synth/params.h"

namespace zov::synth {

struct ParamSpec {
  std::string_view name;
  std::string_view unit;  // empty for a knob that runs from 0 to 10
  float min = 0;
  float max = 0;
  float default_value = 0;
};

// One for each of the values that the kind uses, in their order.
std::span<const ParamSpec> insert_param_specs(InsertKind kind);

}  // namespace zov::synth
