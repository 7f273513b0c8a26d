/*
 * Lights the pieces of the kit picture by the levels of their strips, and turns a click into a
 * drum hit and a choice. Three numberings meet here: a spot in the picture leads through its key
 * label to a pad, and the pad's note leads to a piece. The levels, `selected` and the result are
 * counted in pieces, the hovered place in spots. Levels and the click are dealt with first, then
 * the picture is painted, then the lights over it.
 */
#include "full/rhythm/drum_kit_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "full/rhythm/kit_picture.h"
#include "rhythm/pads.h"
#include "synth/readings.h"
#include "ui/kit.h"
#include "zov_synth/instrument/drum_map.h"

namespace zov::player::ui {
namespace {

constexpr float silence = 0.00001f;

// The piece that the default map gives the pad's note; none for a note that no piece of its own plays.
std::optional<std::size_t> piece_of(const DrumPad& pad) {
  const synth::DrumPiece piece = synth::DrumMap{}.piece_of(pad.note);
  if (piece == synth::DrumPiece::other) return std::nullopt;
  return synth::index_of(piece);
}

// std::max gives no dependable answer when a side is NaN, so the other side is taken instead. With
// both NaN the result is NaN, which piece_level turns into 0.
float louder(synth::Frame peaks) {
  if (std::isnan(peaks.left)) return peaks.right;
  if (std::isnan(peaks.right)) return peaks.left;
  return std::max(peaks.left, peaks.right);
}

}  // namespace

float piece_level(float peak) {
  // Written as a negated comparison so that NaN ends here too, as well as zero, whose logarithm
  // has no finite value.
  if (!(peak > silence)) return 0;
  // The 54 dB from -48 to +6 are spread over 0 to 1: a peak of 1.0 is 0 dB and gives 48 / 54 =
  // 0.89, a peak of 0.5 is about -6 dB and gives 0.78.
  return std::clamp((20 * std::log10(peak) + 48) / 54, 0.0f, 1.0f);
}

std::optional<std::size_t> drum_kit_view(gui::Ui& ui, App& app, float width, bool mark,
                                         std::size_t selected) {
  gui::Context& ctx = ui.ctx();
  const float scale = width / kit_picture_width;
  const auto area = ui.allocate({width, kit_picture_height * scale}, gui::Sense::click);
  const gui::Rect rect = area.rect;

  std::array<float, synth::drum_piece_count> levels{};
  for (std::size_t piece = 0; piece < levels.size(); ++piece) {
    levels[piece] = piece_level(louder(strip_peaks(app.synth, StripKind::piece, piece)));
  }

  const auto& pointer = ctx.input().pointer;
  std::optional<std::size_t> hovered;
  if (pointer.pos && rect.contains(*pointer.pos)) {
    hovered =
        spot_at(pointer.pos->x, pointer.pos->y, {.left = rect.left(), .top = rect.top(), .width = width});
  }
  const auto pad_of = [](std::size_t spot) { return pad_for_label(kit_spots()[spot].key_label); };
  std::optional<std::size_t> chosen;
  if (area.clicked() && hovered) {
    // A spot whose pad has no piece of its own neither sounds nor gets chosen, as there is no
    // strip to show for it.
    if (const auto pad = pad_of(*hovered); pad && piece_of(drum_pads()[*pad])) {
      hit_pad(app.synth, drum_pads()[*pad].note);
      chosen = piece_of(drum_pads()[*pad]);
    }
  }

  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  if (const auto texture = kit_picture_texture(ctx)) {
    painter.image(texture, rect);
  } else {
    painter.fill(rect, colors.raised);
  }
  painter.outline(rect, 0, {1, colors.line});

  bool sounding = false;
  const auto spots = kit_spots();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const auto pad = pad_of(i);
    const auto piece = pad ? piece_of(drum_pads()[*pad]) : std::nullopt;
    if (!piece) continue;
    const KitSpot& spot = spots[i];
    const gui::Vec2 center{rect.left() + spot.x * scale, rect.top() + spot.y * scale};
    const gui::Vec2 radii{spot.radius_x * scale, spot.radius_y * scale};
    // Steeper than the level itself: 0.5 gives 0.4, anything up to about 0.23 stays dark and 0.9
    // is already full, so faint ringing does not keep a piece lit.
    const float glow = std::clamp(levels[*piece] * 1.5f - 0.35f, 0.0f, 1.0f);
    const bool is_hovered = hovered == i;
    if (glow > 0.02f) {
      painter.ellipse(center, radii, colors.sung.faded(0.75f * glow), {2.5f, colors.sung});
      sounding = true;
    } else if (mark && *piece == selected) {
      painter.ellipse(center, radii, is_hovered ? gui::Color::white_alpha(40) : gui::transparent,
                      {2, colors.accent});
    } else if (is_hovered) {
      painter.ellipse(center, radii, gui::Color::white_alpha(40), {1.5f, colors.accent});
    }
  }
  // Keeps the frames coming while a light is on, so that it follows the sound down without any
  // input.
  if (sounding) ctx.request_repaint();

  const auto pad = hovered ? pad_of(*hovered) : std::nullopt;
  area.tooltip(pad ? trf("{} · คลิกเพื่อเลือกชิ้นนี้ปรับเสียง และตีฟังเสียงหนึ่งที", tr(drum_pads()[*pad].name))
                   : std::string(tr("ชุดกลอง: ชิ้นที่กำลังดังจะมีไฟติดขึ้น · คลิกชิ้นไหนก็ได้เพื่อเลือกปรับชิ้นนั้น")));
  return chosen;
}

}  // namespace zov::player::ui
