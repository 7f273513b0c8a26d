/*
 * Carries a music style from the settings into the sound: the routing of the sound files, the
 * levels, the master chain, the drums and the room of the microphone. The functions that choose
 * something store it in `settings.style` first, and then call the `apply_` functions, which read
 * it from there. Levels, master chain and room act only while the sound follows the style and the
 * song's mix is not locked; the sound file is routed regardless. Drum and bus levels are set
 * outright from a remembered list, while the family levels are offsets on top of the channel
 * faders, so the offset in force has to be stored.
 */
#include "mix/genre.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "app/app.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "mix/genre_presets.h"
#include "mix/mix_memory.h"
#include "mix/stem_styles.h"
#include "stems/stems.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

// Per style: kick, snare, hi-hat, toms, cymbals, other percussion, cowbell, then the drum, music, plucked,
// wind and bowed buses; then the offsets of the plucked, keys, strings, winds and synth families.
constexpr std::array<std::array<float, 17>, genre_count> genre_table = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, -1, 0, -2, 1.5, 1, -1, 0, 1, 1, 0, 1, 1, 0, 1, -1},
    {1, 1.5, 0, 0, -1, -3, -3, 0, 0, 1, -1, 1, 1, 0.5, 1, -1, 0},
    {1, 2, -1, 1, -2, -2, -3, 1, 0, 2, -1, -2, 1, 0, -1, -0.5, -1},
    {2, 3, 1, 2, 0, -3, -2, 1, 1, 0, 0, 1, 0, 1, 1, 0, 2},
    {3, 3, 0, 2, 1, -4, -4, 2, 0, 3, -3, -3, 1.5, -0.5, -1.5, -1.5, -0.5},
    {1, 4, 1.5, 0, 0, 3, 5, 1, 1, 1, 2, -2, 1, 1.5, -1, 1.5, 0},
    {-4, -4, -4, -3, -3, 3, 0, -3, 1, 2, 2, 1, 1, 0, 0.5, 1, -1.5},
    {1, 4, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1},
    {-1.5, -1, -2, -1, -2, -2, -4, -1, 0, -1, 1, 1.5, -1, 1.5, 1.5, 1.5, -2},
}};

// The column of `genre_table` that each drum piece takes.
constexpr std::array<std::size_t, synth::drum_piece_count> piece_column = {0, 1, 2, 3, 4, 5, 6,
                                                                           3, 3, 4, 4, 4, 4, 4};

// Column of the family offset for a program, past the levels; none for a program of no family.
std::optional<std::size_t> family_column(std::uint8_t program) {
  const int p = program;
  // The columns start at 12 because 0 to 11 hold the levels of the pieces and buses.
  if ((p >= 24 && p <= 39) || (p >= 104 && p <= 108)) return 12;
  if (p <= 7 || (p >= 16 && p <= 23)) return 13;
  if ((p >= 40 && p <= 51) || p == 110) return 14;
  if ((p >= 56 && p <= 79) || p == 109 || p == 111) return 15;
  if (p >= 80 && p <= 103) return 16;
  // Programs 8 to 15, 52 to 55 and from 112 on end here, and their channels get an offset of 0.
  return std::nullopt;
}

struct Room {
  float reverb, room, echo, echo_time, echo_feedback;
};
// Room 1 is the first row; room 0 follows the style and has none.
constexpr std::array<Room, 6> rooms = {{
    {0.24f, 0.3f, 0.176f, 0.14f, 0.3f},
    {0.24f, 0.5f, 0.064f, 0.2f, 0.2f},
    {0.36f, 0.85f, 0.12f, 0.26f, 0.3f},
    {0.064f, 0.2f, 0.16f, 0.4f, 0.3f},
    {0.096f, 0.3f, 0, 0.2f, 0.2f},
    {0.32f, 0.75f, 0.144f, 0.34f, 0.35f},
}};

// An index past the last style shares the last one's key: 12 gives "g9". The drum styles use the
// same map under "d", so the letter keeps the two apart.
std::string memory_key(std::size_t genre) {
  return fmt::format("g{}", std::min(genre, genre_count - 1));
}

// Null when the list is too short, the style has no path or the path is empty. The pointer leads
// into the settings, so it must not be kept across a change of the list.
const std::optional<std::string>* own_font(const App& app, std::size_t genre) {
  const auto& fonts = app.settings.style.fonts;
  if (genre >= fonts.size() || !fonts[genre] || fonts[genre]->empty()) return nullptr;
  return &fonts[genre];
}

// Compares the text of the paths without asking the disk: "fonts/./a.sf2" equals "fonts/a.sf2",
// but a link does not equal its target.
bool same_path(std::string_view a, std::string_view b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

void use_levels(App& app, std::size_t genre) {
  genre_presets::restore_groups(app.synth, remembered_genre_levels(app, genre));
  apply_genre_family_levels(app, genre);
}

void apply_room(App& app, std::size_t room) {
  // Room 0 leaves the microphone as it was.
  if (room < 1 || room > rooms.size()) return;
  const auto& values = rooms[room - 1];
  auto& mic = *app.synth.live.mic;
  using synth::MicParam;
  mic.set_param(synth::voice_strip, MicParam::reverb, values.reverb);
  mic.set_param(synth::voice_strip, MicParam::room, values.room);
  mic.set_param(synth::voice_strip, MicParam::echo, values.echo);
  mic.set_param(synth::voice_strip, MicParam::echo_time, values.echo_time);
  mic.set_param(synth::voice_strip, MicParam::echo_feedback, values.echo_feedback);
}

}  // namespace

const std::array<std::string_view, genre_count> genre_names = {
    "ทั่วไป", "ลูกทุ่ง", "สตริง", "เพื่อชีวิต", "ยุค 80-90", "ร็อค", "หมอลำ", "ดนตรีไทย", "วาไรตี้", "ลูกกรุง"};

const std::array<std::string_view, 7> room_names = {"ตามแนว",  "ห้องคาราโอเกะ", "ฮอลล์เล็ก", "ฮอลล์ใหญ่",
                                                    "กลางแจ้ง", "ห้องอาหาร",     "คอนเสิร์ต"};

std::size_t current_genre(const App& app) {
  return std::min(app.settings.style.genre, genre_count - 1);
}

// The order is that of `snapshot_groups` and `restore_groups`, which read the list by position: 14
// pieces, then the five buses from columns 7 to 11. Piece 7 takes column 3, the toms.
std::vector<float> genre_levels(std::size_t genre) {
  const auto& row = genre_table[std::min(genre, genre_count - 1)];
  std::vector<float> levels;
  for (const auto column : piece_column) levels.push_back(row[column]);
  for (std::size_t column = 7; column < 12; ++column) levels.push_back(row[column]);
  return levels;
}

std::vector<float> remembered_genre_levels(const App& app, std::size_t genre) {
  const auto& memory = app.settings.style.level_memory;
  if (const auto kept = memory.find(memory_key(genre)); kept != memory.end()) return kept->second;
  return genre_levels(genre);
}

std::optional<std::size_t> own_font_entry(const App& app, std::size_t genre) {
  const auto* path = own_font(app, genre);
  if (!path) return std::nullopt;
  const auto& entries = app.synth.rack.entries;
  const auto match = std::find_if(entries.begin(), entries.end(),
                                  [&](const RackEntry& entry) { return same_path(entry.path, **path); });
  if (match == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(match - entries.begin());
}

void apply_genre_font(App& app) {
  const auto genre = current_genre(app);
  // General's file is looked up only when the style names none. A style whose own file is not
  // loaded goes straight to the first entry of the rack.
  const auto entry = own_font_entry(app, own_font(app, genre) ? genre : 0);
  route_all_channels(app.synth, entry.value_or(0));
}

void apply_genre_preset(App& app, std::size_t genre) {
  if (!app.settings.style.preset || is_mix_locked(app)) return;
  // A song that plays from stems gets the style's stem mix as well.
  if (app.stems.stem_song_on && !app.synth.stems.levels.empty())
    apply_multitrack_mix_style(app, stem_style::genre);
  if (!own_font(app, genre)) {
    genre_presets::master_chain(app.synth, genre, app.settings.style.room);
    apply_room(app, app.settings.style.room);
    notify(app.toasts, trf("ตั้งเสียงสำเร็จรูปของแนว {} แล้ว (เอฟเฟกต์รวมและชุดกลอง)",
                           tr(genre_names[std::min(genre, genre_count - 1)])));
  } else {
    // The microphone keeps the room that it had, since `apply_room` belongs to the other case.
    genre_presets::clear_master(app.synth);
    notify(app.toasts, "ใช้ซาวด์ฟอนต์ที่คุณเลือกเอง: ล้างเอฟเฟกต์สำเร็จรูปแล้ว เสียงเป็นแบบคลีน");
  }
}

void apply_genre_family_levels(App& app, std::size_t genre) {
  auto& offsets = app.settings.style.chan_offsets;
  offsets.resize(channel_count, 0.0f);  // one per channel: a longer stored list loses its tail
  const auto& row = genre_table[std::min(genre, genre_count - 1)];
  const auto& song = app.synth.transport.song;
  const std::uint16_t used = song ? song->note_channels : 0;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (channel == melody_channel || channel == drum_channel || !(used & (1u << channel))) continue;
    // Stays 0 for a channel with no live program or no family, which takes the previous style's
    // offset away again.
    float target = 0;
    if (const auto live = channel_live_program(app.synth, channel))
      if (const auto column = family_column(live->program)) target = row[*column];
    // A stored offset that is not a number counts as none, so that it cannot spoil the gain.
    const float now = std::isfinite(offsets[channel]) ? offsets[channel] : 0.0f;
    // Leaves out changes too small to hear, so that a strip is not set for nothing.
    if (std::abs(target - now) > 0.001f) {
      auto strip = app.synth.mixer.channels[channel];
      strip.gain_db += target - now;
      set_strip(app.synth, StripKind::channel, channel, strip);
    }
    // Must follow the gain: a second call with the same style then finds no difference and does
    // not add the offset twice.
    offsets[channel] = target;
  }
}

void choose_genre(App& app, std::size_t genre) {
  genre = std::min(genre, genre_count - 1);
  if (genre == current_genre(app)) return;
  const auto old = current_genre(app);
  app.settings.style.genre = genre;
  if (app.settings.style.preset && !is_mix_locked(app)) {
    // The faders still show the style being left, so they are saved before `use_levels` overwrites
    // them.
    app.settings.style.level_memory[memory_key(old)] = genre_presets::snapshot_groups(app.synth);
    // The drum sound of the new style replaces a drum style chosen by hand.
    app.settings.style.drum_preset.reset();
    use_levels(app, genre);
  }
  // Runs even when the sound does not follow the style or the mix is locked.
  apply_genre_font(app);
  apply_genre_preset(app, genre);
}

void set_genre_sound(App& app, bool on) {
  app.settings.style.preset = on;
  // Switching off stops later changes but takes nothing back; the sound stays as it is.
  if (!on) return;
  const auto genre = current_genre(app);
  apply_genre_preset(app, genre);
  // The order matters little to the gains, because the ready-made sound keeps each piece's gain
  // and the levels are set here afterwards.
  if (!is_mix_locked(app)) use_levels(app, genre);
}

void choose_room(App& app, std::size_t room) {
  room = std::min(room, room_names.size() - 1);
  // The stored room is clamped too, so a stored value past the last counts as the last one, 6.
  if (std::min(app.settings.style.room, room_names.size() - 1) == room) return;
  app.settings.style.room = room;
  apply_genre_preset(app, current_genre(app));
  if (!app.settings.style.preset || is_mix_locked(app))
    notify(app.toasts, "โหมดห้องจะมีผลเมื่อเปิด \"เสียงตามแนว\" และไม่ได้ล็อกมิกซ์ของเพลง");
}

void set_genre_font(App& app, std::size_t genre, std::optional<std::string> path) {
  if (genre >= genre_count) return;
  auto& fonts = app.settings.style.fonts;
  // Grows the list and never shortens it, so entries past the last style survive.
  if (fonts.size() < genre_count) fonts.resize(genre_count);
  fonts[genre] = std::move(path);
  apply_genre_font(app);
  // For a style that is not in force the new file is merely remembered.
  if (genre == current_genre(app)) apply_genre_preset(app, genre);
}

void use_genre_font(App& app, std::size_t genre, const std::string& path) {
  if (genre >= genre_count) return;
  if (!exists(path) || is_folder(path))
    return notify_error(app.toasts, trf("ไม่พบซาวด์ฟอนต์: {}", path::file_name(path)));
  // A file that does not load ends here, before the settings are touched.
  if (const auto loaded = load_soundfonts(app.synth, path); !loaded)
    return notify_error(app.toasts, loaded.error().message);
  auto& fonts = app.settings.style.fonts;
  if (fonts.size() < genre_count) fonts.resize(genre_count);
  fonts[genre] = path;
  // Has to be set before the calls below, as `apply_genre_font` takes the style from the settings.
  app.settings.style.genre = genre;
  apply_genre_font(app);
  apply_genre_preset(app, genre);
}

}  // namespace zov::player
