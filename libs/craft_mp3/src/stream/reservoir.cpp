/*
 * Lays main data end to end over the areas of successive frames, reaching back into those still
 * held, and hands out a frame once its whole area lies before a given position.
 */
#include "stream/reservoir.h"

#include <algorithm>

#include "zov_base/panic.h"

namespace zov::mp3 {

int Reservoir::main_data_begin() const {
  return static_cast<int>(std::min<std::int64_t>(largest_, area_end_ - written_end_));
}

void Reservoir::push(Bytes head, int main_bytes, ByteSpan main_data) {
  // Taken before area_end_ grows. With area_end_ 1000, written_end_ 600 and largest_ 255 the data
  // starts at 745, and the 145 bytes skipped stay zero.
  const auto start = area_end_ - main_data_begin();
  written_end_ = start + std::ssize(main_data);
  head.resize(head.size() + main_bytes);
  frames_.push_back({std::move(head), area_end_, area_end_ + main_bytes});
  area_end_ += main_bytes;
  ensure(written_end_ <= area_end_, "main data overflows the reservoir");

  // The data may span several frames. An area ends its frame's bytes, so the target is counted
  // back from there, whatever the head's length.
  for (auto& frame : frames_) {
    const auto from = std::max(start, frame.area_start);
    const auto to = std::min(written_end_, frame.area_end);
    if (from < to)
      std::ranges::copy(main_data.subspan(from - start, to - from),
                        frame.bytes.end() - (frame.area_end - from));
  }
}

void Reservoir::release_until(std::int64_t position, Bytes& out) {
  for (; !frames_.empty() && frames_.front().area_end <= position; frames_.pop_front()) {
    out.insert(out.end(), frames_.front().bytes.begin(), frames_.front().bytes.end());
  }
}

}  // namespace zov::mp3
