// The JSON forms of the records in .zovS files.
#include "zov_json/record.h"
#include "zov_stemsong/stem_song.h"

namespace zov::stemsong {

// Ties each key of the details to a member. The strings are the file format: a member can be
// renamed freely, but a changed string makes existing files lose that value.
constexpr json::Field<StemMeta> meta_fields[] = {
    json::field<&StemMeta::title>("title"),       json::field<&StemMeta::artist>("artist"),
    json::field<&StemMeta::key>("key"),           json::field<&StemMeta::id>("id"),
    json::field<&StemMeta::duration>("duration"), json::field<&StemMeta::language>("language"),
    json::field<&StemMeta::maker>("maker"),
};
// Internal to this file, so other code reaches the form through `StemMeta::from_json`.
static json::Form<StemMeta> json_form(json::Of<StemMeta>) {
  return json::record<"StemMeta", meta_fields>();
}

// A key that is absent leaves the member's initialiser in place, so `{}` reads as codec "vorbis",
// rate 44100, channels 2, on.
constexpr json::Field<TrackInfo> track_fields[] = {
    json::field<&TrackInfo::role>("role"),
    json::field<&TrackInfo::name>("name"),
    json::field<&TrackInfo::codec>("codec"),
    json::field<&TrackInfo::rate>("rate"),
    json::field<&TrackInfo::channels>("channels"),
    json::field<&TrackInfo::frames>("frames"),
    json::field<&TrackInfo::gain_db>("gain_db"),
    json::field<&TrackInfo::pan>("pan"),
    json::field<&TrackInfo::on>("on"),
    json::field<&TrackInfo::offset_ms>("offset_ms"),
};
static json::Form<TrackInfo> json_form(json::Of<TrackInfo>) {
  return json::record<"TrackInfo", track_fields>();
}

Result<StemMeta> StemMeta::from_json(ByteSpan text) {
  return json::read<StemMeta>(text_of(text));
}

// A value that does not fit its member is an error rather than wrapped: a rate of -1 fails the
// whole track.
Result<TrackInfo> TrackInfo::from_json(ByteSpan text) {
  return json::read<TrackInfo>(text_of(text));
}

}  // namespace zov::stemsong
