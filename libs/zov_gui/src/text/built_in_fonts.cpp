// The faces that travel inside every program, and the families made of them.
#include "font_files.h"
#include "text/face.h"
#include "zov_base/panic.h"

namespace zov::gui {
namespace {

// The bytes are not copied, so `file` must outlive the face.
FontFace embedded(ByteSpan file, FaceRole role = FaceRole::text) {
  auto face = Face::open_embedded(file, role);
  ensure(face.has_value(), "a built-in font is damaged");
  return std::move(*face);
}

std::vector<FontFace> followed_by(std::vector<FontFace> first, const std::vector<FontFace>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

}  // namespace

// `plain` ends every family, so a character that the bold or display faces lack can still be found
// in a regular one. The families share the same Face objects: `sans_bold`, for one, is parsed once
// and stands in both `bold` and `lyrics`.
FontSet FontSet::built_in() {
  const auto sans_bold = embedded(font_file::sans_bold());
  const auto thai_bold = embedded(font_file::thai_bold());
  const auto lao_bold = embedded(font_file::lao_bold());
  const std::vector plain{embedded(font_file::sans()), embedded(font_file::lao()),
                          embedded(font_file::icons(), FaceRole::icons), embedded(font_file::thai()),
                          embedded(font_file::symbols(), FaceRole::stand_in)};
  return {
      .proportional = plain,
      .bold = followed_by({sans_bold, thai_bold, lao_bold}, plain),
      .monospace = followed_by({embedded(font_file::mono(), FaceRole::stand_in)}, plain),
      .lyrics = followed_by({embedded(font_file::thai_display()), thai_bold, lao_bold, sans_bold}, plain),
  };
}

// Goes behind the faces already there, in all four families. The loop runs over pointers because a
// list of the vectors themselves would hold copies.
void FontSet::add_fallback(const FontFace& face) {
  for (auto* family : {&proportional, &bold, &monospace, &lyrics}) family->push_back(face);
}

}  // namespace zov::gui
