// `sound-sets`: the lite player's upkeep of its sound sets in one frame, with SETS files listed (68 by
// default: the 60 that a search keeps and the rack's bank, and more that were picked), on a player without a
// window. Each frame asks the file system about every listed file.
#include <charconv>

#include "app/toasts.h"
#include "bench.h"
#include "config/settings.h"
#include "lite/sound_sets.h"
#include "support/test_app.h"

namespace zov::bench {
namespace {

Result<Figures> measure_sound_sets(Arguments arguments) {
  std::size_t sets = 68;
  if (!arguments.empty()) {
    const auto& text = arguments[0];
    if (std::from_chars(text.data(), text.data() + text.size(), sets).ec != std::errc{} || sets == 0)
      return fail("{}: the number of listed sound sets", text);
  }
  player::TestApp player;
  auto& listed = player->settings.lite.fonts;
  listed.clear();
  for (std::size_t set = 1; set < sets; ++set) {  // and the rack's bank
    listed.push_back(player.folder.write(fmt::format("soundfonts/set{:02}.sf2", set), "RIFF"));
  }
  player::lite::ChooserState state{.searched = true};  // the search runs once a run, on a worker
  player::lite::lite_sound_chooser(player, state);
  const double step_ms = median_ms(2001, [&] { player::lite::lite_sound_chooser(player, state); });
  if (listed.size() != sets) return fail("{} sets listed, not {}", listed.size(), sets);
  return Figures{{"listed", listed.size()}, {"chooser_step_ms", step_ms}};
}

const Verb verb("sound-sets", "[SETS]", measure_sound_sets);

}  // namespace
}  // namespace zov::bench
