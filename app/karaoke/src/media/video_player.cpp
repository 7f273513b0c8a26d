/*
 * Keeps the list of videos and the state of the one that plays, and steers a web view that does
 * the decoding. Starting a file only changes the state and marks a reload; place_video later
 * navigates the view or makes one. In the other direction, video_tick polls the page, turns its
 * events into state, acts on the keys, and last settles which window the view belongs to. Moving
 * between windows drops the view, and the next one resumes from the place, pause and volume
 * written into its address. The list is addressed by index: `visible` and `current` both point
 * into `files`, so they must be renewed whenever it changes.
 */
#include "media/video_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "app/app.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/playback.h"
#include "media/address_filter.h"
#include "media/media.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_json/value.h"
#include "zov_platform/system_info.h"

namespace zov::player {
namespace {

constexpr double poll_every = 0.1;       // seconds between looks at the page's queue
constexpr double frame_while_on = 0.12;  // seconds: the polls go on while nothing else moves
constexpr double restart_after = 3;      // seconds into a video, Previous restarts it

// The place of the current video in the shown list, not in `files`; none when the search hides it.
std::optional<std::size_t> visible_at(const VideoPlayer& player) {
  if (!player.current) return std::nullopt;
  const auto found = std::ranges::find(player.visible, *player.current);
  if (found == player.visible.end()) return std::nullopt;
  return static_cast<std::size_t>(found - player.visible.begin());
}

// The page's pattern accepts digits and dots only, so a "nan" here would make it ignore the whole
// fragment; 12.5 gives "12.50".
std::string two_decimals(double value) {
  return fmt::format("{:.2f}", std::isfinite(value) ? value : 0.0);
}

// A NaN would pass through the clamp, so callers give a finite value, as number_of does.
float unit(double value) {
  return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// The page's fields that it sent as numbers; others keep what was there.
std::optional<double> number_of(const json::Value& event, std::string_view key) {
  const auto number = event[key].number();
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// The page sends its pause as 1 or 0. A missing field or a true is not a whole number and reads as
// not paused.
bool is_integer_one(const json::Value& value) {
  const auto* number = value.get<json::Number>();
  if (number == nullptr) return false;
  if (const auto* whole = std::get_if<std::uint64_t>(number)) return *whole == 1;
  if (const auto* whole = std::get_if<std::int64_t>(number)) return *whole == 1;
  return false;
}

// An open second screen wins over full screen, and `full` keeps its value meanwhile, so closing
// that screen during a video can bring full screen back.
VideoHost wanted_host(const App& app, const VideoPlayer& player) {
  if (!player.playing) return VideoHost::nowhere;
  if (app.settings.stage.second_screen.open) return VideoHost::second_screen;
  return player.full ? VideoHost::full_screen : VideoHost::window;
}

void change_host(App& app, VideoPlayer& player) {
  const VideoHost wanted = wanted_host(app, player);
  if (wanted != player.host) {
    // Leaving full screen gives the main window back the state it had before, so one that was
    // already full screen stays so.
    if (player.host == VideoHost::full_screen) set_full_screen(app, player.saved_fullscreen);
    if (wanted == VideoHost::full_screen) {
      player.saved_fullscreen = app.shell.fullscreen;
      if (!app.shell.fullscreen) set_full_screen(app, true);
    }
    // A view belongs to the window it was made for, so it is dropped and place_video makes
    // another. That one loads the current file from its own address, so no reload is left to do.
    player.view.reset();
    player.host = wanted;
    player.reload_pending = false;
  }
  // The wish for full screen ends with the video; the next one opens in the window.
  if (!player.playing) player.full = false;
}

void poll_page(App& app, VideoPlayer& player) {
  if (!player.view) return;
  // The failure comes first because web_view_missing stops the player and drops the view, after
  // which nothing below may touch it.
  if (const auto failure = player.view->failure()) {
    web_view_missing(player, *failure);
    return report_error(app.toasts, *player.error);
  }
  for (auto& message : player.view->take_messages()) player.events.push_back(std::move(message));
  // These answer a poll of an earlier frame, so they are gathered every frame, while new polls
  // keep to their interval.
  for (const auto& result : player.view->take_results()) {
    for (auto& event : take_page_events(result)) player.events.push_back(std::move(event));
  }
  if (player.last_poll && app.now - *player.last_poll < poll_every) return;
  player.last_poll = app.now;
  player.view->evaluate(std::string(poll_script));
}

// Judges a key by the host that the view still has, since change_host runs later in the frame.
// Escape in the plain window does nothing here.
void act_on_keys(VideoPlayer& player, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    if (key == "esc") {
      if (player.host == VideoHost::full_screen) player.full = false;
      if (player.host == VideoHost::second_screen) player.screen2_fs_request = true;
    } else if (key == "full") {
      if (player.host == VideoHost::second_screen) {
        player.screen2_fs_request = true;
      } else {
        // Two "full" in one batch cancel out; a double click on the page arrives as the same key.
        player.full = !player.full;
      }
    } else if (key == "next") {
      // A key press is not the end of a video, so repeat-one does not hold it and the end of the
      // list wraps round.
      next(player, false);
    } else if (key == "prev") {
      previous(player);
    }
  }
}

// A song and a video never sound together: what started last wins.
void pause_the_others(App& app, VideoPlayer& player) {
  if (player.playing && !player.paused) {
    // The flag lives for one tick after a start or a resume: in that tick the video silences the
    // others, and in later ones a synth song found playing pauses the video.
    if (player.just_started) {
      if (is_sounding(app.media.mp3)) play_pause(app.media.mp3);
      if (app.synth.transport.play_state == PlayState::playing) play_pause(app);
    } else if (app.synth.transport.play_state == PlayState::playing) {
      player.paused = true;
      page_command(player, "pause", 0);
    }
  }
  player.just_started = false;
}

}  // namespace

// NaN is tested apart because clamp would hand it on; a volume of 1.7 becomes 1.
VideoPlayer::VideoPlayer(float volume, bool shuffle, config::Repeat repeat, std::uint64_t seed)
    : rng(seed == 0 ? 1 : seed),
      volume(std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f)),
      shuffle(shuffle),
      repeat(repeat) {}

bool is_video_file(std::string_view path) {
  const std::string_view name = path::file_name(path);
  const auto dot = name.rfind('.');
  // A name such as ".mp4" is all dot and kind, without a name before it, and does not count. Only
  // the last dot matters, so "a.b.MP4" is a video.
  if (dot == std::string_view::npos || dot == 0) return false;
  static constexpr std::array<std::string_view, 6> kinds = {"mp4", "m4v", "mov", "mkv", "webm", "ogv"};
  return std::ranges::any_of(
      kinds, [&](std::string_view kind) { return equals_ignoring_ascii_case(name.substr(dot + 1), kind); });
}

std::vector<MediaEntry> walk_video_folders(const std::vector<std::string>& folders) {
  // One walk of the list, so that a folder listed beside the folder that holds it gives its videos once.
  std::vector<std::string> found = walk_files(folders, not_through_links());
  std::erase_if(found, [](const std::string& path) { return !is_video_file(path); });
  sort_by_lower_path(found);
  std::vector<MediaEntry> entries;
  for (const auto& path : found) entries.push_back(folder_entry(path));
  return entries;
}

void spawn_video_scan(VideoPlayer& player, std::vector<std::string> folders) {
  // The job owns its copy of the folders, so the settings may change while it walks. A new
  // receiver replaces the one of an earlier walk.
  player.scan =
      start_job("video-walk", [folders = std::move(folders)] { return walk_video_folders(folders); });
  // Nothing here clears this again, so video_tick starts a walk by itself only once, even if it
  // finds no video.
  player.scan_started = true;
}

// A new list shifts the indexes, so the current video is found again by its path: at index 1
// before, it is at 2 once a new file sorts ahead of it. If it is gone, `current` is empty while
// the page plays on.
void take_video_walk(VideoPlayer& player, std::vector<MediaEntry> files) {
  std::optional<std::string> remembered;
  if (player.current && *player.current < player.files.size())
    remembered = player.files[*player.current].path;
  player.files = std::move(files);
  player.current.reset();
  for (std::size_t i = 0; remembered && i < player.files.size(); ++i) {
    if (path::equal(player.files[i].path, *remembered)) {
      player.current = i;
      break;
    }
  }
  // The shown indexes still refer to the old list until this runs.
  refilter(player);
}

// Must follow every change of `files` or `search`, as `visible` holds indexes into `files`.
void refilter(VideoPlayer& player) {
  player.visible = search_entries(player.files, player.search);
}

void clear_videos(VideoPlayer& player) {
  stop(player);
  player.files.clear();
  player.current.reset();
  player.scan = {};
  refilter(player);
}

// Loads nothing itself: place_video sees the mark and navigates. An index past the end leaves the
// player as it was.
void start_file(VideoPlayer& player, std::size_t index) {
  if (index >= player.files.size()) return;
  player.current = index;
  player.playing = true;
  player.paused = false;
  // The address carries this time, so a value left from the last video would start the new one in
  // its middle.
  player.time = 0;
  player.duration = 0;
  player.error.reset();
  player.reload_pending = true;
  player.just_started = true;
  // Makes the address differ even for the same file, as under repeat-one; a change in the fragment
  // alone would not load the page again.
  ++player.reload_count;
}

// Chooses among the shown videos. With five in order and the last one current, Next goes to the
// first, and so does a video's end under repeat-list; otherwise that end stops the player. A
// current video that the search hides leads to the first shown.
void next(VideoPlayer& player, bool ended) {
  const std::size_t n = player.visible.size();
  if (n == 0) return stop(player);
  if (player.repeat == config::Repeat::one && ended && player.current)
    return start_file(player, *player.current);
  const auto at = visible_at(player);
  std::size_t following = 0;
  // A single video takes the ordered way even under shuffle, so its end still stops the player
  // unless the repeat says otherwise.
  if (!player.shuffle || n == 1) {
    if (at) {
      following = *at + 1;
      if (following == n) {
        if (player.repeat != config::Repeat::list && ended) return stop(player);
        following = 0;
      }
    }
  } else {
    following = shuffle_pick(player.rng, n);
    // A pick of the current video moves one on, so shuffle does not play it twice in a row: of
    // five, 4 picked while at 4 gives 0.
    if (at && following == *at) following = *at + 1 == n ? 0 : *at + 1;
  }
  start_file(player, player.visible[following]);
}

void previous(VideoPlayer& player) {
  if (player.time > restart_after && player.playing) {
    // Set at once, without waiting for the page's report, so that a quick second press can go to
    // the video before.
    player.time = 0;
    return page_command(player, "seek", 0);
  }
  const std::size_t n = player.visible.size();
  if (n == 0) return;
  const std::size_t at = visible_at(player).value_or(0);
  // The count is added first because the index is unsigned: at 0 of 5, (0 + 5 - 1) % 5 gives 4,
  // the last.
  start_file(player, player.visible[(at + n - 1) % n]);
}

// Keeps `current` and `error`, so that play can start the same video again from its beginning and
// a message set just before stays. The host is left for change_host to settle.
void stop(VideoPlayer& player) {
  player.playing = false;
  player.paused = false;
  player.time = 0;
  player.duration = 0;
  player.view.reset();
  player.reload_pending = false;
}

void play_pause(VideoPlayer& player) {
  if (!player.playing) {
    // The list as the search shows it: a current entry that the search hides gives way to the first shown.
    if (player.visible.empty()) return;
    return start_file(player, visible_at(player) ? *player.current : player.visible.front());
  }
  player.paused = !player.paused;
  // A resume counts as a start, so it pauses the song that was sounding instead of being paused by
  // it.
  if (!player.paused) player.just_started = true;
  page_command(player, player.paused ? "pause" : "play", 0);
}

std::optional<std::string> video_address(const VideoPlayer& player, bool full) {
  if (!player.current || *player.current >= player.files.size()) return std::nullopt;
  std::string text = utf8::lossy(player.files[*player.current].path);
  std::ranges::replace(text, '\\', '/');
  std::string address = text.starts_with("//") ? "file:" : "file:///";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Everything else is escaped byte by byte. A "#", "?" or "%" in a file name would otherwise
    // cut the address short or change its meaning; a space becomes "%20".
    if (is_ascii_letter(byte) || is_ascii_digit(byte) ||
        std::string_view("-./:_~").find(c) != std::string_view::npos) {
      address += c;
    } else {
      address += fmt::format("%{:02X}", byte);
    }
  }
  return fmt::format("{}?r={}#zov={},{},{},{}", address, player.reload_count, two_decimals(player.time),
                     player.paused ? 1 : 0, two_decimals(player.volume), full ? 1 : 0);
}

// The longest fixed form of a double, a tiny one with its leading zeros, is under 400 characters,
// so the conversion has room and its error is not looked at.
std::string script_number(double value) {
  if (!std::isfinite(value)) return "0";
  std::array<char, 400> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  std::string result(text.data(), written.ptr);
  return result == "-0" ? "0" : result;
}

// A page whose start script has not run yet has no zovcmd and skips the command. The name is put
// into the script unescaped, so it must be a plain word.
void page_command(VideoPlayer& player, std::string_view name, double value) {
  if (!player.view) return;
  player.view->evaluate(fmt::format("window.zovcmd && window.zovcmd('{}', {})", name, script_number(value)));
}

// Two readings are needed: poll_script returns a text that is itself JSON, and the view's result
// wraps it as a JSON string once more. Each event becomes text again, the same form in which the
// view's messages join the queue.
std::vector<std::string> take_page_events(std::string_view result) {
  const auto outer = json::read<json::Value>(result);
  if (!outer) return {};
  const auto* inner_text = outer->get<std::string>();
  if (inner_text == nullptr) return {};
  const auto inner = json::read<json::Value>(*inner_text);
  if (!inner) return {};
  const auto* list = inner->get<json::Value::Array>();
  if (list == nullptr) return {};
  std::vector<std::string> events;
  for (const auto& event : *list) events.push_back(json::write(event));
  return events;
}

// Empties the queue in order. Keys are handed back instead of acted on, because what they do
// depends on the host.
std::vector<std::string> handle_page_events(VideoPlayer& player) {
  bool ended = false;
  std::vector<std::string> keys;
  while (!player.events.empty()) {
    const auto event = json::read<json::Value>(player.events.front());
    player.events.pop_front();
    if (!event || event->get<json::Value::Object>() == nullptr) continue;
    const auto* kind = (*event)["ev"].get<std::string>();
    if (kind == nullptr) continue;
    if (*kind == "ended") {
      ended = true;
    } else if (*kind == "close") {
      player.full = false;
      stop(player);
    } else if (*kind == "error") {
      player.error = tr("เล่นไฟล์นี้ไม่ได้ (รูปแบบหรือโคเดกที่ไม่รองรับ) — ลองไฟล์ MP4 (H.264) หรือ WebM");
      stop(player);
    } else if (*kind == "key") {
      const auto* key = (*event)["k"].get<std::string>();
      keys.push_back(key ? *key : "");
    } else if (*kind == "dbl") {
      keys.emplace_back("full");
    } else if (*kind == "t") {
      // Until the reload is done, reports come from the page before and would overwrite the new
      // video's zeros. While the bar is dragged, the place stays with the hand.
      if (player.playing && !player.reload_pending) {
        if (const auto t = number_of(*event, "t"); t && !player.seek_drag) player.time = *t;
        if (const auto d = number_of(*event, "d")) player.duration = *d;
        player.paused = is_integer_one((*event)["p"]);
      }
      if (const auto vol = number_of(*event, "vol")) player.volume = unit(*vol);
    }
  }
  // Done after the loop, so several ends in one batch move on once.
  if (ended) next(player, true);
  return keys;
}

void web_view_missing(VideoPlayer& player, std::string_view reason) {
  const std::string_view missing = platform::this_system() == platform::System::windows
                                       ? tr("เปิดวิดีโอไม่ได้ (ต้องมี WebView2 ของ Windows) —")
                                       : tr("เปิดวิดีโอไม่ได้ (ต้องมี zov_webview กับ WebKitGTK) —");
  player.error = fmt::format("{} {}", missing, reason);
  stop(player);
}

// The order matters: the walk, the events, the keys and Escape may each change what plays or
// `full`, and change_host comes after them so that the view moves in the same frame.
void video_tick(App& app, bool escape_pressed) {
  VideoPlayer& player = app.media.video;
  if (player.open && !player.scan_started && !app.settings.video.folders.empty()) {
    spawn_video_scan(player, app.settings.video.folders);
  }
  if (auto walked = take_result(player.scan, [] { return std::vector<MediaEntry>{}; })) {
    take_video_walk(player, std::move(*walked));
  }
  poll_page(app, player);
  act_on_keys(player, handle_page_events(player));

  const bool escape_now = player.view && player.view->escape_down();
  // The view's Escape counts when it goes down, not while it is held. The page may report the same
  // press as a key; both only clear `full`, so it does no harm twice.
  if (player.host == VideoHost::full_screen && ((escape_now && !player.esc_down) || escape_pressed)) {
    player.full = false;
  }
  player.esc_down = escape_now;

  pause_the_others(app, player);
  change_host(app, player);
  // Frames must go on for the polls, even when nothing else in the window moves.
  if (player.playing) app.host.repaint(frame_while_on);
}

void place_video(App& app, ViewBounds bounds, std::uintptr_t parent) {
  VideoPlayer& player = app.media.video;
  // The page draws its own close button wherever it is not inside the player's window.
  const bool full = player.host != VideoHost::window;
  // An existing view is moved every time but navigates only when a reload waits; without an
  // address the reload goes on waiting.
  if (player.view) {
    player.view->set_bounds(bounds);
    if (player.reload_pending) {
      if (const auto address = video_address(player, full)) {
        player.view->navigate(*address);
        player.reload_pending = false;
      }
    }
    return;
  }
  const auto address = video_address(player, full);
  auto made = !address ? Result<std::unique_ptr<WebView>>(fail(std::string(tr("ไม่มีวิดีโอ"))))
              : app.host.web_views ? app.host.web_views({.parent = parent,
                                                         .address = *address,
                                                         .start_script = std::string(bridge_script()),
                                                         .autoplay = true,
                                                         .bounds = bounds})
                                   : Result<std::unique_ptr<WebView>>(fail(std::string(tr("ระบบนี้ไม่มีเว็บวิว"))));
  if (!made) {
    web_view_missing(player, made.error().message);
    return report_error(app.toasts, *player.error);
  }
  player.view = std::move(*made);
  // The new view was made with the current file's address, which already served any waiting
  // reload.
  player.reload_pending = false;
}

}  // namespace zov::player
