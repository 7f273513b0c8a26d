/*
 * Brings the look in line with the settings and does the steps on either side of a frame's layout.
 * The lyric font is followed on every call, but the palette is installed, and copied to the
 * phones' theme, only when the wanted skin differs from the one last applied, which is kept in the
 * gui context. What the end of one frame notes there about open menus is for the next to read.
 */
#include "ui/root/root_layout.h"

#include "app/app.h"
#include "config/settings.h"
#include "remote/remote_server.h"
#include "score/score_tracker.h"
#include "skin/skin.h"
#include "sound/tune_key.h"
#include "ui/root/window_ids.h"
#include "ui/style/fonts.h"
#include "ui/style/style.h"

namespace zov::player::ui {

struct AppliedSkin {
  config::Skin skin;
  config::CustomTheme custom;
  UiLook look;

  // Compares every field, so whatever else the palette comes to depend on must be added as a
  // field, or its changes go unnoticed.
  bool operator==(const AppliedSkin&) const = default;
};

namespace {

// The phone's page takes on the skin's colours.
void share_palette_with_phones(RemoteTheme& theme) {
  // Reads the installed palette, so it must run after set_palette.
  const Palette& colors = palette();
  const auto rgb = [](gui::Color color) {
    const auto plain = color.straight();
    return config::Rgb{plain[0], plain[1], plain[2]};
  };
  theme = {.ink = rgb(colors.ink),
           .panel = rgb(colors.panel),
           .raised = rgb(colors.raised),
           .line = rgb(colors.line),
           .text = rgb(colors.text),
           .dim = rgb(colors.dim),
           .accent = rgb(colors.accent),
           .sung = rgb(colors.sung),
           .danger = rgb(colors.danger),
           .glass = rgb(colors.glass),
           .light = colors.light};
}

}  // namespace

void follow_appearance(App& app, gui::Context& ctx) {
  follow_lyric_font(app, ctx);

  const config::Settings& settings = app.settings;
  const AppliedSkin wanted = {.skin = effective_skin(settings, app.host),
                              .custom = settings.skins.theme_custom,
                              .look = std::min(settings.ui.look, UiLook::classic)};
  // Nothing is found on the first frame, so the colours are then installed without a comparison.
  if (const auto* applied = kept::applied_skin.find(ctx); applied && *applied == wanted) return;
  set_palette(ctx, skin_palette(wanted.skin, wanted.custom), wanted.look);
  kept::applied_skin.set(ctx, wanted);
  share_palette_with_phones(app.remote.theme);
}

void begin_layout(App& app) {
  follow_song_key(app);
  score_tracker_step(app);
}

void end_layout(gui::Context& ctx) {
  kept::popup_open_last_frame.set(ctx, ctx.is_menu_open());
}

}  // namespace zov::player::ui
