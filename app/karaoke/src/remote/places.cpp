#include "remote/places.h"

#include <algorithm>

namespace zov::player::remote {

std::size_t Places::held_by(std::string_view address) const {
  return static_cast<std::size_t>(
      std::ranges::count_if(places_, [&](const Place& place) { return place.address == address; }));
}

Places::Id Places::longest_held_of_most() const {
  // Places are kept oldest first, so an address's first place met is its longest held, and a later address
  // replaces the choice only when it holds more.
  Id chosen = places_.front().id;
  std::size_t most = 0;
  for (const Place& place : places_) {
    const std::size_t held = held_by(place.address);
    if (held > most) {
      most = held;
      chosen = place.id;
    }
  }
  return chosen;
}

std::optional<Places::Taken> Places::take(std::string_view address) {
  if (held_by(address) >= most_per_address) return std::nullopt;
  Taken taken{.id = next_++};
  if (places_.size() >= most_connections) {
    taken.freed = longest_held_of_most();
    give_back(*taken.freed);
  }
  places_.push_back({taken.id, std::string(address)});
  return taken;
}

void Places::give_back(Id id) {
  std::erase_if(places_, [&](const Place& place) { return place.id == id; });
}

}  // namespace zov::player::remote
