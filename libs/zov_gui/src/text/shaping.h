// Text to glyphs. Everything is in ems, so one shaping serves every size.
#pragma once

#include "text/face.h"

namespace zov::gui {

// A family's faces and the row they share.
struct FaceList {
  explicit FaceList(std::vector<FontFace> faces);

  std::vector<FontFace> faces;
  float ascent;
  float descent;
};

struct Glyph {
  Face* face;
  std::uint32_t index;
  Vec2 pos;  // of the pen on the baseline
};

struct ShapedCluster {
  enum class Kind : std::uint8_t { ink, space, line_break, control };

  std::uint32_t begin = 0;  // bytes
  std::uint32_t end = 0;
  Kind kind = Kind::ink;
  float advance = 0;
  std::uint32_t first_glyph = 0;
  std::uint32_t glyph_count = 0;
};

struct ShapedText {
  std::vector<ShapedCluster> clusters;
  std::vector<Glyph> glyphs;  // each placed from its cluster's start
};

ShapedText shape(std::string_view text, const FaceList& family);

}  // namespace zov::gui
