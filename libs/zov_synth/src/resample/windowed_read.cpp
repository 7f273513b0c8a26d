/*
 * Turns a gliding fixed-point position into places, and cuts those into runs that one window can
 * hold. extend leaves the end position behind for the next call, and take_run rewrites its run
 * relative to the first frame, which is why the places are used up.
 */
#include "resample/windowed_read.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

std::int64_t fixed_step(double step) {
  return static_cast<std::int64_t>(bounded(step, 0, max_read_step) * ReadPath::one_frame);
}

}  // namespace

void ReadPath::extend(std::span<Place> places, double from_step, double to_step) {
  constexpr int dropped_bits = fraction_bits - place_fraction_bits;
  std::int64_t position = position_;
  std::int64_t step = fixed_step(from_step);
  if (from_step == to_step || places.empty()) {  // the usual case, in a form that compilers vectorise
    for (Place& place : places) {
      // A position of 1.5 frames is 1.5 x 2^32; dropping 21 bits leaves 3072, or 1.5 x 2048.
      place = static_cast<Place>(static_cast<std::uint64_t>(position) >> dropped_bits);
      position += step;
    }
  } else {
    // Empty spans took the other branch, so this cannot divide by zero.
    const std::int64_t change = (fixed_step(to_step) - step) / std::ssize(places);
    for (Place& place : places) {
      place = static_cast<Place>(position >> dropped_bits);
      position += step;
      step += change;
    }
  }
  position_ = position;
}

std::span<const Place> ReadWindow::take_run(std::span<Place> places) {
  const auto origin = frame_of(places.front());
  // The run has at least one place, as the first lies at `origin`; 64 bits keep origin + 2048 from
  // wrapping.
  const auto run = places.first(count_before(places, std::int64_t{origin} + reach));
  if (origin > 0) {
    for (Place& place : run) place -= origin * places_per_frame;
  }
  return run;
}

std::size_t count_before(std::span<const Place> places, std::int64_t frame) {
  const auto is_before = [frame](Place place) { return frame_of(place) < frame; };
  if (places.empty() || is_before(places.back())) return places.size();
  return static_cast<std::size_t>(std::partition_point(places.begin(), places.end(), is_before) -
                                  places.begin());
}

}  // namespace zov::synth
