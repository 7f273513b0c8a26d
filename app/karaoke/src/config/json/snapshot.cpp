// The stored form of the show.
#include "config/snapshot.h"

#include "zov_base/overloaded.h"
#include "zov_base/utf8.h"
#include "zov_json/record.h"
#include "zov_songdb/song_json.h"

namespace zov::config {

namespace {

// A path that was changed in writing would restore a song that cannot be found.
bool has_writable_paths(const songdb::Song& song) {
  return std::visit(Overloaded{[](const songdb::NcnLocation& ncn) {
                                 return utf8::is_valid(ncn.midi) && utf8::is_valid(ncn.lyrics) &&
                                        utf8::is_valid(ncn.cursor);
                               },
                               [](const songdb::ZovLocation& zov) { return utf8::is_valid(zov.path); }},
                    song.location);
}

}  // namespace

constexpr json::Field<Snapshot> snapshot_fields[] = {
    json::field<&Snapshot::clean>("clean"),
    json::field<&Snapshot::saved_at>("saved_at"),
    json::field<&Snapshot::song>("song"),
    json::field<&Snapshot::pos>("pos"),
    json::field<&Snapshot::key>("key"),
    json::field<&Snapshot::speed>("speed"),
    json::field<&Snapshot::playing>("playing"),
    json::field<&Snapshot::queue>("queue"),
    json::field<&Snapshot::stop_after>("stop_after"),
};
json::Form<Snapshot> json_form(json::Of<Snapshot>) {
  return json::record<"Snapshot", snapshot_fields>();
}

Result<Snapshot> Snapshot::from_json(std::string_view text) {
  return json::read<Snapshot>(text);
}

Result<std::string> Snapshot::to_json() const {
  if ((song && !has_writable_paths(*song)) || !std::ranges::all_of(queue, has_writable_paths)) {
    // The session writer then keeps the file it wrote before, and says nothing: not told to the host.
    return fail("path contains invalid UTF-8 characters");
  }
  return json::write(*this);
}

}  // namespace zov::config
