/*
 * Looks up entries of the play queue and reorders them. Places are indexes from the front, and
 * hold only until the queue next changes.
 */
#include "search/queue_places.h"

#include "app/app.h"
#include "app/toasts.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player {

std::vector<std::size_t> queue_matches(const PlayQueue& queue, std::string_view filter) {
  const std::string wanted = to_lower(filter);
  const auto matches = [&](const songdb::Song& song) {
    // The three fields form one text, so a filter may run across them: "12 lo" finds code 12 with
    // the title "Love".
    return contains(to_lower(fmt::format("{} {} {}", song.id, song.title, song.artist)), wanted);
  };
  std::vector<std::size_t> places;
  for (std::size_t place = 0; place < queue.songs.size(); ++place) {
    if (wanted.empty() || matches(queue.songs[place])) places.push_back(place);
  }
  return places;
}

std::optional<std::size_t> place_in_queue(const PlayQueue& queue, const songdb::Song& song) {
  for (std::size_t place = 0; place < queue.songs.size(); ++place) {
    if (same_location(queue.songs[place].location, song.location)) return place;
  }
  return std::nullopt;
}

bool move_queued(PlayQueue& queue, std::size_t from, std::size_t to) {
  auto& songs = queue.songs;
  if (from >= songs.size() || to >= songs.size()) return false;
  // Neighbours are swapped step by step to keep the others in order: in A B C D, moving 3 to 1
  // gives A D B C. At most one of the two loops runs.
  for (; from > to; --from) std::swap(songs[from], songs[from - 1]);
  for (; from < to; ++from) std::swap(songs[from], songs[from + 1]);
  return true;
}

void queue_as_next(App& app, songdb::Song song) {
  // The toast comes first, because the next line moves the song away.
  notify(app.toasts, trf("ร้องถัดไป: {}", song.title));
  app.queue.songs.push_front(std::move(song));
}

}  // namespace zov::player
