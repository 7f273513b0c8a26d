#include "flac_bits.h"

#include <array>

namespace zov::record {
namespace {

template <class T>
constexpr std::array<T, 256> crc_table(T polynomial) {
  constexpr int shift = 8 * sizeof(T) - 8;
  std::array<T, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    auto crc = static_cast<T>(byte << shift);
    for (int bit = 0; bit < 8; ++bit) {
      const bool top = crc >> (8 * sizeof(T) - 1);
      crc = static_cast<T>(crc << 1 ^ (top ? polynomial : 0));
    }
    table[byte] = crc;
  }
  return table;
}

constexpr auto crc8_table = crc_table<std::uint8_t>(0x07);
constexpr auto crc16_table = crc_table<std::uint16_t>(0x8005);

}  // namespace

std::uint8_t flac_crc8(ByteSpan bytes) {
  std::uint8_t crc = 0;
  for (const auto byte : bytes) crc = crc8_table[crc ^ byte];
  return crc;
}

std::uint16_t flac_crc16(ByteSpan bytes) {
  std::uint16_t crc = 0;
  for (const auto byte : bytes) crc = static_cast<std::uint16_t>(crc << 8 ^ crc16_table[(crc >> 8) ^ byte]);
  return crc;
}

}  // namespace zov::record
