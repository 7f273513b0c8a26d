// The stored forms of what is remembered per song, and of set lists.
#include "config/json/forms.h"
#include "zov_json/record.h"
#include "zov_songdb/song_json.h"

namespace zov::config {

// Gives cuts, stem levels, preferences, mixes and set lists their JSON keys, one table and one
// json_form to a type. Cuts and mixes name their song by uid, while a set list item has a song
// field of its own. The tables differ chiefly in which keys are marked required.
constexpr json::Field<SongCut> song_cut_fields[] = {
    json::field<&SongCut::uid>("uid", json::required),
    json::field<&SongCut::start>("start"),
    json::field<&SongCut::end>("end"),
};
json::Form<SongCut> json_form(json::Of<SongCut>) {
  return json::record<"SongCut", song_cut_fields>();
}

// Every key is required here, so a new one added the same way would also be demanded of stems
// saved before it existed.
constexpr json::Field<StemSave> stem_save_fields[] = {
    json::field<&StemSave::slot>("slot", json::required),
    json::field<&StemSave::gain_db>("gain_db", json::required),
    json::field<&StemSave::mute>("mute", json::required),
    json::field<&StemSave::pan>("pan", json::required),
    json::field<&StemSave::solo>("solo", json::required),
    json::field<&StemSave::eq>("eq", json::required),
    json::field<&StemSave::fx>("fx", json::required),
};
json::Form<StemSave> json_form(json::Of<StemSave>) {
  return json::record<"StemSave", stem_save_fields>();
}

constexpr json::Field<Prefs> prefs_fields[] = {
    json::field<&Prefs::volume_db>("volume_db"),
    json::field<&Prefs::eq>("eq"),
};
json::Form<Prefs> json_form(json::Of<Prefs>) {
  return json::record<"Prefs", prefs_fields>();
}

// The first five keys are required and the last four are not, so a mix may come without pins, fx,
// zovm or stems.
constexpr json::Field<SongMix> song_mix_fields[] = {
    json::field<&SongMix::uid>("uid", json::required),
    json::field<&SongMix::channels>("channels", json::required),
    json::field<&SongMix::kit>("kit", json::required),
    json::field<&SongMix::key>("key", json::required),
    json::field<&SongMix::speed>("speed", json::required),
    json::field<&SongMix::pins>("pins"),
    json::field<&SongMix::fx>("fx"),
    json::field<&SongMix::zovm>("zovm"),
    json::field<&SongMix::stems>("stems"),
};
json::Form<SongMix> json_form(json::Of<SongMix>) {
  return json::record<"SongMix", song_mix_fields>();
}

constexpr json::Field<SetItem> set_item_fields[] = {
    json::field<&SetItem::song>("song", json::required),
    json::field<&SetItem::key>("key", json::required),
    json::field<&SetItem::speed>("speed", json::required),
};
json::Form<SetItem> json_form(json::Of<SetItem>) {
  return json::record<"SetItem", set_item_fields>();
}

// Neither key is required, though each item in the list must have all three of its own.
constexpr json::Field<SetList> set_list_fields[] = {
    json::field<&SetList::name>("name"),
    json::field<&SetList::items>("items"),
};
json::Form<SetList> json_form(json::Of<SetList>) {
  return json::record<"SetList", set_list_fields>();
}

}  // namespace zov::config
