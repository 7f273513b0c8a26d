/*
 * Draws the first two steps: choosing the song file, and telling how its two channels are used.
 * Listening and layout are separate choices: the first changes what the player sounds like now,
 * the second is stored in the painting and goes into the export. Both are rows of choice buttons
 * over a table, which compare the current value with each entry and store the one clicked.
 */
#include "window/painter_app.h"
#include "zov_gui/icons.h"
#include "zov_toolshell/style.h"

namespace zov::painter {
namespace {

namespace color = toolshell::color;
using song::ChannelLayout;

struct ListenChoice {
  std::string_view label;
  std::string_view tooltip;
  ListenMode mode;
};
// Labels and tooltips are Thai keys, translated when drawn, so the table can be constant and still
// follow a change of language.
constexpr ListenChoice listen_choices[] = {
    {"ฟังรวม", "ฟังเสียงจากลำโพงทั้งสองข้างตามที่อัดมา", ListenMode::both},
    {"ฟังช่องซ้าย (L)", "ฟังเฉพาะช่องซ้าย (ออกทั้งสองลำโพง) เพื่อดูว่าช่องนี้มีอะไร", ListenMode::left},
    {"ฟังช่องขวา (R)", "ฟังเฉพาะช่องขวา (ออกทั้งสองลำโพง) เพื่อดูว่าช่องนี้มีอะไร", ListenMode::right},
};

struct LayoutChoice {
  std::string_view label;
  std::string_view tooltip;
  ChannelLayout layout;
};
// In all but stereo, the left channel is the music. With mix, the right one is music and voice
// together, so a player switches between sides; with vocal_only it is the voice alone, and the
// player adds it to the left.
constexpr LayoutChoice layout_choices[] = {
    {"ซ้าย=ดนตรี ขวา=ดนตรี+เสียงร้อง",
     "แบบที่พบบ่อยที่สุด: ช่องซ้ายเป็นดนตรีล้วน ช่องขวามีเสียงร้องต้นฉบับผสมอยู่ · ในเครื่องเล่น ปิดเสียงร้อง = "
     "ฟังช่องซ้าย, เปิดเสียงร้อง = ฟังช่องขวา",
     ChannelLayout::mix},
    {"ซ้าย=ดนตรี ขวา=เสียงร้องล้วน",
     "ช่องซ้ายเป็นดนตรีล้วน ช่องขวาเป็นเสียงร้องล้วน · ในเครื่องเล่น ปิดเสียงร้อง = ฟังช่องซ้าย, เปิดเสียงร้อง = "
     "ฟังซ้ายผสมขวา",
     ChannelLayout::vocal_only},
    {"ไม่แยกช่อง (สเตอริโอธรรมดา)", "เพลงสเตอริโอปกติ ไม่มีปุ่มเสียงร้องต้นฉบับในเครื่องเล่น", ChannelLayout::stereo},
};

void listen_buttons(gui::Ui& ui, PainterApp& app) {
  ui.row([&](gui::Ui& row) {
    for (const auto& choice : listen_choices) {
      if (choice_button(row, app.text(choice.label), app.listen == choice.mode, app.text(choice.tooltip))) {
        // Goes through set_listen, which also tells a running player and keeps the mode for the
        // next song opened.
        app.set_listen(choice.mode);
      }
    }
  });
}

}  // namespace

void song_file_step(gui::Ui& ui, PainterApp& app) {
  step_card(ui, [&](gui::Ui& card) {
    hint_line(card, app.text("ขั้นตอนนี้: เลือกไฟล์ MP3 ของเพลงที่จะทำ แล้วกด \"ถัดไป\" · ไฟล์เดิมของคุณไม่ถูกแก้ไขหรือลบ"));
    card.space(8);
    card.row([&](gui::Ui& row) {
      // The button looks the same whether or not a song is loaded, and choosing again replaces the
      // song.
      if (choice_button(row, fmt::format("{}  {}", icon::folder_open, app.text("เลือกไฟล์เพลง…")), false,
                        app.text("เลือกไฟล์เสียง (MP3 / FLAC / WAV / OGG) ที่จะใช้ทำเพลง · "
                                 "หน้าต่างเลือกไฟล์จะค้างอยู่จนกว่าจะเลือกหรือปิด"),
                        !app.dialog.is_open())) {
        app.ask_for_song();
      }
    });
    card.space(8);
    // label returns a response, while the lambda returns nothing; the comma with void() drops the
    // value, so one line can both draw and leave.
    if (!app.audio) return gui::label(card, app.text("ยังไม่ได้เลือกไฟล์"), 14, color::muted), void();
    gui::label(card, app.audio->name, gui::bold(18), color::text);
    gui::label(card,
               fmt::format("{}: {}   ·   {}: {} Hz", app.text("ความยาว"), clock_ms(app.audio->duration_ms()),
                           app.text("ความถี่"), app.audio->sample_rate),
               13, color::muted);
  });
}

void channel_step(gui::Ui& ui, PainterApp& app) {
  step_card(ui, [&](gui::Ui& card) {
    hint_line(card, app.text("ฟังทีละช่อง แล้วเลือกว่าไฟล์นี้แยกเสียงแบบไหน · ไฟล์คาราโอเกะ MP3 "
                             "แบบเก่ามักใส่ดนตรีไว้ช่องซ้าย (L) และเสียงร้องไว้ช่องขวา (R)"));
    card.space(8);
    // Listening one side at a time next to the two waveforms is how the user finds out which
    // layout fits.
    listen_buttons(card, app);
    card.space(8);
    gui::label(card, app.text("เสียงช่องซ้าย (L)"), 12.5f, color::muted);
    waveform_view(card, app, WaveChannel::left, 56);
    gui::label(card, app.text("เสียงช่องขวา (R)"), 12.5f, color::muted);
    waveform_view(card, app, WaveChannel::right, 56);
    card.space(10);
    gui::label(card, app.text("แบบของไฟล์"), gui::bold(15), color::text);
    for (const auto& choice : layout_choices) {
      if (choice_button(card, app.text(choice.label), app.painting.channels == choice.layout,
                        app.text(choice.tooltip))) {
        // Takes effect at once, so the swap button below appears or goes in the same frame.
        app.painting.channels = choice.layout;
      }
    }
    card.space(6);
    // A plain stereo file has no music side to swap, so the && skips drawing the button. swap_lr
    // keeps its value meanwhile.
    if (app.painting.channels != ChannelLayout::stereo &&
        choice_button(card, app.text("สลับ L/R"), app.painting.swap_lr,
                      app.text("ถ้าไฟล์นี้ใส่เสียงสลับข้าง (ดนตรีอยู่ช่องขวา) กดปุ่มนี้ให้โปรแกรมสลับให้ · "
                               "ไฟล์ที่ได้จะจำค่านี้ไว้ ไม่ต้องตั้งซ้ำตอนเล่น"))) {
      // The flag is all that changes here; the samples in audio stay as they were decoded.
      app.painting.swap_lr = !app.painting.swap_lr;
    }
  });
}

}  // namespace zov::painter
