/*
 * Describes how songs and their locations are laid out as JSON, as tables of fields handed to the
 * json library. The form of a Song takes in that of its Location, which in turn needs a form for
 * each alternative.
 */
#include "zov_songdb/song_json.h"

#include "zov_json/record.h"

namespace zov::songdb {
namespace {

// The spellings, capitals included, are part of the stored format.
constexpr std::string_view location_names[] = {"Ncn", "zov"};

constexpr json::Field<NcnLocation> ncn_fields[] = {
    json::field<&NcnLocation::midi>("midi", json::required | json::path),
    json::field<&NcnLocation::lyrics>("lyrics", json::required | json::path),
    json::field<&NcnLocation::cursor>("cursor", json::required | json::path),
};

// Only `key` may be null. `source` is a bare index, so stored songs make sense only beside the
// source list they were numbered against.
constexpr json::Field<Song> song_fields[] = {
    json::field<&Song::uid>("uid", json::required),
    json::field<&Song::id>("id", json::required),
    json::field<&Song::title>("title", json::required),
    json::field<&Song::artist>("artist", json::required),
    json::field<&Song::key>("key", json::nullable),
    json::field<&Song::source>("source", json::required),
    json::field<&Song::location>("location", json::required),
};

}  // namespace

static json::Form<NcnLocation> json_form(json::Of<NcnLocation>) {
  return json::record<"variant Location::Ncn", ncn_fields, json::Surplus::wrong_length>();
}

static json::Form<ZovLocation> json_form(json::Of<ZovLocation>) {
  // Unlike the three named fields of an NcnLocation, this one is a wrapper around its single path.
  return json::wrapper<&ZovLocation::path, json::path>();
}

json::Form<Location> json_form(json::Of<Location>) {
  return json::variant<Location, location_names>();
}

json::Form<Song> json_form(json::Of<Song>) {
  return json::record<"Song", song_fields, json::Surplus::wrong_length>();
}

}  // namespace zov::songdb
