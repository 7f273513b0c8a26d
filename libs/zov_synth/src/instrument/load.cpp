/*
 * Chooses the reader for an instrument: a folder goes to the drum kit loader, and a file to the
 * table entry that matches its extension.
 */
#include "zov_synth/instrument/load.h"

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_synth/instrument/drum_kit.h"
#include "zov_synth/instrument/sf2.h"
#include "zov_synth/instrument/sfz.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::instrument {
namespace {

struct Reader {
  std::string_view extension;
  Result<Instrument> (*load)(std::string_view path);
};

// Extensions must be in lower case here, since load() lowers the path's before comparing.
constexpr Reader readers[] = {
    {"wav", wav::load_instrument}, {"sfz", sfz::load}, {"sf2", sf2::open}, {"sf3", sf2::open},
    {"zovsf", sf2::open_bank},
};

}  // namespace

Result<Instrument> load(std::string_view path) {
  // Asked first, so a folder named "kit.wav" still loads as a kit.
  if (is_folder(path)) return drumkit::load(path);
  const auto extension = ascii_lower(path::extension(path));
  for (const auto& reader : readers) {
    if (reader.extension == extension) return reader.load(path);
  }
  // Bytes that aren't valid UTF-8 are kept out of the message.
  return fail("unsupported file type '.{}'", utf8::is_valid(extension) ? extension : "");
}

}  // namespace zov::synth::instrument
