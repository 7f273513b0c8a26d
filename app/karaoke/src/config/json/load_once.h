// How the show tools read their files: at first use, and without a word to the user when that fails.
#pragma once

#include "config/data_file.h"
#include "zov_json/json.h"

namespace zov::config {

template <class Record>
void load_once(DataFile& file, Record& record) {
  if (file.load_tried()) return;
  file.load([&](std::string_view text) -> Result<> {
    record = ZOV_TRY(json::read<Record>(text));
    return {};
  });
}

}  // namespace zov::config
