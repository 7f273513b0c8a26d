#include <gmock/gmock.h>

#include "app/dialogs.h"
#include "config/settings.h"
#include "lite/sound_sets.h"
#include "support/lite_screen.h"
#include "synth/rack.h"
#include "synth/synth_control.h"

namespace zov::player::lite {
namespace {

// The sound files picked in the dialog become the sound set, in the dialog's order; the last one stays.
TEST(LiteSoundDialog, MakesEachPickedFileTheSoundSetInTurn) {
  LiteScreen player;
  clear_pending_sound_set();
  const std::vector<std::string> picked = {player.write_bank("a.sf2"), player.write_bank("b.sf2"),
                                           player.write_bank("c.sf2")};
  std::vector<std::string> answer;
  player.host.dialogs = [&](const platform::DialogRequest&) { return answer; };

  open_dialog(player, {.kind = DialogKind::sound_files});
  player.wait_for([&] { return !player->dialogs.is_open(); });
  EXPECT_EQ(pending_sound_set(), std::nullopt);
  EXPECT_EQ(player->synth.rack.entries.size(), 1u);

  answer = picked;
  open_dialog(player, {.kind = DialogKind::sound_files});
  player.wait_for([&] { return !player->dialogs.is_open(); });
  // A small bank may load within the frame that took the answer, so the last pick is waited for as the set in
  // use.
  player.wait_for([&] { return !pending_sound_set(); });
  EXPECT_EQ(sound_set_in_use(player), picked[2]);
  for (const auto& path : picked) EXPECT_THAT(player->settings.lite.fonts, testing::Contains(path));
}

}  // namespace
}  // namespace zov::player::lite
