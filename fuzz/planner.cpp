// Any reply of the forecast or the place search, any kept forecast and any planner.json is read or refused
// without harm; what is read has its hours in order, its places in range, and a store that reads back as it
// was saved.
#include <cmath>

#include "config/json/forms.h"
#include "config/planner.h"
#include "planner/planner.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"
#include "zov_json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::planner;
  const std::string_view text = zov::text_of({data, size});

  if (const auto forecast = parse_forecast(text)) {
    zov::ensure(!forecast->empty(), "a forecast without hours");
    for (std::size_t i = 1; i < forecast->size(); ++i)
      zov::ensure((*forecast)[i - 1].time <= (*forecast)[i].time, "hours out of order");
    for (const std::int32_t offset : {7 * 3600, -5 * 3600}) {
      std::size_t hours = 0;
      for (const auto& day : forecast_days(*forecast, offset)) hours += day.hours.size();
      zov::ensure(hours == forecast->size(), "an hour lost from the days");
    }
  }
  if (const auto hits = read_places(text)) {
    for (const auto& hit : *hits)
      zov::ensure(std::isfinite(hit.lat) && std::isfinite(hit.lon), "a place off the map");
  }
  (void)read_cache(text, {"", 0, 0});

  if (const auto store = zov::json::read<Store>(text)) {
    const auto saved = zov::json::write(*store, zov::json::Layout::pretty);
    const auto reloaded = zov::json::read<Store>(saved);
    zov::ensure(reloaded && zov::json::write(*reloaded, zov::json::Layout::pretty) == saved,
                "a saved planner does not read back");
  }
  return 0;
}
