/*
 * Picks an entry's shown name; the brand is tried first, so a pro bank shows it even while
 * loading.
 */
#include "config/bank_list.h"
#include "synth/rack.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player {

std::string display_name(const RackEntry& entry) {
  if (config::is_pro_bank_name(entry.path)) return "ZOV_live";
  if (entry.font) return entry.font->name;
  return utf8::lossy(path::stem(entry.path));
}

}  // namespace zov::player
