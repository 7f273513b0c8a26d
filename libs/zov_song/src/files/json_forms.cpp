// The JSON forms of all the records in .zov and .zovM files.
#include "zov_json/record.h"
#include "zov_song/painted_song.h"
#include "zov_song/records.h"

namespace zov::song {

// These names are the file format: reading and writing share the table, so a renamed key no longer
// matches songs already stored. The C++ members can be renamed freely.
constexpr json::Field<Meta> meta_fields[] = {
    json::field<&Meta::title>("title"),
    json::field<&Meta::artist>("artist"),
    json::field<&Meta::key>("key", json::omit_empty),
    json::field<&Meta::id>("id", json::omit_empty),
    json::field<&Meta::source>("source", json::omit_empty),
    json::field<&Meta::duration>("duration"),
};
// Nothing in this file calls the `json_form` overloads by name. `json::Of<Meta>` carries a type of
// this namespace, which lets argument-dependent lookup find the right one from inside the JSON
// library.
static json::Form<Meta> json_form(json::Of<Meta>) {
  return json::record<"Meta", meta_fields>();
}

// Stored by position and without keys, as in [480, "la"], so the order of the two members here is
// part of the format.
static json::Form<Segment> json_form(json::Of<Segment>) {
  return json::tuple<"tuple struct Segment with 2 elements", &Segment::time, &Segment::text>();
}

// A line without its end fails to read. A default of 0 would put the end before the line's own
// segments.
constexpr json::Field<Line> line_fields[] = {
    json::field<&Line::segments>("segments", json::required),
    json::field<&Line::end>("end", json::required),
};
static json::Form<Line> json_form(json::Of<Line>) {
  return json::record<"Line", line_fields>();
}

// Lyrics must have their list, even if it is empty, while chords, sections and a mix may leave
// theirs out.
constexpr json::Field<Lyrics> lyrics_fields[] = {
    json::field<&Lyrics::lines>("lines", json::required),
};
static json::Form<Lyrics> json_form(json::Of<Lyrics>) {
  return json::record<"Lyrics", lyrics_fields>();
}

// By position again: [960, ""] ends the chord before it at tick 960.
static json::Form<ChordMark> json_form(json::Of<ChordMark>) {
  return json::tuple<"tuple struct ChordMark with 2 elements", &ChordMark::tick, &ChordMark::name>();
}

// Without "by" the text stays empty, which leaves the origin unstated.
constexpr json::Field<Chords> chords_fields[] = {
    json::field<&Chords::marks>("marks"),
    json::field<&Chords::by>("by"),
};
static json::Form<Chords> json_form(json::Of<Chords>) {
  return json::record<"Chords", chords_fields>();
}

// A section needs its place and its kind. A missing "n" stays 0, which shows no number.
constexpr json::Field<Section> section_fields[] = {
    json::field<&Section::tick>("tick", json::required),
    json::field<&Section::kind>("kind", json::required),
    json::field<&Section::n>("n"),
};
static json::Form<Section> json_form(json::Of<Section>) {
  return json::record<"Section", section_fields>();
}

constexpr json::Field<Sections> sections_fields[] = {
    json::field<&Sections::list>("list"),
    json::field<&Sections::by>("by"),
};
static json::Form<Sections> json_form(json::Of<Sections>) {
  return json::record<"Sections", sections_fields>();
}

constexpr json::Field<FxMix> fx_fields[] = {
    json::field<&FxMix::kind>("kind"),
    json::field<&FxMix::bypass>("bypass"),
    json::field<&FxMix::values>("values"),
};
static json::Form<FxMix> json_form(json::Of<FxMix>) {
  return json::record<"FxMix", fx_fields>();
}

// Unlike the optional details of a song, "program" and "pan" are not marked `omit_empty`, so an
// unset one is not left out of the text.
constexpr json::Field<StripMix> strip_fields[] = {
    json::field<&StripMix::ch>("ch"),
    json::field<&StripMix::program>("program"),
    json::field<&StripMix::name>("name"),
    json::field<&StripMix::role>("role"),
    json::field<&StripMix::gain_db>("gain_db"),
    json::field<&StripMix::pan>("pan"),
    json::field<&StripMix::mute>("mute"),
    json::field<&StripMix::reverb_add>("reverb_add"),
    json::field<&StripMix::chorus_add>("chorus_add"),
    json::field<&StripMix::fx>("fx"),
};
static json::Form<StripMix> json_form(json::Of<StripMix>) {
  return json::record<"StripMix", strip_fields>();
}

// "key" is a whole number here, while the "key" of a song's details is text.
constexpr json::Field<Mix> mix_fields[] = {
    json::field<&Mix::strips>("strips"), json::field<&Mix::melody_ch>("melody_ch"),
    json::field<&Mix::key>("key"),       json::field<&Mix::speed>("speed"),
    json::field<&Mix::by>("by"),
};
static json::Form<Mix> json_form(json::Of<Mix>) {
  return json::record<"Mix", mix_fields>();
}

// "ch" is left out for a stem that silences no MIDI channel.
constexpr json::Field<StemInfo> stem_fields[] = {
    json::field<&StemInfo::name>("name"),
    json::field<&StemInfo::ch>("ch", json::omit_empty),
    json::field<&StemInfo::offset_ms>("offset_ms"),
    json::field<&StemInfo::gain_db>("gain_db"),
};
static json::Form<StemInfo> json_form(json::Of<StemInfo>) {
  return json::record<"StemInfo", stem_fields>();
}

// The order must follow the enumerators of `ChannelLayout`, because a layout's value is its index:
// `vocal_only` is 1 and finds the second name. A new layout needs its name at the same position.
constexpr std::string_view layout_names[] = {"mix", "vocal_only", "stereo"};
static json::Form<ChannelLayout> json_form(json::Of<ChannelLayout>) {
  return json::enumeration<ChannelLayout, layout_names>();
}

// Uses the same array as the JSON form, so the name given here is the one in the file.
std::string_view layout_name(ChannelLayout layout) {
  return layout_names[static_cast<std::size_t>(layout)];
}

// Without "channels" the song counts as `stereo`, and without "swap_lr" as not swapped, as the
// struct's defaults say.
constexpr json::Field<PaintedMeta> painted_fields[] = {
    json::field<&PaintedMeta::title>("title"),
    json::field<&PaintedMeta::artist>("artist"),
    json::field<&PaintedMeta::key>("key", json::omit_empty),
    json::field<&PaintedMeta::id>("id", json::omit_empty),
    json::field<&PaintedMeta::duration>("duration"),
    json::field<&PaintedMeta::channels>("channels"),
    json::field<&PaintedMeta::swap_lr>("swap_lr"),
    json::field<&PaintedMeta::language>("language", json::omit_empty),
    json::field<&PaintedMeta::maker>("maker", json::omit_empty),
};
static json::Form<PaintedMeta> json_form(json::Of<PaintedMeta>) {
  return json::record<"PaintedMeta", painted_fields>();
}

Result<Meta> Meta::from_json(ByteSpan text) {
  return json::read<Meta>(text_of(text));
}

std::string Meta::to_json() const {
  return json::write(*this);
}

// Checks the form only. Times that run backwards pass here and are left to `check_lyric_times`.
Result<Lyrics> Lyrics::from_json(ByteSpan text) {
  return json::read<Lyrics>(text_of(text));
}

std::string Lyrics::to_json() const {
  return json::write(*this);
}

Result<Chords> Chords::from_json(ByteSpan text) {
  return json::read<Chords>(text_of(text));
}

std::string Chords::to_json() const {
  return json::write(*this);
}

Result<Sections> Sections::from_json(ByteSpan text) {
  return json::read<Sections>(text_of(text));
}

std::string Sections::to_json() const {
  return json::write(*this);
}

Result<Mix> Mix::from_json(ByteSpan text) {
  return json::read<Mix>(text_of(text));
}

std::string Mix::to_json() const {
  return json::write(*this);
}

Result<StemInfo> StemInfo::from_json(ByteSpan text) {
  return json::read<StemInfo>(text_of(text));
}

std::string StemInfo::to_json() const {
  return json::write(*this);
}

// `read_details` reaches this through its template parameter and puts its own words in front of
// the error message.
Result<PaintedMeta> PaintedMeta::from_json(ByteSpan text) {
  return json::read<PaintedMeta>(text_of(text));
}

std::string PaintedMeta::to_json() const {
  return json::write(*this);
}

}  // namespace zov::song
