#include "voice/playhead.h"

#include "mixer/block.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

float to_float(std::int16_t value) {
  return value * int16_scale;
}

// The one door through which a damaged number could enter a voice and lodge in every filter after it.
float to_float(float value) {
  return scrubbed(value);
}

template <class Value>
void convert(std::span<const Value> values, std::size_t channels, std::size_t frame, StereoSpan out) {
  const std::size_t count = out.size();
  const auto from = values.subspan(frame * channels, count * channels);
  if (channels == 1) {
    for (std::size_t i = 0; i < count; ++i) out.left[i] = to_float(from[i]);
  } else {
    for (std::size_t i = 0; i < count; ++i) out.set(i, {to_float(from[2 * i]), to_float(from[2 * i + 1])});
  }
}

}  // namespace

Playhead::Playhead(const Region& region)
    : cursor_{.data = region.sample.get(),
              .first = static_cast<std::int64_t>(region.offset),
              .last = static_cast<std::int64_t>(region.end) - 1,
              .looping = region.loops(),
              .loop_end = static_cast<std::int64_t>(region.loop_end),
              .loop_length = static_cast<std::int64_t>(region.loop_end - region.loop_start)},
      frame_(cursor_.first) {}

std::size_t Playhead::read(const Kernel& kernel, std::span<Place> places, StereoSpan out,
                           ReadWindow& window) const {
  if (!cursor_.looping) places = places.first(count_before(places, cursor_.last + 1 - frame_));
  window.read(kernel, places, stereo(), out,
              [this](std::int64_t offset, StereoSpan frames) { unroll(frame_ + offset, frames); });
  return places.size();
}

void Playhead::move_along(const ReadPath& path) {
  frame_ += path.whole_frames();
  fraction_ = path.fraction();
  if (cursor_.looping && frame_ >= cursor_.loop_end) {
    frame_ = into_loop(frame_);
    has_looped_ = true;
  }
}

std::int64_t Playhead::into_loop(std::int64_t frame) const {
  return loop_start() + wrap(frame - loop_start(), cursor_.loop_length);
}

// Lays the sample out from `frame` on as it is heard, with the loop repeated as often as it takes.
void Playhead::unroll(std::int64_t frame, StereoSpan window) const {
  if (cursor_.looping && (frame >= cursor_.loop_end || (has_looped_ && frame < loop_start()))) {
    frame = into_loop(frame);
  }
  for (std::size_t done = 0; done < window.size();) {
    const auto count = copy_run(frame, window.subspan(done, window.size() - done));
    done += count;
    frame += static_cast<std::int64_t>(count);
    if (cursor_.looping && frame == cursor_.loop_end) frame = loop_start();
  }
}

// As many frames as lie side by side in the sample. Outside it, one frame that holds the nearer edge.
std::size_t Playhead::copy_run(std::int64_t frame, StereoSpan window) const {
  if (frame < cursor_.first || frame > cursor_.last) {
    const auto [left, right] = sample_at(cursor_, frame);
    window.set(0, Frame{left, right}.map(scrubbed));
    return 1;
  }
  const auto limit = cursor_.looping ? cursor_.loop_end : cursor_.last + 1;
  const auto run = window.first(std::min(window.size(), static_cast<std::size_t>(limit - frame)));
  const SampleData& data = *cursor_.data;
  if (data.format == SampleFormat::int16) {
    convert(data.int16, data.channels, static_cast<std::size_t>(frame), run);
  } else {
    convert(data.float32, data.channels, static_cast<std::size_t>(frame), run);
  }
  return run.size();
}

}  // namespace zov::synth
