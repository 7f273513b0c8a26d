// The one JSON form of a song: in the session, in set lists and in the library file of early versions.
#pragma once

#include "zov_json/form.h"
#include "zov_songdb/song.h"

namespace zov::songdb {

json::Form<Location> json_form(json::Of<Location>);
json::Form<Song> json_form(json::Of<Song>);

}  // namespace zov::songdb
