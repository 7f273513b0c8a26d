// PNG through libspng, which reads only from the bytes it is given, reports every fault as a code and prints
// nothing: a file that ends inside a chunk ends the decoding with its reason.
#include <spng.h>

#include <memory>

#include "picture_formats.h"

namespace zov::media {
namespace {

// Text, colour profiles and the like are kept by the decoder until it is done; none of ours is larger.
constexpr std::size_t largest_chunk = 8 << 20;
constexpr std::size_t all_chunks = 32 << 20;
// The decoder keeps rows of up to 8 bytes a pixel, three at once: a picture within the bound but of one row
// of a hundred million pixels would take gigabytes for them, from a file of a few hundred kilobytes.
constexpr std::uint32_t widest = 1 << 20;
constexpr std::uint32_t tallest = (1u << 31) - 1;  // the most the decoder's limits take

struct FreeContext {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

Result<> check(int code) {
  if (code != 0) return fail("the PNG cannot be decoded: {}", spng_strerror(code));
  return {};
}

}  // namespace

Result<Picture> decode_png(ByteSpan bytes) {
  const std::unique_ptr<spng_ctx, FreeContext> context(spng_ctx_new(0));
  if (!context) return fail("there is not enough memory to decode a PNG");
  spng_ctx* const png = context.get();
  // A damaged note beside the picture, such as a colour profile, is passed over; a damaged picture is not.
  ZOV_TRY(check(spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_DISCARD)));
  ZOV_TRY(check(spng_set_chunk_limits(png, largest_chunk, all_chunks)));
  ZOV_TRY(check(spng_set_image_limits(png, widest, tallest)));
  ZOV_TRY(check(spng_set_png_buffer(png, bytes.data(), bytes.size())));
  spng_ihdr header{};
  ZOV_TRY(check(spng_get_ihdr(png, &header)));
  Picture picture = ZOV_TRY(blank_picture(header.width, header.height));
  std::size_t size = 0;
  ZOV_TRY(check(spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size)));
  if (size != picture.rgba.size()) return fail("the PNG cannot be decoded: its size is not its header's");
  ZOV_TRY(check(spng_decode_image(png, picture.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)));
  return picture;
}

}  // namespace zov::media
