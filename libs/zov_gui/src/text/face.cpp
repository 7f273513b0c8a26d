/*
 * Opens a font from memory and answers for its characters, measures and glyph pictures. Parsing
 * gives the same bytes to FreeType and HarfBuzz, so a glyph number found through the shaper can be
 * handed to the drawing side. Both read the bytes in place, which therefore have to stay put for
 * the face's whole life. Drawing changes the FreeType face and its one glyph slot, so two draws on
 * a face must not overlap.
 */
#include "text/face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <atomic>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float subpixels = 64;  // FreeType counts in 1/64 pixel

// The instruments icon is the icon font's piano.
constexpr char32_t instruments_code = 0xE700;
constexpr char32_t piano_code = 0xE561;
// The icons stand on the baseline; this centres them in the row.
constexpr float icon_shift = 0.12f;

bool is_private_use(char32_t code) {
  return code >= 0xE000 && code <= 0xF8FF;
}

// The Thai block ends at 0E7F and the Lao one starts at 0E80, so one range holds both.
bool is_thai_or_lao(char32_t code) {
  return code >= 0x0E00 && code <= 0x0EFF;
}

// Atomic, so faces may be opened on several threads at once. The first id is 1.
std::uint32_t next_id() {
  static std::atomic<std::uint32_t> count = 0;
  return ++count;
}

}  // namespace

Face::Face(FaceRole role) : id_(next_id()), role_(role) {}

// Also runs after a parse that failed halfway, when either pointer may still be null; HarfBuzz
// accepts that itself. `owned_file_` is freed only after this body, once nobody reads it.
Face::~Face() {
  hb_font_destroy(shaper_);
  if (library_) FT_Done_FreeType(library_);  // and its face with it
}

Result<FontFace> Face::open(Bytes file) {
  FontFace face(new Face(FaceRole::text));
  // Moved in before parsing, since the libraries keep pointers into these bytes.
  face->owned_file_ = std::move(file);
  ZOV_TRY(face->parse(face->owned_file_));
  return face;
}

Result<FontFace> Face::open_embedded(ByteSpan file, FaceRole role) {
  FontFace face(new Face(role));
  ZOV_TRY(face->parse(file));
  return face;
}

Result<> Face::parse(ByteSpan file) {
  if (FT_Init_FreeType(&library_)) return fail("out of memory");
  if (const auto error =
          FT_New_Memory_Face(library_, file.data(), saturate<FT_Long>(file.size()), 0, &face_)) {
    return fail(error == FT_Err_Unknown_File_Format ? "unknown file format" : "the font is damaged");
  }
  auto* const blob = hb_blob_create(text_of(file).data(), saturate<unsigned>(file.size()),
                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  auto* const tables = hb_face_create(blob, 0);
  shaper_ = hb_font_create(tables);
  const auto glyph_count = hb_face_get_glyph_count(tables);
  // The font holds its own reference to the tables, and they to the blob, so only the local
  // references end here.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
  // The measures are divided by the units per em, so zero must not get through.
  if (glyph_count == 0 || !FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    return fail("no TrueType or OpenType outlines");
  }
  return {};
}

bool Face::has(char32_t code) const {
  if (role_ == FaceRole::icons && !is_private_use(code)) return false;
  if (role_ == FaceRole::stand_in && is_thai_or_lao(code)) return false;
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the font's picture for a missing character and does not count as having one.
  return hb_font_get_nominal_glyph(shaper_, own_code(code), &glyph) && glyph != 0;
}

bool Face::has_characters() const {
  // A symbol font has a character map too, but FreeType selects only Unicode ones by itself.
  if (!face_->charmap && face_->num_charmaps > 0) FT_Set_Charmap(face_, face_->charmaps[0]);
  FT_UInt glyph = 0;
  FT_Get_First_Char(face_, &glyph);
  return glyph != 0;
}

char32_t Face::own_code(char32_t code) const {
  return role_ == FaceRole::icons && code == instruments_code ? piano_code : code;
}

float Face::units_per_em() const {
  return face_->units_per_EM;
}

float Face::ascent() const {
  return face_->ascender / units_per_em();
}

// FreeType gives depths below the baseline as negative: -500 in a face of 2000 units becomes 0.25.
float Face::descent() const {
  return -face_->descender / units_per_em();
}

float Face::baseline_shift() const {
  return role_ == FaceRole::icons ? icon_shift : 0;
}

GlyphBitmap Face::draw(std::uint32_t glyph, float size, float shift, bool hinted) {
  if (size != current_size_) {
    constexpr int points_per_inch = 72;
    // At 72 points to the inch a point is a pixel, so 16.5 pixels are passed as 1056.
    if (FT_Set_Char_Size(face_, 0, round_to<FT_F26Dot6>(size * subpixels), points_per_inch, points_per_inch))
      return {};
    // Noted only after success, so a size that failed is tried again next time.
    current_size_ = size;
  }
  // Light hinting moves edges up and down only, so the shaped advances stay true.
  const auto hinting = hinted && role_ != FaceRole::icons ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  auto* const slot = face_->glyph;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | hinting) || slot->format != FT_GLYPH_FORMAT_OUTLINE)
    return {};
  // Moved after hinting and before rendering, so the fraction shows in the coverage: 0.25 pixel is
  // 16 units.
  FT_Outline_Translate(&slot->outline, round_to<FT_Pos>(shift * subpixels), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};
  return {slot->bitmap_left,
          slot->bitmap_top,
          static_cast<int>(slot->bitmap.width),
          static_cast<int>(slot->bitmap.rows),
          slot->bitmap.pitch,
          slot->bitmap.buffer};
}

Result<FontFace> load_face(Bytes file) {
  return Face::open(std::move(file));
}

bool has_characters(const FontFace& face) {
  return face->has_characters();
}

bool has_character(const FontFace& face, char32_t code) {
  return face->has(code);
}

}  // namespace zov::gui
