// The player of the host's own videos. It decodes nothing: each file opens as a page of a web view, whose
// start script turns the page's video into a player that we command and that queues what happens to it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/codes.h"
#include "media/media_files.h"
#include "media/web_view.h"
#include "zov_base/channel.h"

namespace zov::player {

class App;

// Where the video's view lives.
enum class VideoHost : std::uint8_t { nowhere, window, full_screen, second_screen };

struct VideoPlayer {
  VideoPlayer(float volume, bool shuffle, config::Repeat repeat, std::uint64_t seed);

  std::vector<MediaEntry> files;
  std::vector<std::size_t> visible;
  std::string search;
  std::optional<std::size_t> current;
  std::optional<std::string> error;
  Receiver<std::vector<MediaEntry>> scan;
  bool scan_started = false;
  std::deque<std::string> events;  // the page's, one JSON text each
  std::unique_ptr<WebView> view;
  std::optional<double> last_poll;  // on `App::now`
  std::optional<double> seek_drag;  // seconds, while the window's bar is dragged
  std::uint64_t rng;
  double time = 0;      // seconds, as the page last told
  double duration = 0;  // 0 until the page tells
  float volume;
  std::uint32_t reload_count = 0;
  bool open = false;  // the window
  bool shuffle;
  config::Repeat repeat;
  bool playing = false;  // a video is loaded, paused or not
  bool paused = false;
  bool full = false;  // full screen on the main window is wanted
  bool saved_fullscreen = false;
  bool reload_pending = false;
  bool just_started = false;
  bool screen2_fs_request = false;
  bool esc_down = false;
  VideoHost host = VideoHost::nowhere;
  std::optional<ViewBounds>
      area;  // the window's video area in the main window's pixels, while it is shown there
  std::uintptr_t second_window = 0;  // the second screen's own window, once it is open
};

bool is_video_file(std::string_view path);
// Every video below the folders, sorted by lower-case path; a folder inside another lists twice.
std::vector<MediaEntry> walk_video_folders(const std::vector<std::string>& folders);
void spawn_video_scan(VideoPlayer& player, std::vector<std::string> folders);
// A walk's result: the search stays, a video no longer listed plays on, unlisted.
void take_video_walk(VideoPlayer& player, std::vector<MediaEntry> files);

void refilter(VideoPlayer& player);
// Stops, and forgets the list and a walk under way, whose result would fill it again.
void clear_videos(VideoPlayer& player);
void start_file(VideoPlayer& player, std::size_t index);
void next(VideoPlayer& player, bool ended);
void previous(VideoPlayer& player);
void stop(VideoPlayer& player);
void play_pause(VideoPlayer& player);

// The current video's page: its file address, a query that makes every load new, and in the fragment the
// place, pause, volume and whether the page shows its own close button.
std::optional<std::string> video_address(const VideoPlayer& player, bool full);
// "12.5", "0": the shortest text that reads back the same, without an exponent.
std::string script_number(double value);
// One command of the page's player: "play", "pause", "seek" (seconds) or "vol" (0 to 1).
void page_command(VideoPlayer& player, std::string_view name, double value);
// The page's start script.
std::string_view bridge_script();
// The script that empties the page's queue of events.
inline constexpr std::string_view poll_script = "JSON.stringify(window.__q ? window.__q.splice(0) : [])";
// A poll's result, a JSON string that holds a JSON list: each event as compact JSON, or none if malformed.
std::vector<std::string> take_page_events(std::string_view result);

// What the page's events do. Returns the keys that the page passed on, in order.
std::vector<std::string> handle_page_events(VideoPlayer& player);

// The view could not be made: the text is kept and shown, and the video stops.
void web_view_missing(VideoPlayer& player, std::string_view reason);

// Once a frame, for all that needs no window: walks, the page's events and keys, Escape, the other players
// and where the view lives. `escape_pressed` is an Escape that the window itself saw.
void video_tick(App& app, bool escape_pressed);
// Puts the view over these bounds of the main window, making it when there is none.
void place_video(App& app, ViewBounds bounds, std::uintptr_t parent);

}  // namespace zov::player
