/*
 * Computes SHA-256 over bytes that arrive in pieces of any length. Input is cut into 64-byte
 * blocks, each folded into eight hash words; an incomplete block waits in the object until later
 * bytes or the final padding fill it. The block step is chosen once per process, between the
 * processor's SHA instructions and portable code, and both paths share the constants and the
 * layout of the hash words. Finishing feeds padding through the ordinary update, so a digest
 * object serves one message only.
 */
#include "update/sha256.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "zov_base/file.h"

namespace zov::update {
namespace {

// One constant per round; the instruction path loads them four at a time, so they must stay
// contiguous and in round order.
constexpr std::array<std::uint32_t, 64> round_constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> initial_hash = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::size_t file_buffer_size = 1 << 20;

std::uint32_t big_endian_word(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         std::uint32_t{bytes[3]};
}

#if defined(__x86_64__)
// The same block function through the processor's SHA instructions, which do two rounds at a time on the
// working variables held as ABEF and CDGH. Each group of four rounds takes four schedule words.
__attribute__((target("sha,sse4.1"))) void compress_with_instructions(std::array<std::uint32_t, 8>& hash,
                                                                      const std::uint8_t* block) {
  // Reverses the bytes inside each 32-bit lane, since the message words are big-endian and the
  // processor is little-endian.
  const __m128i byte_order = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The two shuffles only prepare the regrouping below. From the lowest lane up, the first gives
  // b, a, d, c and the second h, g, f, e; joining their halves then gives f, e, b, a and h, g, d,
  // c, the order the round instruction expects.
  const __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&hash[0])), 0xb1);
  const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&hash[4])), 0x1b);
  __m128i abef = _mm_alignr_epi8(abcd, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, abcd, 0xf0);
  // Kept because the block's result is added to the hash it started from, not put in its place.
  const __m128i abef_before = abef;
  const __m128i cdgh_before = cdgh;

  __m128i words[4];
#pragma GCC unroll 16
  for (int group = 0; group < 16; ++group) {
    // The four vectors are a ring of the last 16 schedule words: the slot of this group still
    // holds the words from 16 rounds back, which the schedule needs before they are overwritten.
    __m128i& current = words[group % 4];
    if (group < 4) {
      current =
          _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)), byte_order);
    } else {
      const __m128i& last = words[(group + 3) % 4];
      // Words t - 7 for the four new ones, which straddle two vectors. For group 4, making words
      // 16 to 19, these are words 9 to 12: the upper three of words 8 to 11 and the lowest of 12
      // to 15.
      const __m128i seven_back = _mm_alignr_epi8(last, words[(group + 2) % 4], 4);
      current = _mm_sha256msg2_epu32(
          _mm_add_epi32(_mm_sha256msg1_epu32(current, words[(group + 1) % 4]), seven_back), last);
    }
    __m128i message = _mm_add_epi32(
        current, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&round_constants[4 * group])));
    // Two rounds return the new ABEF, and the old ABEF serves as the new CDGH. So the variables
    // swap roles here and swap back with the second call, and each name is right again at the end
    // of the group.
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
    // The round instruction reads only the two low lanes, so the upper two words are brought down
    // for the second pair of rounds.
    message = _mm_shuffle_epi32(message, 0x0e);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
  }
  abef = _mm_add_epi32(abef, abef_before);
  cdgh = _mm_add_epi32(cdgh, cdgh_before);

  // Undoes the regrouping: the lanes become a, b, e, f and g, h, c, d from the lowest up, and the
  // two stores join the halves into a to d and e to h.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&hash[0]), _mm_blend_epi16(feba, dchg, 0xf0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&hash[4]), _mm_alignr_epi8(dchg, feba, 8));
}

bool has_sha_instructions() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  // Worked out before the next query overwrites c. SSSE3 is needed for the byte shuffle and the
  // align, SSE4.1 for the blend.
  const bool vectors = (c & bit_SSSE3) && (c & bit_SSE4_1);
  return vectors && __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}
#endif

}  // namespace

Sha256::Sha256() : hash_(initial_hash) {}

// One round, with the working variables named where they stand in it rather than moved along. Ch and Maj
// are in their shorter forms.
#define ZOV_SHA256_ROUND(a, b, c, d, e, f, g, h, k, w)                                                 \
  do {                                                                                                 \
    const std::uint32_t t1 =                                                                           \
        h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + (g ^ (e & (f ^ g))) + (k) + (w); \
    const std::uint32_t t2 =                                                                           \
        (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) | (c & (a | b)));           \
    d += t1;                                                                                           \
    h = t1 + t2;                                                                                       \
  } while (false)

// The message schedule in a ring of 16 words: word t replaces word t - 16.
#define ZOV_SHA256_NEXT(w, i)                                                                    \
  (w[(i)&15] +=                                                                                  \
   (std::rotr(w[((i)-2) & 15], 17) ^ std::rotr(w[((i)-2) & 15], 19) ^ (w[((i)-2) & 15] >> 10)) + \
   w[((i)-7) & 15] +                                                                             \
   (std::rotr(w[((i)-15) & 15], 7) ^ std::rotr(w[((i)-15) & 15], 18) ^ (w[((i)-15) & 15] >> 3)))

// Sixteen rounds from round `t` on; `next` gives their words.
#define ZOV_SHA256_SIXTEEN(t, next)                                              \
  do {                                                                           \
    ZOV_SHA256_ROUND(a, b, c, d, e, f, g, h, round_constants[t], next(0));       \
    ZOV_SHA256_ROUND(h, a, b, c, d, e, f, g, round_constants[t + 1], next(1));   \
    ZOV_SHA256_ROUND(g, h, a, b, c, d, e, f, round_constants[t + 2], next(2));   \
    ZOV_SHA256_ROUND(f, g, h, a, b, c, d, e, round_constants[t + 3], next(3));   \
    ZOV_SHA256_ROUND(e, f, g, h, a, b, c, d, round_constants[t + 4], next(4));   \
    ZOV_SHA256_ROUND(d, e, f, g, h, a, b, c, round_constants[t + 5], next(5));   \
    ZOV_SHA256_ROUND(c, d, e, f, g, h, a, b, round_constants[t + 6], next(6));   \
    ZOV_SHA256_ROUND(b, c, d, e, f, g, h, a, round_constants[t + 7], next(7));   \
    ZOV_SHA256_ROUND(a, b, c, d, e, f, g, h, round_constants[t + 8], next(8));   \
    ZOV_SHA256_ROUND(h, a, b, c, d, e, f, g, round_constants[t + 9], next(9));   \
    ZOV_SHA256_ROUND(g, h, a, b, c, d, e, f, round_constants[t + 10], next(10)); \
    ZOV_SHA256_ROUND(f, g, h, a, b, c, d, e, round_constants[t + 11], next(11)); \
    ZOV_SHA256_ROUND(e, f, g, h, a, b, c, d, round_constants[t + 12], next(12)); \
    ZOV_SHA256_ROUND(d, e, f, g, h, a, b, c, round_constants[t + 13], next(13)); \
    ZOV_SHA256_ROUND(c, d, e, f, g, h, a, b, round_constants[t + 14], next(14)); \
    ZOV_SHA256_ROUND(b, c, d, e, f, g, h, a, round_constants[t + 15], next(15)); \
  } while (false)

void Sha256::compress(std::array<std::uint32_t, 8>& hash, const std::uint8_t* block) {
#if defined(__x86_64__)
  // The processor is asked on the first call only; later blocks reuse the answer.
  static const bool instructions = has_sha_instructions();
  if (instructions) return compress_with_instructions(hash, block);
#endif
  compress_portably(hash, block);
}

void Sha256::compress_portably(std::array<std::uint32_t, 8>& hash, const std::uint8_t* block) {
  // Holds the 16 latest schedule words. The round macros use a to h and w by these names, so
  // renaming them here breaks the expansion.
  std::uint32_t w[16];
  for (int i = 0; i < 16; ++i) w[i] = big_endian_word(block + 4 * i);
  std::uint32_t a = hash[0], b = hash[1], c = hash[2], d = hash[3];
  std::uint32_t e = hash[4], f = hash[5], g = hash[6], h = hash[7];
#define ZOV_SHA256_LOADED(i) w[i]
#define ZOV_SHA256_SCHEDULED(i) ZOV_SHA256_NEXT(w, i)
  ZOV_SHA256_SIXTEEN(0, ZOV_SHA256_LOADED);
  // The schedule rewrites its slot as it is read, so each word must be used exactly once and in
  // rising order. The index needs no t, a multiple of 16: in round 16, slot 0 holds word 0 and
  // takes slots 14, 9 and 1.
  for (int t = 16; t < 64; t += 16) ZOV_SHA256_SIXTEEN(t, ZOV_SHA256_SCHEDULED);
#undef ZOV_SHA256_LOADED
#undef ZOV_SHA256_SCHEDULED
  hash[0] += a;
  hash[1] += b;
  hash[2] += c;
  hash[3] += d;
  hash[4] += e;
  hash[5] += f;
  hash[6] += g;
  hash[7] += h;
}

#undef ZOV_SHA256_SIXTEEN
#undef ZOV_SHA256_NEXT
#undef ZOV_SHA256_ROUND

// On return fewer than 64 bytes are pending, which the padding arithmetic in finish relies on. For
// 100 bytes and then 50: the first call compresses one block and keeps 36, the second takes 28 to
// fill that block and keeps 22.
void Sha256::update(ByteSpan bytes) {
  total_ += bytes.size();
  if (pending_size_ > 0) {
    const auto taken = std::min(bytes.size(), pending_.size() - pending_size_);
    std::memcpy(pending_.data() + pending_size_, bytes.data(), taken);
    pending_size_ += taken;
    bytes = bytes.subspan(taken);
    // Still short of a block, so the input is used up; going on would overwrite the pending bytes
    // from the start.
    if (pending_size_ < pending_.size()) return;
    compress(hash_, pending_.data());
    pending_size_ = 0;
  }
  // Whole blocks straight from the caller's bytes.
  while (bytes.size() >= 64) {
    compress(hash_, bytes.data());
    bytes = bytes.subspan(64);
  }
  std::memcpy(pending_.data(), bytes.data(), bytes.size());
  pending_size_ = bytes.size();
}

std::string Sha256::finish() {
  // Taken before the padding goes through update, which adds to the total.
  const std::uint64_t bits = total_ * 8;
  std::uint8_t padding[72] = {0x80};
  // Counts the 0x80 byte too, and leaves 8 bytes of the last block for the length. With 55 bytes
  // pending it is 1 and one block is enough; with 56 it is 64 and a second block is needed, the
  // largest case, filling all 72 bytes.
  const std::size_t zeros = (pending_size_ < 56 ? 56 : 120) - pending_size_;
  // The length in bits, high byte first.
  for (int i = 0; i < 8; ++i) padding[zeros + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  // The padding ends exactly on a block boundary, so the hash is complete and nothing stays
  // pending.
  update({padding, zeros + 8});
  std::string text;
  hex_append_words(text, hash_);
  return text;
}

void hex_append_words(std::string& text, std::span<const std::uint32_t> words) {
  constexpr char digits[] = "0123456789abcdef";
  for (const std::uint32_t word : words) {
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(word >> shift) & 0xf];
  }
}

std::string sha256_of(ByteSpan bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.finish();
}

Result<std::string> file_sha256(std::string_view path) {
  auto file = ZOV_TRY(File::open(path));
  std::vector<std::uint8_t> buffer(file_buffer_size);
  Sha256 digest;
  for (;;) {
    const auto count = ZOV_TRY(file.read(buffer));
    // A read of 0 bytes is the end of the file. A failed open or read returns its error instead,
    // so a partial digest is never handed out.
    if (count == 0) return digest.finish();
    // Only the bytes just read: a read may fill less than the buffer, and the rest is left from
    // earlier.
    digest.update({buffer.data(), count});
  }
}

}  // namespace zov::update
