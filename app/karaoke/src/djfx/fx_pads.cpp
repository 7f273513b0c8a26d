/*
 * Carries the pads' files between the settings and the sound slots. A change is decoded into its
 * slot first and stored only once that has worked, so the settings never gain a file that failed
 * to load.
 */
#include "djfx/fx_pads.h"

#include "app/app.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "djfx/djfx.h"
#include "synth/output.h"
#include "zov_base/numeric.h"
#include "zov_i18n/tr.h"

namespace zov::player {

void init_fx_pads(App& app) {
  djfx::init_slots(app.settings.pads.dj_custom);
}

void set_fx_pad_sound(App& app, std::size_t pad, const std::optional<std::string>& path) {
  if (pad >= djfx::slot_count) return;
  const auto loaded = djfx::load_slot(pad, path, saturate<std::uint32_t>(app.synth.outputs.rate));
  if (!loaded) return report_error(app.toasts, trf("เปิดไฟล์เสียงไม่ได้: {}", loaded.error().message));
  auto& stored = app.settings.pads.dj_custom;
  // A shorter list grows by empty entries, which init_slots() takes as no file.
  stored.resize(djfx::slot_count);
  stored[pad] = path.value_or("");
  notify(app.toasts, path ? "ใส่เสียงของคุณที่ปุ่มแล้ว" : "กลับไปใช้เสียงของโปรแกรมแล้ว");
}

}  // namespace zov::player
