// One font face: HarfBuzz shapes with it, FreeType draws its glyphs.
#pragma once

#include "zov_gui/fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace zov::gui {

enum class FaceRole {
  text,
  icons,     // for private-use characters only
  stand_in,  // not for Thai and Lao, of which it has some letters but cannot stack the marks
};

// Coverage, one byte a pixel. Good until the face draws its next glyph.
struct GlyphBitmap {
  int left = 0;  // from the pen
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  int pitch = 0;
  const std::uint8_t* rows = nullptr;
};

class Face {
 public:
  static Result<FontFace> open(Bytes file);
  // For bytes that last as long as the program.
  static Result<FontFace> open_embedded(ByteSpan file, FaceRole role);
  Face(const Face&) = delete;
  ~Face();

  std::uint32_t id() const { return id_; }  // never used twice in a run
  bool has(char32_t code) const;
  bool has_characters() const;
  // The character under which this face keeps `code`.
  char32_t own_code(char32_t code) const;

  hb_font_t* shaper() const { return shaper_; }
  float units_per_em() const;
  // In ems.
  float ascent() const;
  float descent() const;
  float baseline_shift() const;

  // `size` is pixels to the em; `shift` moves the glyph right by a fraction of a pixel.
  GlyphBitmap draw(std::uint32_t glyph, float size, float shift, bool hinted);

 private:
  explicit Face(FaceRole role);
  Result<> parse(ByteSpan file);

  const std::uint32_t id_;
  const FaceRole role_;
  Bytes owned_file_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  float current_size_ = 0;
};

}  // namespace zov::gui
