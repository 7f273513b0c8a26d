#include "zov_synth/instrument/wav.h"

namespace zov::synth::wav {

Result<WavData> decode_any(std::string_view path) {
  return read_file(path);
}

}  // namespace zov::synth::wav
