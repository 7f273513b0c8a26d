/*
 * Checks that a learned MIDI binding pushes out whichever ones share its trigger or its action.
 */
#include "config/midi_binds.h"

#include <gmock/gmock.h>

namespace zov::config {
namespace {

using enum Trigger::Kind;
using enum Action::Kind;

TEST(MidiLearn, ReplacesTheBindingsOfTheSameTriggerAndOfTheSameAction) {
  const Bind same_trigger{{cc, 0, 7}, {stop}};
  const Bind same_action{{cc, 0, 8}, {channel_volume, 3}};
  const Bind unrelated{{note, 0, 7}, {channel_volume, 4}};
  const Bind learned{{cc, 0, 7}, {channel_volume, 3}};
  // The learned one goes to the end. `unrelated` stays: it has the same number 7, but as a note.
  std::vector binds{same_trigger, unrelated, same_action};

  learn(binds, learned);

  EXPECT_THAT(binds, testing::ElementsAre(unrelated, learned));
}

}  // namespace
}  // namespace zov::config
