// JPEG through libjpeg-turbo's own interface, which lets it decode at an eighth of the size and up, bound the
// memory it takes and stop a file of endless scans. Its faults end the decoding through a long jump, so the
// calls that may fail run in functions that hold nothing with a destructor, each ready for that jump.
#include <cstdio>  // before jpeglib.h, which needs FILE

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>

#include "picture_formats.h"

namespace zov::media {
namespace {

// A progressive file is read in scans, each a pass over the whole picture: real ones have about ten.
constexpr int most_scans = 500;
// What the decoder may take besides a progressive file's coefficients, which it keeps for the whole
// picture: two bytes for each sample.
constexpr std::uint64_t working_memory = 16 << 20;
// A progressive file's coefficients are made before any scan is read, so that a file of a few hundred bytes
// would have them all. They may take no more than the pixels of the largest picture: a file whose colours
// are not subsampled, of more than 89 megapixels, is refused.
constexpr std::uint64_t most_coefficients = max_picture_pixels * Picture::bytes_per_pixel;

struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  char reason[JMSG_LENGTH_MAX]{};
};

Decoder& decoder_of(j_common_ptr info) {
  return *static_cast<Decoder*>(info->client_data);
}

[[noreturn]] void stop(j_common_ptr info) {
  Decoder& decoder = decoder_of(info);
  if (decoder.errors.msg_code == JERR_NO_BACKING_STORE) {
    std::snprintf(decoder.reason, sizeof decoder.reason, "it would take more memory than a picture may");
  } else {
    decoder.errors.format_message(info, decoder.reason);
  }
  std::longjmp(decoder.failed, 1);
}

// Warnings, such as a file that ends before its last rows, whose rest is then grey, are not printed.
void pass_over(j_common_ptr, int) {}

void watch_scans(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= most_scans) return;
  Decoder& decoder = decoder_of(info);
  std::snprintf(decoder.reason, sizeof decoder.reason, "it has more than %d scans", most_scans);
  std::longjmp(decoder.failed, 1);
}

// Reads the header and sets the size to decode at. False on a fault, whose reason is in `reason`.
bool start(Decoder& decoder, ByteSpan bytes, int longest_side) {
  if (setjmp(decoder.failed)) return false;
  jpeg_decompress_struct& info = decoder.info;
  jpeg_create_decompress(&info);  // which clears every field but the error handler and the client data
  info.progress = &decoder.progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  const std::uint64_t samples = std::uint64_t(info.image_width) * info.image_height * info.num_components;
  info.mem->max_memory_to_use = static_cast<long>(
      std::min<std::uint64_t>(std::min(2 * samples, most_coefficients) + working_memory, LONG_MAX));
  // The fewest eighths of the size that still give the longest side wanted.
  constexpr unsigned eighths = 8;
  info.scale_denom = eighths;
  info.scale_num = longest_side > 0 ? 1 : eighths;
  for (; info.scale_num < eighths; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (std::max(info.output_width, info.output_height) >= unsigned(longest_side)) break;
  }
  jpeg_calc_output_dimensions(&info);
  return true;
}

// Adobe's programs, which write nearly every CMYK JPEG, store its inks inverted.
void cmyk_to_rgba(const std::uint8_t* cmyk, std::uint8_t* rgba, std::size_t pixels, bool inverted) {
  for (std::size_t i = 0; i < pixels; ++i, cmyk += 4, rgba += 4) {
    const auto ink = [&](int channel) { return inverted ? cmyk[channel] : 255 - cmyk[channel]; };
    for (int channel = 0; channel < 3; ++channel) rgba[channel] = std::uint8_t(ink(channel) * ink(3) / 255);
    rgba[3] = 255;
  }
}

// Decodes every row into `pixels`, `row` being room for one row of inks. False on a fault.
bool decode_rows(Decoder& decoder, std::uint8_t* pixels, std::uint8_t* row) {
  if (setjmp(decoder.failed)) return false;
  jpeg_decompress_struct& info = decoder.info;
  jpeg_start_decompress(&info);
  const std::size_t row_size = std::size_t(info.output_width) * Picture::bytes_per_pixel;
  while (info.output_scanline < info.output_height) {
    std::uint8_t* const out = pixels + info.output_scanline * row_size;
    JSAMPROW target = info.out_color_space == JCS_CMYK ? row : out;
    if (jpeg_read_scanlines(&info, &target, 1) != 1) break;
    if (target == row) cmyk_to_rgba(row, out, info.output_width, info.saw_Adobe_marker);
  }
  jpeg_abort_decompress(&info);
  return true;
}

struct Destroy {
  jpeg_decompress_struct* info;
  ~Destroy() { jpeg_destroy_decompress(info); }
};

}  // namespace

Result<Picture> decode_jpeg(ByteSpan bytes, const PictureHeader&, int longest_side) {
  Decoder decoder;
  decoder.progress.progress_monitor = watch_scans;
  decoder.info.err = jpeg_std_error(&decoder.errors);
  decoder.errors.error_exit = stop;
  decoder.errors.emit_message = pass_over;
  decoder.info.client_data = &decoder;
  // Safe to call on a decoder that was never made: it frees only what it finds.
  const Destroy destroy{&decoder.info};

  if (!start(decoder, bytes, longest_side)) return fail("the JPEG cannot be decoded: {}", decoder.reason);
  const std::uint64_t width = decoder.info.output_width;
  const std::uint64_t height = decoder.info.output_height;
  if (width == 0 || height == 0) return fail("the picture is empty");
  if (width * height > max_picture_pixels) return fail("the picture is too big ({} x {})", width, height);
  Picture picture = ZOV_TRY(blank_picture(width, height));
  Bytes row(decoder.info.out_color_space == JCS_CMYK ? width * 4 : 0);
  if (!decode_rows(decoder, picture.rgba.data(), row.data())) {
    return fail("the JPEG cannot be decoded: {}", decoder.reason);
  }
  return picture;
}

}  // namespace zov::media
