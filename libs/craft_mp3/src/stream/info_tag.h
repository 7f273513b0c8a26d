// The silent first frame that tells a player the stream's length and where to seek: "Xing" or "Info".
#pragma once

#include "stream/header.h"

namespace zov::mp3 {

class InfoTag {
 public:
  InfoTag(FrameHeader stream, bool vbr);

  void count_frame(int bytes) { frame_sizes_.push_back(static_cast<std::uint16_t>(bytes)); }
  // Blank until a frame has been counted, and always of the same length.
  Bytes write_frame() const;

 private:
  FrameHeader header_;
  bool vbr_;
  std::vector<std::uint16_t> frame_sizes_;
};

}  // namespace zov::mp3
