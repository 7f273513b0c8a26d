/*
 * Checks how a newly installed bank takes the place of our older ones. Old banks are told by file
 * name, the rack is rewritten in place, and then the routing and the style fonts are made to
 * follow.
 */
#include "config/bank_list.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "zov_base/path.h"

namespace zov::config {
namespace {

const std::string found = "/banks/ZOVpro2.zovsf";
const std::string old_default = "/banks/zov_default.sf2";
const std::string old_pro = "/banks/zovpro1.sf2";
const std::string own = "/home/piano.sf2";

TEST(BankList, KnowsOurOlderBanksByFileNameAlone) {
  for (const auto* name : {"a/ZOV_DEFAULT.SF2", "zovpro", "a/ZovPro 9.zovsf"}) {
    EXPECT_TRUE(is_replaceable_bank_name(name)) << name;
  }
  // The whole file name decides: `my zovpro.sf2` does not start with the old name, and in
  // `zovpro/piano.sf2` only the folder has it.
  for (const auto* name : {"zov_default.sf3", "zov_default.sf2.old", "my zovpro.sf2", "ZOVdefault.zovsf",
                           "zovpro/piano.sf2", "zovpro/..", "/", ""}) {
    EXPECT_FALSE(is_replaceable_bank_name(name)) << name;
  }
}

TEST(BankList, HoldsTheInstalledBankOnceAndInTheOldOnesPlace) {
  // Where names are not case-sensitive, another case of the installed bank's name is that bank, as it stands.
  const std::string other_case = "/banks/zovpro2.zovsf";
  const bool any_case = path::system_rule() == path::Rule::windows;
  const struct {
    // With {old_pro, own, found} the installed bank is in the rack already, so the old one is
    // dropped and `found` keeps its later place.
    Paths before, after;
  } cases[] = {
      {{old_default, own, old_pro}, {found, own}},
      {{old_pro, own, found}, {own, found}},
      {{old_pro, old_pro}, {found}},
      {{other_case}, {any_case ? other_case : found}},
      {{old_pro, "/banks//ZOVpro2.zovsf"}, {"/banks//ZOVpro2.zovsf"}},
      {{own}, {own}},
      {{}, {}},
  };
  // Taken by copy, because the call changes the rack in place.
  for (auto [rack, after] : cases) {
    replace_old_banks(rack, found);
    EXPECT_EQ(rack, after);
  }
}

TEST(BankList, RoutingFollowsTheEntriesThatMove) {
  Settings settings{.sounds = {.soundfonts = {old_default, old_pro, own}, .routing = {2, 1, 0}}};
  adopt_pro_bank(settings, found);
  // The rack shrinks to {found, own}: index 2 becomes 1, while 1 and 0 both become 0.
  EXPECT_EQ(settings.sounds.routing, (std::array<std::size_t, 16>{1, 0, 0}));
}

TEST(BankList, PointsTheStylesAtAProBankButAtNoOther) {
  const Settings before{.sounds = {.soundfonts = {old_pro}},
                        .style = {.fonts = {old_default, std::nullopt, own, old_pro}}};
  auto settings = before;

  // `old_default` is not a Pro bank, so nothing may change.
  adopt_pro_bank(settings, old_default);
  EXPECT_EQ(settings, before);

  adopt_pro_bank(settings, found);
  EXPECT_EQ(settings.sounds.soundfonts, Paths{found});
  EXPECT_EQ(settings.style.fonts, (OptionalPaths{found, std::nullopt, own, found}));
}

}  // namespace
}  // namespace zov::config
