// A frame's quantised granules as bits. They come granule by granule, each with its channels.
#pragma once

#include "coding/quantize.h"
#include "stream/header.h"

namespace zov::mp3 {

Bytes side_info(const FrameHeader& header, int main_data_begin, std::span<const GranuleInfo> granules);
// Scale factors and Huffman code.
Bytes main_data(std::span<const GranuleInfo> granules);

}  // namespace zov::mp3
