// Any bytes are refused with a message, or give a theme whose name, dim and picture keep to their bounds;
// any text decodes as Base64 or is refused, and never gives more than three bytes for four characters.
#include "skin/theme_file.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player::skin;
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto decoded = decode_base64(zov::text_of(bytes))) {
    zov::ensure(decoded->size() <= size * 3 / 4, "Base64 gave more than its text holds");
  }
  const auto theme = read_theme_file(bytes);
  if (!theme) {
    zov::ensure(!theme.error().message.empty(), "a theme was refused without a word");
    return 0;
  }
  zov::ensure(!theme->name.empty() && theme->name.size() <= 40 * 4, "a theme's name is out of bounds");
  zov::ensure(theme->dim >= 0 && theme->dim <= 0.9f, "a theme's dim is out of bounds");
  if (theme->picture) {
    zov::ensure(theme->picture->size() <= largest_theme_picture && picture_kind(*theme->picture),
                "a theme's picture is out of bounds");
  }
  return 0;
}
