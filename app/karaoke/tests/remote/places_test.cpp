#include "remote/places.h"

#include <gmock/gmock.h>

namespace zov::player::remote {
namespace {

using testing::Optional;

TEST(Places, GiveNoAddressMoreThanFour) {
  Places places;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(places.take("10.0.0.9"));
  EXPECT_EQ(places.take("10.0.0.9"), std::nullopt);
  EXPECT_EQ(places.taken(), 4u);
  // One that ends makes room for the same address again.
  places.give_back(0);
  EXPECT_TRUE(places.take("10.0.0.9"));
  EXPECT_EQ(places.held_by("10.0.0.9"), 4u);
}

// When all sixteen are taken, the newcomer gets the longest-held place of the address holding the most.
TEST(Places, MakeRoomFromTheAddressHoldingTheMost) {
  struct Case {
    std::vector<std::string> held;  // in the order the places were taken
    std::string newcomer;
    std::optional<Places::Id> freed;
  };
  const auto many = [](std::initializer_list<std::pair<std::string, int>> runs) {
    std::vector<std::string> held;
    for (const auto& [address, count] : runs) held.insert(held.end(), count, address);
    return held;
  };
  const Case cases[] = {
      // Five slow machines: the phone takes the oldest place of the first that holds four.
      {many({{"a", 3}, {"b", 4}, {"c", 4}, {"d", 4}, {"e", 1}}), "phone", 3},
      // Of two that hold as many, the one whose place is older gives it up.
      {many({{"a", 4}, {"b", 4}, {"c", 4}, {"d", 4}}), "phone", 0},
      // A slow machine that holds fewer still takes from one that holds more, never from the phone.
      {many({{"phone", 1}, {"a", 3}, {"b", 4}, {"c", 4}, {"d", 4}}), "a", 4},
      // Sixteen machines with one each: the oldest of them.
      {many({{"p", 1},
             {"q", 1},
             {"r", 1},
             {"s", 1},
             {"t", 1},
             {"u", 1},
             {"v", 1},
             {"w", 1},
             {"x", 1},
             {"y", 1},
             {"z", 1},
             {"0", 1},
             {"1", 1},
             {"2", 1},
             {"3", 1},
             {"4", 1}}),
       "phone", 0},
      // Not full: nobody gives anything up.
      {many({{"a", 4}, {"b", 4}, {"c", 4}, {"d", 3}}), "phone", std::nullopt},
  };
  for (const auto& [held, newcomer, freed] : cases) {
    Places places;
    for (const auto& address : held) ASSERT_TRUE(places.take(address));
    const auto taken = places.take(newcomer);
    ASSERT_TRUE(taken) << newcomer;
    EXPECT_EQ(taken->freed, freed) << newcomer << " after " << held.size();
    EXPECT_EQ(places.taken(), std::min<std::size_t>(held.size() + 1, most_connections));
    EXPECT_EQ(places.held_by(newcomer), static_cast<std::size_t>(std::ranges::count(held, newcomer)) + 1);
  }
}

// The taken place is free already: its connection ending later frees nothing else.
TEST(Places, ForgetAPlaceThatWasTakenAway) {
  Places places;
  for (std::size_t i = 0; i < most_connections; ++i)
    ASSERT_TRUE(places.take(i < 4 ? "a" : std::to_string(i)));
  const auto taken = places.take("phone");
  ASSERT_TRUE(taken);
  EXPECT_THAT(taken->freed, Optional(0u));
  places.give_back(0);
  EXPECT_EQ(places.taken(), most_connections);
  EXPECT_EQ(places.held_by("a"), 3u);
}

}  // namespace
}  // namespace zov::player::remote
