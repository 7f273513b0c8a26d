// How the instrument readers read files, word their errors and name what they made.
#pragma once

#include "error_context.h"
#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth {

// A failure becomes "ACTION PATH: cause".
template <class T>
Result<T> with_context(std::string_view action, std::string_view path, Result<T> result) {
  return with_context(fmt::format("{} {}", action, path), std::move(result));
}

Result<Bytes> read_source(std::string_view path);

// The file's name without its extension, as valid text.
std::string name_from_path(std::string_view path);

// An instrument of one preset, both named after the file.
Instrument one_preset_instrument(std::string_view path, InstrumentKind kind, std::vector<Region> regions);

}  // namespace zov::synth
