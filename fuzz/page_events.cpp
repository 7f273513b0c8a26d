// Whatever a page sends back is taken or dropped, and whatever address it opens is judged, without harm.
#include "media/address_filter.h"
#include "media/video_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)allow_address(text);
  VideoPlayer player(0.5f, true, zov::config::Repeat::list, 3);
  player.files = {folder_entry("/v/a.mp4"), folder_entry("/v/b.mp4")};
  refilter(player);
  start_file(player, 0);
  player.reload_pending = false;
  for (auto& event : take_page_events(text)) player.events.push_back(std::move(event));
  player.events.emplace_back(text);
  (void)handle_page_events(player);
  (void)video_address(player, true);
  return 0;
}
