/*
 * Works out a pan and a depth for the channels and drum pieces that a MIDI song plays, and writes
 * them into the live strips through `set_strip`. `stage_placements` gives the places,
 * `placed_strip` turns one into strip settings, and `apply_stage_layout` notes the strip before
 * and after in `app.mix.stage.undo`. An earlier placement has to be taken back before a new one
 * goes in, or placed values would be noted as the user's own. `auto_stage_layout` starts this for
 * a new song, with `stage.uid` marking the song that is done.
 */
#include "mix/stage_layout.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/host.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

// `stage_family` numbers the families 0 to 16, and the three tables below are read by that number,
// so a new family needs a row in each.
constexpr std::size_t family_count = 17;

// One family's place: a single channel's pan, the pan of the first and last of several, and the depth.
struct Spot {
  float alone;
  float first;
  float last;
  float depth;
};

constexpr std::array<Spot, family_count> band = {{
    {0, 0, 0, 0.05f},
    {0.6f, 0.45f, 0.75f, 0.55f},
    {-0.8f, -0.9f, -0.7f, 0.6f},
    {-0.55f, -0.6f, 0.6f, 0.45f},
    {-0.2f, -0.2f, -0.2f, 0.7f},
    {0, -0.6f, 0.6f, 0.75f},
    {0, 0, 0, 0.95f},
    {0.3f, 0.15f, 0.45f, 0.8f},
    {0.5f, 0.4f, 0.6f, 0.82f},
    {0.15f, 0.15f, 0.15f, 0.8f},
    {0.4f, 0.2f, 0.6f, 0.8f},
    {0.6f, 0.4f, 0.8f, 0.65f},
    {-0.35f, -0.5f, -0.2f, 0.65f},
    {-0.35f, -0.5f, -0.2f, 0.65f},
    {0.8f, 0.65f, 0.95f, 0.6f},
    {0.4f, 0.2f, 0.6f, 0.35f},
    {0.25f, 0.05f, 0.45f, 0.8f},
}};

constexpr std::array<Spot, family_count> jazz = {{
    {0, 0, 0, 0},
    {-0.55f, -0.55f, -0.55f, 0.5f},
    {-0.7f, -0.7f, -0.7f, 0.55f},
    {0.2f, 0, 0.4f, 0.4f},
    {-0.1f, -0.1f, -0.1f, 0.65f},
    {0, -0.5f, 0.5f, 0.8f},
    {0.5f, 0.5f, 0.5f, 0.9f},
    {0.25f, 0.1f, 0.4f, 0.2f},
    {0.45f, 0.35f, 0.55f, 0.25f},
    {0.35f, 0.15f, 0.55f, 0.25f},
    {0.35f, 0.15f, 0.55f, 0.25f},
    {-0.1f, -0.3f, 0.1f, 0.2f},
    {-0.3f, -0.45f, -0.15f, 0.25f},
    {-0.3f, -0.45f, -0.15f, 0.25f},
    {0.7f, 0.7f, 0.7f, 0.5f},
    {0.4f, 0.2f, 0.6f, 0.3f},
    {0.3f, 0.3f, 0.3f, 0.8f},
}};

// The strings' depth also grows along the section: see `orchestra_spot`.
constexpr std::array<Spot, family_count> orchestra = {{
    {0, 0, 0, 0},
    {0.3f, 0.3f, 0.3f, 0.25f},
    {-0.8f, -0.8f, -0.8f, 0.9f},
    {0.7f, 0.7f, 0.7f, 0.4f},
    {0.75f, 0.75f, 0.75f, 0.55f},
    {0, -0.75f, 0.75f, 0.3f},
    {0, 0, 0, 0.95f},
    {0.3f, 0.2f, 0.4f, 0.85f},
    {0.55f, 0.45f, 0.65f, 0.85f},
    {-0.55f, -0.55f, -0.55f, 0.8f},
    {0.45f, 0.3f, 0.6f, 0.85f},
    {0, -0.15f, 0.15f, 0.62f},
    {0.05f, -0.15f, 0.25f, 0.62f},
    {-0.25f, -0.25f, -0.25f, 0.6f},
    {0, -0.4f, 0.4f, 0.5f},
    {0.4f, 0.2f, 0.6f, 0.35f},
    {0, 0, 0, 0.9f},
}};

// Spreads several channels of one family evenly from `first` to `last`. In `band`, family 1 stands
// at 0.6 when alone, two channels at 0.45 and 0.75, and the second of three at 0.6. Taking `alone`
// below two channels also avoids a division by zero in `count - 1`.
StageSpot spot_in(const std::array<Spot, family_count>& table, std::size_t count, std::size_t index,
                  std::size_t family) {
  const Spot& spot = table[std::min(family, family_count - 1)];
  if (count < 2) return {spot.alone, spot.depth};
  const float s = static_cast<float>(index) / static_cast<float>(count - 1);
  return {spot.first + (spot.last - spot.first) * s, spot.depth};
}

// The next three tables are read at `layout - 1`. A piece's pan is its `piece_spread` times the
// layout's spread plus its centre: 0.6 in layout 3 gives 0.6 * 0.7 + 0.5 = 0.92.
constexpr std::array<float, 5> drum_depth = {0.9f, 0.5f, 0.75f, 0.95f, 0};
constexpr std::array<float, 5> drum_spread = {0.8f, 0.6f, 0.7f, 0.7f, 1.0f};
constexpr std::array<float, 5> drum_centre = {0, 0, 0.5f, 0, 0};
constexpr std::array<float, synth::drum_piece_count> piece_spread = {
    0, 0.05f, 0.45f, 0.2f, 0.55f, -0.25f, 0.3f, -0.1f, -0.4f, -0.55f, 0.6f, -0.6f, -0.5f, -0.5f};

StageSpot layout_spot(std::size_t layout, std::size_t count, std::size_t index, std::size_t family) {
  switch (layout) {
    case 1: return stage_spot(count, index, family);
    case 2: {
      const auto spot = stage_spot(count, index, family);
      // Layout 2 is the `band` placing drawn in: a pan of -0.8 becomes -0.6, and a depth of 0.6
      // becomes 0.3.
      return {spot.pan * 0.75f, spot.depth * 0.5f};
    }
    case 3: return spot_in(jazz, count, index, family);
    case 4: {
      auto spot = spot_in(orchestra, count, index, family);
      // Each further channel of family 5 stands deeper: with four, the depths are 0.3, 0.35, 0.4
      // and 0.45. A single one keeps the table's 0.3.
      if (family == 5 && count >= 2)
        spot.depth = 0.3f + 0.2f * static_cast<float>(index) / static_cast<float>(count);
      return spot;
    }
    // Layout 5 keeps the pans of `band` at depth 0, for which `placed_strip` gives a `reverb_add`
    // of -0.1 and no treble cut.
    default: return {stage_spot(count, index, family).pan, 0};
  }
}

float clamp1(float value) {
  return std::clamp(value, -1.0f, 1.0f);
}

synth::StripParams& strip_of(MixerState& mix, const StageUndo& undo) {
  return undo.kind == StripKind::channel ? mix.channels[undo.index] : mix.kit[undo.index];
}

// Puts back just the settings that still hold exactly what the placement left. If the user has
// moved only the pan, the pan stays while the EQ and the reverb return. The three EQ values go
// back together or not at all, so that old and new ones are never mixed.
synth::StripParams taken_back(synth::StripParams now, const StageUndo& undo) {
  if (now.pan == undo.after.pan) now.pan = undo.before.pan;
  if (now.eq_high_hz == undo.after.eq_high_hz && now.eq_high_db == undo.after.eq_high_db &&
      now.eq_off == undo.after.eq_off) {
    now.eq_high_hz = undo.before.eq_high_hz;
    now.eq_high_db = undo.before.eq_high_db;
    now.eq_off = undo.before.eq_off;
  }
  if (now.reverb_add == undo.after.reverb_add) now.reverb_add = undo.before.reverb_add;
  return now;
}

}  // namespace

const std::array<std::string_view, stage_layout_count> stage_layout_names = {
    "ไม่จัดตำแหน่ง", "วงเต็มวง+เครื่องเป่า", "วงแบนด์ในร้าน", "แจ๊สคอมโบ", "ออร์เคสตรา", "สเตอริโอกว้าง"};

StageSpot stage_spot(std::size_t count, std::size_t index, std::size_t family) {
  return spot_in(band, count, index, family);
}

// The program runs are tested in rising order, so a lone program has to come before the run that
// holds it: 47 gives family 6 only because it is tested ahead of `p <= 55`.
std::size_t stage_family(std::size_t channel, std::optional<std::uint8_t> program) {
  if (channel == melody_channel) return 0;
  if (!program) return 16;
  const int p = *program & 0x7F;
  if (p <= 7) return 1;
  if (p <= 15) return 15;
  if (p <= 23) return 2;
  if (p <= 31) return 3;
  if (p <= 39) return 4;
  if (p == 47) return 6;
  if (p <= 55) return 5;
  if (p == 56) return 7;
  if (p <= 59) return 8;
  if (p == 60) return 9;
  if (p <= 63) return 10;
  if (p <= 67) return 11;
  if (p <= 71) return 12;
  if (p <= 79) return 13;
  if (p <= 103) return 14;
  if (p <= 112) return 15;
  return 16;
}

std::vector<StagePlacement> stage_placements(const App& app, std::size_t layout) {
  layout = std::min(layout, stage_layout_count - 1);
  // Leaves before the drum tables are read at `layout - 1`, which for 0 would wrap round to a huge
  // index.
  if (layout == 0) return {};
  const auto& song = app.synth.transport.song;
  const std::uint16_t mask = song ? song->note_channels : 0;
  std::vector<std::pair<std::size_t, std::size_t>> channels;  // channel, family
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (channel == drum_channel || !(mask & (1u << channel))) continue;
    const auto live = channel_live_program(app.synth, channel);
    channels.emplace_back(channel, stage_family(channel, live ? std::optional(live->program) : std::nullopt));
  }
  std::vector<StagePlacement> placements;
  for (const auto& [channel, family] : channels) {
    // The place within a family follows channel order: with channels 1, 4 and 6 in one family,
    // channel 4 gets index 1 of 3.
    std::size_t count = 0, index = 0;
    for (const auto& [other, other_family] : channels) {
      if (other_family != family) continue;
      if (other < channel) ++index;
      ++count;
    }
    const auto spot = layout_spot(layout, count, index, family);
    placements.push_back({StripKind::channel, channel, clamp1(spot.pan), clamp1(spot.depth)});
  }
  for (const auto piece : used_drum_pieces(app)) {
    placements.push_back({StripKind::piece, piece,
                          clamp1(piece_spread[piece] * drum_spread[layout - 1] + drum_centre[layout - 1]),
                          drum_depth[layout - 1]});
  }
  return placements;
}

// Depth 0.8 gives a `reverb_add` of 0.3 and -4 dB at 8000 Hz; depth 0.2 gives a `reverb_add` of 0,
// and a smaller one goes below that, down to -0.1.
synth::StripParams placed_strip(const synth::StripParams& strip, const StagePlacement& placement) {
  synth::StripParams placed = strip;
  const float distance = std::clamp(placement.depth, 0.0f, 1.0f);
  placed.pan = placement.pan;
  placed.reverb_add = distance * 0.5f - 0.1f;
  const auto flat = [](float db) { return std::abs(db) < 0.05f; };
  // A strip whose mid, high-mid or high band is already shaped keeps its EQ whole and takes only
  // the pan and the reverb.
  if (flat(strip.eq_mid_db) && flat(strip.eq_hmid_db) && flat(strip.eq_high_db)) {
    placed.eq_high_hz = 8000;
    placed.eq_high_db = -5 * distance;
    // A strip that still shapes its low band keeps its EQ on.
    if (!flat(placed.eq_high_db))
      placed.eq_off = false;
    else if (flat(strip.eq_low_db))
      placed.eq_off = true;
  }
  return placed;
}

void apply_stage_layout(App& app, std::size_t layout) {
  layout = std::min(layout, stage_layout_count - 1);
  app.settings.stage.layout = layout;
  // Has to come before the strips are read, so that `before` is the strip without the old
  // placement. It also clears the uid, which is why that is set at the end.
  undo_stage_layout(app);
  for (const auto& placement : stage_placements(app, layout)) {
    const auto* current = find_strip(app.synth, placement.kind, placement.index);
    if (!current) continue;
    const auto before = *current;
    const auto after = placed_strip(before, placement);
    set_strip(app.synth, placement.kind, placement.index, after);
    // What the mirror holds, limited, is what a later comparison meets.
    app.mix.stage.undo.push_back(
        {placement.kind, placement.index, before, *find_strip(app.synth, placement.kind, placement.index)});
  }
  if (app.playing.current) app.mix.stage.uid = app.playing.current->song.uid;
}

void undo_stage_layout(MixerState& mix, const StageLog& log) {
  for (const auto& undo : log.undo) strip_of(mix, undo) = taken_back(strip_of(mix, undo), undo);
}

// With the uid cleared, `auto_stage_layout` takes the song as not yet placed. A strip that can no
// longer be found is passed over, and its entry is dropped with the rest.
void undo_stage_layout(App& app) {
  app.mix.stage.uid.reset();
  const auto undo = std::exchange(app.mix.stage.undo, {});
  for (const auto& each : undo) {
    const auto* current = find_strip(app.synth, each.kind, each.index);
    if (current) set_strip(app.synth, each.kind, each.index, taken_back(*current, each));
  }
}

void auto_stage_layout(App& app) {
  const auto& current = app.playing.current;
  auto& stage = app.mix.stage;
  if (!current || app.settings.stage.layout == 0 || find_song_mix(app.settings, current->song.uid) ||
      stage.uid == current->song.uid)
    return;
  // 0 means that no wait is running. A start later than `app.now` would stretch the wait past its
  // second, so it is set anew.
  if (stage.wait_since == 0 || stage.wait_since > app.now) stage.wait_since = app.now;
  const auto& song = app.synth.transport.song;
  if (!song || song->note_channels == 0) return;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    // Neither of these two is waited for: the melody is family 0 whatever it plays, and the drums
    // are placed piece by piece.
    if (channel == melody_channel || channel == drum_channel || !(song->note_channels & (1u << channel)))
      continue;
    if (!channel_live_program(app.synth, channel) && app.now - stage.wait_since <= 1.0) {
      app.host.repaint(0.1);
      return;
    }
  }
  stage.wait_since = 0;
  apply_stage_layout(app, app.settings.stage.layout);
}

}  // namespace zov::player
