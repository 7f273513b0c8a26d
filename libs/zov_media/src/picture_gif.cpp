// GIF through giflib, row by row straight into the picture: its first frame alone, at that frame's size.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "picture_formats.h"

namespace zov::media {
namespace {

struct Source {
  ByteSpan bytes;
  std::size_t read = 0;
};

int read_bytes(GifFileType* gif, GifByteType* into, int wanted) {
  auto& source = *static_cast<Source*>(gif->UserData);
  const std::size_t count = std::min<std::size_t>(std::max(wanted, 0), source.bytes.size() - source.read);
  std::memcpy(into, source.bytes.data() + source.read, count);
  source.read += count;
  return static_cast<int>(count);
}

struct CloseGif {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

Result<> check(GifFileType* gif, int status) {
  if (status == GIF_ERROR) return fail("the GIF cannot be decoded: {}", GifErrorString(gif->Error));
  return {};
}

// A graphic control extension sets the pixel index shown clear (-1 for none); any other, such as a comment
// after it, leaves it as it was.
Result<> read_extension(GifFileType* gif, int& clear_index) {
  constexpr int graphic_control_length = 4;
  int code = 0;
  GifByteType* block = nullptr;
  ZOV_TRY(check(gif, DGifGetExtension(gif, &code, &block)));
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= graphic_control_length) {
    clear_index = block[1] & 1 ? block[4] : -1;
  }
  while (block) ZOV_TRY(check(gif, DGifGetExtensionNext(gif, &block)));
  return {};
}

// A frame's data that ends before its last row, as that of a file cut short, leaves the rows it did not
// reach clear, as a browser shows them.
bool ends_early(int error) {
  return error == D_GIF_ERR_READ_FAILED || error == D_GIF_ERR_EOF_TOO_SOON;
}

}  // namespace

Result<Picture> decode_gif(ByteSpan bytes) {
  Source source{bytes};
  int error = 0;
  const std::unique_ptr<GifFileType, CloseGif> file(DGifOpen(&source, read_bytes, &error));
  if (!file) return fail("the GIF cannot be decoded: {}", GifErrorString(error));
  GifFileType* const gif = file.get();
  int clear_index = -1;
  for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != IMAGE_DESC_RECORD_TYPE;) {
    ZOV_TRY(check(gif, DGifGetRecordType(gif, &record)));
    if (record == TERMINATE_RECORD_TYPE) return fail("the GIF has no picture in it");
    if (record == EXTENSION_RECORD_TYPE) ZOV_TRY(read_extension(gif, clear_index));
  }
  ZOV_TRY(check(gif, DGifGetImageDesc(gif)));
  const GifImageDesc& frame = gif->Image;
  const std::uint64_t width = std::max(frame.Width, 0);
  const std::uint64_t height = std::max(frame.Height, 0);
  if (width == 0 || height == 0) return fail("the picture is empty");
  if (width * height > max_picture_pixels) return fail("the picture is too big ({} x {})", width, height);
  const ColorMapObject* const colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours || !colours->Colors) return fail("the GIF cannot be decoded: it has no colours");

  // An index past the colours, which a damaged file can give, is shown clear.
  std::array<std::array<std::uint8_t, 4>, 256> palette{};
  for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
    const GifColorType colour = colours->Colors[i];
    palette[i] = {colour.Red, colour.Green, colour.Blue, 255};
  }
  if (clear_index >= 0) palette[clear_index] = {};

  Picture picture = ZOV_TRY(blank_picture(width, height));
  Bytes row(width);
  // An interlaced frame's rows come in four passes.
  constexpr std::array<std::size_t, 4> first_rows{0, 4, 2, 1};
  constexpr std::array<std::size_t, 4> row_steps{8, 8, 4, 2};
  const int passes = frame.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t first = frame.Interlace ? first_rows[pass] : 0;
    const std::size_t step = frame.Interlace ? row_steps[pass] : 1;
    for (std::size_t y = first; y < height; y += step) {
      if (DGifGetLine(gif, row.data(), static_cast<int>(width)) == GIF_ERROR) {
        if (ends_early(gif->Error)) return picture;
        return fail("the GIF cannot be decoded: {}", GifErrorString(gif->Error));
      }
      std::uint8_t* out = &picture.rgba[y * width * Picture::bytes_per_pixel];
      for (const std::uint8_t index : row) out = std::copy_n(palette[index].data(), 4, out);
    }
  }
  return picture;
}

}  // namespace zov::media
