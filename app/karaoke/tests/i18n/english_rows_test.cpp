// English rows whose wording the screens that show them give word for word.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "i18n/language.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// The Thai text is itself the key of the lookup. Whoever rewords a Thai text on a screen has to
// change it in the translations and in this table too, down to the spaces and dots.
TEST(EnglishRows, ReadAsTheScreensGiveThem) {
  // The language is a setting of the whole process and tr takes no language of its own, so this
  // has to come before the first lookup.
  use_language(config::Lang::english);
  // A {} comes back from tr as it is, to be filled in later, and so both columns carry it.
  // Neighbouring literals are joined into one text, which makes the space at the end of a piece
  // part of the wording.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"เลือก SoundFont / SFZ", "Choose SoundFont / SFZ"},
      {"คัดลอกที่อยู่ไฟล์", "Copy file path"},
      {"เปิดไมค์ไม่ได้: {}", "Cannot open the mic: {}"},
      {"เสียงและ SoundFont ของแชนแนล…", "Channel sound and SoundFont…"},
      {"โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้",
       "Perform mode is on — this button is locked. Unlock by holding the button on the screen"},
      {"ปิดจอที่สอง", "Second screen closed"},
      {"เปิดจอที่สอง — ลากไปที่จอทีวีแล้วกด F หรือดับเบิลคลิกให้เต็มจอ",
       "Second screen opened — drag it to the TV, then press F or double-click for full screen"},
      {"5. เมนูคลิกขวา", "5. The right click menu"},
      {"คลิกขวาบนจอเพื่อเปิดเมนูรวมคำสั่ง เช่น ซ่อนแถบด้านล่าง เปลี่ยนภาษา การแสดงคอร์ด และเสียงของโปรแกรม",
       "Right click on the screen for the menu of all commands, such as hiding the bottom bar, the language, "
       "the "
       "chords and the program's sound"},
      {"วันนี้ไม่ตรงกับเทศกาลใด", "Today is not a festival day"},
      {"จบเพลง", "Song finished"},
      {"กลอง (แยกชิ้น)", "Drums (by piece)"},
      {"ใช้เสียงกลองจาก SoundFont", "Use the drum sounds of the SoundFont"},
      {"เลือกไฟล์ WAV เอง: เลือกไฟล์ WAV จากที่ไหนก็ได้ให้แต่ละชิ้นกลอง (กดช่องเล็กเหนือแต่ละชิ้น)",
       "Your own WAV files: choose a WAV file from anywhere for each kit piece (click the small box above "
       "it)"},
      {"ไม่พบไฟล์เพลงที่เสียหาย", "No damaged songs found"},
      {"เล่นเพิ่มจาก MIDI (ไม่ได้แทนช่องไหน)", "Plays on top of the MIDI (does not replace a channel)"},
      {"ลากแถบ: ขึ้น = หนังตึง เสียงสูง · ลง = หนังหย่อน เสียงทุ้ม (หน่วยเซ็นต์ 100 = 1 เสียงเปียโน)",
       "Drag the bar: up = tighter head, higher pitch · down = looser head, lower pitch (cents: 100 = one "
       "piano key)"},
      {"กลางแจ้ง", "Outdoors"},
      {"ยังไม่พบอุปกรณ์รับสัญญาณ MIDI เสียบกลองหรือคีย์บอร์ดแล้วกด ค้นหาใหม่ (ลูกศรวนมุมขวาบน)  ·  "
       "จะรับจากโปรแกรมอื่น: ติดตั้ง loopMIDI สร้างพอร์ต แล้วกดค้นหาใหม่",
       "No MIDI input device found. Plug in the drums or keyboard and press Rescan (the circular arrow at "
       "the "
       "top right).  ·  To receive from another program: install loopMIDI, create a port, then press Rescan"},
  };
  // EXPECT goes on after a mismatch, so one run reports every wrong row, each named by its Thai
  // text. An ASSERT would leave the test at once and skip the return to Thai below.
  for (const auto& [thai, english] : rows) EXPECT_EQ(tr(thai), english) << thai;
  // Later tests in the same process would otherwise read English.
  use_language(config::Lang::thai);
}

// The reasons that the player has always given in these words keep them in English.
TEST(EnglishRows, KeepTheReasonsInTheirKnownWords) {
  use_language(config::Lang::english);
  // These begin with a small letter, unlike the rows above, and the comparison is exact: "No
  // video" would fail.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"ยังไม่ได้ถ่ายภาพหน้าจอเลย จึงไม่มีวิดีโอ", "no picture was taken, so there is no video"},
      {"ภาพหน้าจอมีขนาดไม่ถูกต้อง", "the picture has the wrong size"},
      {"ตัวบันทึกหยุดทำงานกะทันหัน", "the recorder stopped unexpectedly"},
      {"ไฟล์จบก่อนที่ควร", "unexpected end of file"},
      {"ไม่มีวิดีโอ", "no video"},
      {"ไม่ใช่ไฟล์ธรรมดา", "not a regular file"},
  };
  for (const auto& [thai, english] : rows) EXPECT_EQ(tr(thai), english) << thai;
  use_language(config::Lang::thai);
}

TEST(EnglishRows, CountTheLibrarysDamagedAndDuplicateSongsAsTheCardsGiveThem) {
  use_language(config::Lang::english);
  struct Row {
    // The Thai is the pattern with its {}, while the other two are finished texts with the number
    // already in place.
    std::string_view thai, one, three;
  };
  // The plural is more than an added letter. In the last row "file kept" becomes "files kept" as
  // well, and in the row before it the number moves to the front of the English sentence, so each
  // form is checked as a whole.
  const Row rows[] = {
      {"สแกนครั้งล่าสุดตัดเพลงซ้ำออก {} เพลง", "The last scan left out 1 duplicate song",
       "The last scan left out 3 duplicate songs"},
      {"พบไฟล์เพลงที่เสียหาย {} เพลง", "Found 1 damaged song", "Found 3 damaged songs"},
      {"ลบไฟล์เพลงที่เสียหาย {} เพลงแล้ว", "Deleted 1 damaged song", "Deleted 3 damaged songs"},
      {"ลบไม่ได้ {} ไฟล์", "1 file could not be deleted", "3 files could not be deleted"},
      {"เอาเพลงที่เสียหาย {} เพลงออกจากโปรแกรมแล้ว (ไฟล์ยังอยู่)",
       "Removed 1 damaged song from the program (file kept)",
       "Removed 3 damaged songs from the program (files kept)"},
  };
  for (const Row& row : rows) {
    // Unlike tr, trn picks the form by the number and also fills it in: 1 gives "Found 1 damaged
    // song", and 3 gives "Found 3 damaged songs".
    EXPECT_EQ(trn(row.thai, 1), row.one) << row.thai;
    EXPECT_EQ(trn(row.thai, 3), row.three) << row.thai;
  }
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
