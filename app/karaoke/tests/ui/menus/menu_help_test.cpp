/*
 * Checks menu entries and their hover help in English, using the Thai entry text as the key both
 * for its translation and for its help.
 */
#include "ui/menus/menu_help.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_app.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// The menu's entries and their hover help read in English as the table of helps gives them.
TEST(MenuHelp, ReadsInEnglishAsWritten) {
  struct Case {
    const char* entry;
    const char* english;
    // Null where the test asks only that some help exists, not how it reads.
    const char* help;
  };
  TestApp player;
  player->settings.ui.language = config::Lang::english;
  // The lookups below pass no language, so a frame runs between changing the setting and the first
  // of them.
  player.frame();
  for (const Case& each : {
           Case{"เซ็ตลิสต์…", "Set list…", nullptr},
           Case{"ปักมิกเซอร์ไว้ด้านล่าง (ไม่บังเนื้อร้อง)", "Dock the mixer at the bottom (does not cover the lyrics)",
                nullptr},
           Case{"จังหวะกลองและเมโทรนอม", "Drum rhythms and metronome",
                "Open the drum machine and metronome (click) · use it for practice or playing along"},
           Case{"จุดตัดเพลง (จุดเริ่ม / จุดจบ)…", "Song cut points (start / end)…",
                "Choose where the song starts and ends: cut a long intro or an unwanted tail · works on the "
                "song "
                "that is open (open a song first)"},
       }) {
    EXPECT_EQ(tr(each.entry), each.english);
    // The help is looked up by the Thai entry, not by its translation, and is itself translated
    // afterwards.
    const std::string_view help = ui::menu_help(each.entry);
    ASSERT_FALSE(help.empty()) << each.entry;
    if (each.help) {
      EXPECT_EQ(tr(help), each.help);
    }
  }
}

}  // namespace
}  // namespace zov::player
