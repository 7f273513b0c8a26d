/*
 * Reads an instrument's source file, adding the path to any error, and wraps a reader's regions as
 * an instrument of one preset.
 */
#include "instrument/files.h"

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"

namespace zov::synth {

Result<Bytes> read_source(std::string_view path) {
  return with_context("read", path, read_file(path));
}

std::string name_from_path(std::string_view path) {
  return utf8::lossy(path::stem(path));
}

Instrument one_preset_instrument(std::string_view path, InstrumentKind kind, std::vector<Region> regions) {
  Instrument instrument{.name = name_from_path(path), .path = std::string(path), .kind = kind};
  // Copied rather than moved, since the instrument keeps the name as well.
  instrument.presets.push_back({.name = instrument.name, .regions = std::move(regions)});
  return instrument;
}

}  // namespace zov::synth
