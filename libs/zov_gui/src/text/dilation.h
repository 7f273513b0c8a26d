// Grows a glyph's picture evenly on every side, which is how a text gets its outline.
#pragma once

#include "text/face.h"

namespace zov::gui {

// What a round pen of `radius` pixels covers as it runs over the ink. The result points into `storage`.
GlyphBitmap dilated(const GlyphBitmap& glyph, float radius, std::vector<std::uint8_t>& storage);

}  // namespace zov::gui
