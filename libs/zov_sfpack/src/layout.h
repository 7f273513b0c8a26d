// What the reader and the writer must agree on.
#pragma once

#include <array>

#include "zov_sfpack/sfpack.h"

namespace zov::sfpack {

// The length is given because the text holds zero bytes, at the first of which the view would
// otherwise end.
inline constexpr std::string_view magic{"ZOVSF\1\0\0", 8};
inline constexpr std::size_t reserved_size = 12;
inline constexpr std::size_t head_size = magic.size() + reserved_size + sizeof(std::uint32_t);
inline constexpr std::size_t largest_info_block = 65536;
inline constexpr std::size_t tail_size = 8;

// The order here is the order in the file, so changing it breaks existing banks.
inline constexpr std::array stored_texts{&SoundBankInfo::name, &SoundBankInfo::author,
                                         &SoundBankInfo::copyright, &SoundBankInfo::version,
                                         &SoundBankInfo::note};

}  // namespace zov::sfpack
