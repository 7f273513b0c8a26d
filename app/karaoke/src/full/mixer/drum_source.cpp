// Where the drums sound from: the sound file's kit or a folder of WAV files, and the file of each piece.
#include "app/app.h"
#include "app/dialogs.h"
#include "app/host.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_widgets.h"
#include "sound/sound_actions.h"
#include "synth/rack.h"
#include "zov_base/path.h"

namespace zov::player::ui::mixer {
namespace {

// x is taken by reference and moves on by 13, so whatever is drawn next starts 8 clear of the line
// at x + 5.
void divider(gui::Ui& ui, float& x, float y) {
  const gui::Color color = palette().light ? gui::Color::black_alpha(40) : gui::Color::white_alpha(60);
  ui.painter().vline(x + 5, y + 1, y + 15, {1, color});
  x += 13;
}

// A name whose only dot leads it stays whole.
std::string file_stem(std::string_view path) {
  const std::string_view name = path::file_name(path);
  // Only the last dot cuts: "kick.v2.wav" shows as "kick.v2", and a name without a dot is kept as
  // it is.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(name);
  return std::string(name.substr(0, dot));
}

}  // namespace

// x is a copy here, carried from chip to chip, so the caller learns where the row ends only from
// the returned value. The three flags are read before the first chip, so a click handled midway
// does not change which chips the rest of this pass draws.
float drum_source_row(App& app, gui::Ui& ui, float x, float y) {
  const bool wav = uses_wav_drums(app);
  const bool free = app.synth.rack.kit_free;
  const bool mix = app.synth.rack.kit_mix;
  // The chip stands left of && because the call also draws it; with the flag first it would vanish
  // whenever it is the chosen one. The flag after it makes a click on the lit chip do nothing.
  if (small_chip(ui, x, y, "SoundFont", !wav, tr("ใช้เสียงกลองจาก SoundFont")) && wav)
    toggle_wav_drums(app, false);
  if (small_chip(ui, x, y, tr("ไฟล์ WAV"), wav, tr("ใช้เสียงกลองจากไฟล์ WAV (โฟลเดอร์ zov Drums)")) && !wav)
    toggle_wav_drums(app, true);
  if (!wav) return x;
  divider(ui, x, y);
  if (small_chip(ui, x, y, tr("WAV โปรแกรม"), !free,
                 tr("ไฟล์ WAV โปรแกรม: ใช้ไฟล์ในโฟลเดอร์ zov Drums ตามหมายเลข")) &&
      free) {
    reload_rack(app, false);
  }
  if (small_chip(ui, x, y, tr("เลือกเอง"), free,
                 tr("เลือกไฟล์ WAV เอง: เลือกไฟล์ WAV จากที่ไหนก็ได้ให้แต่ละชิ้นกลอง (กดช่องเล็กเหนือแต่ละชิ้น)")) &&
      !free) {
    reload_rack(app, true);
  }
  divider(ui, x, y);
  // Unlike the pairs before it, this chip is a switch of its own, so each click counts. The
  // setting and the synth get the same new value, and the kit is loaded after both.
  if (small_chip(ui, x, y, tr("ผสม SF"), mix,
                 tr("ผสมไฟล์ WAV กับ SoundFont (SF2/SF3): ชิ้นกลองที่ไม่มีไฟล์ WAV จะใช้เสียงกลองจาก SoundFont "
                    "แทนที่จะเงียบ"))) {
    app.settings.kit.mix = !mix;
    set_kit_mix(app.synth, !mix);
    load_drum_kit(app.synth);
  }
  return x;
}

void drum_piece_file_box(App& app, gui::Ui& ui, std::size_t piece, gui::Rect rect) {
  const Rack& rack = app.synth.rack;
  if (piece >= rack.kit_files.size()) return;
  const bool free = rack.kit_free;
  const auto& file = rack.kit_files[piece];
  // A file counts only in the free mode; in the automatic one the box shows the same word whatever
  // kit_files holds.
  const bool has_file = free && file.has_value();
  const Palette& colors = palette();
  // Outside the free mode the box senses hover alone: it keeps its tooltip but takes no clicks.
  const gui::Response response =
      ui.interact(rect, ui.id("kit-file").with(piece), free ? gui::Sense::click : gui::Sense::hover);
  const gui::Painter& painter = ui.painter();
  const gui::Color fill = has_file ? colors.sung.faded(0.22f)
                          : free   ? colors.danger.faded(response.hovered() ? 0.28f : 0.12f)
                                 : (colors.light ? gui::Color::black_alpha(9) : gui::Color::white_alpha(14));
  painter.fill(rect, 2, fill);
  std::string text;
  gui::Color ink = colors.dim;
  if (has_file) {
    text = file_stem(*file);
    ink = colors.sung;
  } else if (free && rack.kit_mix) {
    text = "SoundFont";
  } else if (free) {
    text = tr("เลือกไฟล์…");
    ink = colors.danger;
  } else {
    text = tr("โปรแกรม");
  }
  painter.clipped(rect.shrink({3, 0})).text(rect.center(), gui::Anchor::center, text, 10.5f, ink);
  response.tooltip(free ? tr("กดเพื่อเลือกไฟล์ WAV ให้ชิ้นนี้ · คลิกขวาเพื่อกลับเป็นไฟล์อัตโนมัติ")
                        : tr("โหมดอัตโนมัติ — สลับเป็น \"เลือกไฟล์ WAV เอง\" ด้านบนเพื่อเลือกไฟล์เอง"));
  if (!free) return;
  if (response.clicked() && !app.dialogs.is_open()) {
    open_dialog(
        app, {.kind = DialogKind::drum_sound, .slot = piece, .start = find_drum_wav_dir(app.host.folders)});
  }
  // A right-click drops the chosen file by passing no path, and only where there is one to drop.
  if (response.secondary_clicked() && has_file) set_rack_font(app, piece, std::nullopt);
}

}  // namespace zov::player::ui::mixer
