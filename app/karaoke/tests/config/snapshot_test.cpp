/*
 * Writes a snapshot to JSON and reads it back, checking the exact text, that no field is lost on
 * the way, and that a path which cannot be written as text is an error.
 */
#include "config/snapshot.h"

#include <gtest/gtest.h>

#include "zov_test/results.h"

namespace zov::config {
namespace {

using test::must;

songdb::Song song_at(std::string path) {
  return {.uid = "A1", .id = "a1", .title = "รัก", .location = songdb::ZovLocation{std::move(path)}};
}

TEST(Snapshot, IsOneCompactLineThatReadsBack) {
  // A JSON array fills the fields in order, so this input sets clean alone and the others print as
  // their defaults.
  EXPECT_EQ(must(must(Snapshot::from_json("[true]")).to_json()),
            R"({"clean":true,"saved_at":0,"song":null,"pos":0.0,"key":0,"speed":0.0,"playing":false,)"
            R"("queue":[],"stop_after":false})");

  const Snapshot show{.saved_at = 1'750'000'000,
                      .song = song_at("C:\\เพลง\\a.zov"),
                      .pos = 61.25,
                      .key = -2,
                      .speed = 1.1,
                      .playing = true,
                      .queue = {song_at("b.zov"), song_at("c.zov")},
                      .stop_after = true};
  EXPECT_EQ(must(Snapshot::from_json(must(show.to_json()))), show);
}

TEST(Snapshot, RefusesAPathThatHasNoText) {
  // The byte 0xFF occurs in no valid UTF-8, so the write fails instead of returning broken JSON.
  EXPECT_EQ(test::error_of(Snapshot{.queue = {song_at("\xFF.zov")}}.to_json()),
            "path contains invalid UTF-8 characters");
}

}  // namespace
}  // namespace zov::config
