// Font files, the families made of them, and the cache of laid-out texts. For the UI thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_gui/text_layout.h"

namespace zov::gui {

class Face;
using FontFace = std::shared_ptr<Face>;

// The first face of a TTF, OTF or TTC file. The error is the parser's reason.
Result<FontFace> load_face(Bytes file);
// Whether the face maps any character to a glyph.
bool has_characters(const FontFace& face);
// Whether the face would draw `code`, by its character map.
bool has_character(const FontFace& face, char32_t code);

// Each family is a fallback list: a cluster is drawn with the first face that has all of it.
struct FontSet {
  std::vector<FontFace> proportional;
  std::vector<FontFace> bold;
  std::vector<FontFace> monospace;
  std::vector<FontFace> lyrics;

  // Latin, Thai, Lao, icons and symbols in every family; the lyrics begin with the Thai display face.
  static FontSet built_in();
  // Puts a face at the end of every family.
  void add_fallback(const FontFace& face);
};

class GlyphAtlas;

class Fonts {
 public:
  Fonts();  // with the built-in set
  ~Fonts();

  void install(FontSet set);

  // Shapes only what was not asked for lately. Invalid UTF-8 draws as U+FFFD.
  TextLayout layout(std::string_view text, Font font, TextOptions options = {});
  Vec2 measure(std::string_view text, Font font) { return layout(text, font).size(); }
  // The same whichever faces of the family a row uses.
  float row_height(Font font) const;

  // Once a frame, before anything is laid out: forgets unused layouts, and empties a full atlas.
  void begin_frame();
  // How many texts were shaped so far; it stands still in a steady frame.
  std::size_t shaped_count() const;
  GlyphAtlas& atlas();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zov::gui
