// The bit reservoir: a frame's main data may begin in the unused bytes of the frames before it, so those
// wait here until no later frame can write into them.
#pragma once

#include <deque>

#include "zov_base/bytes.h"

namespace zov::mp3 {

class Reservoir {
 public:
  explicit Reservoir(int largest_main_data_begin) : largest_(largest_main_data_begin) {}

  // How many bytes the next frame can borrow.
  int main_data_begin() const;

  void push(Bytes head, int main_bytes, ByteSpan main_data);
  void drain(Bytes& out) { release_until(area_end_ - main_data_begin(), out); }
  void flush(Bytes& out) { release_until(written_end_ = area_end_, out); }

 private:
  // Positions count the bytes of all main-data areas, as if there were no heads between them.
  struct Frame {
    Bytes bytes;
    std::int64_t area_start;
    std::int64_t area_end;
  };

  void release_until(std::int64_t position, Bytes& out);

  std::deque<Frame> frames_;
  int largest_;
  std::int64_t area_end_ = 0;
  std::int64_t written_end_ = 0;
};

}  // namespace zov::mp3
