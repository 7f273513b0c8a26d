// Who gets one of the server's few places for connections. No address holds more than four, so that one
// machine cannot take them all, and when they are all taken a newcomer gets the place held longest by the
// address that holds the most: a phone that asks now and then is served, however many slow connections
// others keep open and reopen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::player::remote {

inline constexpr std::size_t most_connections = 16;
inline constexpr std::size_t most_per_address = 4;

class Places {
 public:
  using Id = std::uint64_t;  // in the order the places were taken

  struct Taken {
    Id id = 0;
    std::optional<Id> freed;  // the place that was taken away to make room, whose connection ends now
  };

  // A place for a new connection from `address`; none when that address holds four already.
  std::optional<Taken> take(std::string_view address);
  // The connection ended; a place that was taken away is already free.
  void give_back(Id id);

  std::size_t taken() const { return places_.size(); }
  std::size_t held_by(std::string_view address) const;

 private:
  struct Place {
    Id id = 0;
    std::string address;
  };

  // The longest-held place of the address that holds the most; of two that hold as many, the one whose
  // place is older.
  Id longest_held_of_most() const;

  std::vector<Place> places_;  // oldest first
  Id next_ = 0;
};

}  // namespace zov::player::remote
