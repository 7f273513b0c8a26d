/*
 * Checks how text is shaped, wrapped, shortened, painted and kept in the glyph atlas, and how font
 * files are loaded. Layout tests ask Fonts for rows, clusters and glyphs directly; painting tests
 * go through a Canvas, whose draw list gathers text until it is cleared and is then turned into a
 * picture or triangles. Room for wrapping is mostly given as a sample text and measured, so the
 * expected rows do not hang on exact font widths. The atlas tests call begin_frame() before they
 * check the budget, then paint.
 */
#include <gmock/gmock.h>

#include "canvas.h"
#include "text/glyph_atlas.h"
#include "zov_base/file.h"
#include "zov_gui/icons.h"
#include "zov_test/results.h"

namespace zov::gui {
namespace {

using testing::ElementsAre;

constexpr Family families[] = {Family::proportional, Family::bold, Family::monospace, Family::lyrics};

// Rows hold byte offsets into the whole text, so each is cut out by its begin and end. An ellipsis
// is no part of that text and does not show up here.
std::vector<std::string> rows_of(const TextLayout& layout) {
  std::vector<std::string> rows;
  for (const auto& row : layout.rows()) rows.push_back(layout.text().substr(row.begin, row.end - row.begin));
  return rows;
}

// How many bands of ink lie above one another, with clear pixel rows between them.
int stacked_parts(const Image& picture) {
  int parts = 0;
  bool inside = false;
  for (int y = 0; y < picture.height; ++y) {
    const auto row = std::span(picture.pixels).subspan(y * picture.width, picture.width);
    // Faint edge pixels do not count as ink, or they could join two parts that the eye sees apart.
    const bool inked = std::ranges::any_of(row, [](Color pixel) { return pixel.a > 128; });
    if (inked && !inside) ++parts;
    inside = inked;
  }
  return parts;
}

// The three parts are the letter, the vowel sign above it and the tone mark on top. Touching marks
// would give fewer.
TEST(Text, ToneMarksStandClearAboveVowelsAndInsideTheRow) {
  Canvas canvas{.size = {200, 260}};
  for (const auto family : families) {
    for (const auto* text : {"ที่", "น้ำ", "นี้", "ນ້ຳ", "ນີ້"}) {
      canvas.list.clear();
      const auto layout = canvas.fonts.layout(text, {120, family});
      // The clip is exactly one layout high, so a mark that rises out of the row is cut off and
      // missing from the count.
      canvas.painter.clipped(Rect::sized({0, 0}, {200, layout.height()})).text({20, 0}, layout, white);
      EXPECT_EQ(stacked_parts(canvas.picture()), 3) << text << " in family " << static_cast<int>(family);
      EXPECT_EQ(layout.rows()[0].clusters.size(), 1u) << text;
    }
  }
}

TEST(Text, ThaiIsShapedAsThaiAfterLatinOfTheSameFace) {
  Fonts fonts;
  const auto last_glyphs = [&](std::string_view text) {
    std::vector<std::uint32_t> indices;
    for (const auto& glyph : std::span(fonts.layout(text, {40, Family::lyrics}).data().glyphs).last(4)) {
      indices.push_back(glyph.index);
    }
    return indices;
  };
  // The vowel ำ is shaped as two glyphs, so this word alone has the four that are compared. Latin
  // before it must not change which glyphs are chosen.
  EXPECT_EQ(last_glyphs("Hello น้ำ"), last_glyphs("น้ำ"));
}

TEST(Text, EveryFamilyHasTheSymbolsAndIconsAtOneRowHeight) {
  Fonts fonts;
  const auto text = fmt::format("aกກ←→↑↓↵−▶◀✕✓■●♪≈∞…{}{}", icon::metronome, icon::instruments);
  for (const auto family : families) {
    const auto layout = fonts.layout(text, {14, family});
    // Glyph 0 is the one a font draws for a character it lacks.
    for (const auto& glyph : layout.data().glyphs) EXPECT_NE(glyph.index, 0u);
    EXPECT_EQ(layout.height(), fonts.row_height({14, family}));
    // Even an empty text takes up one full row.
    EXPECT_EQ(layout.height(), fonts.measure("", {14, family}).y);
  }
}

TEST(Text, WrapsBetweenWordsAndOnlyThenBetweenClusters) {
  Fonts fonts;
  // The room is the measured width of a sample text, so a case says which letters would just fit.
  const auto wrap = [&](std::string_view text, std::string_view room) {
    return rows_of(fonts.layout(text, 14, wrapped(fonts.measure(room, 14).x)));
  };
  // The room reaches into the second word, yet the break goes back to the start of that word.
  EXPECT_THAT(wrap("สวัสดีทุกคน", "สวัสดีทุ"), ElementsAre("สวัสดี", "ทุกคน"));
  EXPECT_THAT(wrap("ພາສາລາວ", "ພາສາລ"), ElementsAre("ພາສາ", "ລາວ"));
  // Spaces at a row's end stay on it and may hang past the room, so "one two  " fits where "one
  // two" does.
  EXPECT_THAT(wrap("one two  six", "one two"), ElementsAre("one two  ", "six"));
  // With no room at all, each row still takes one cluster; otherwise wrapping could never end.
  EXPECT_THAT(wrap("ที่นี้", ""), ElementsAre("ที่", "นี้"));
  // "\r\n" is a single break, an empty line keeps its row, and a break at the very end opens one
  // more.
  EXPECT_THAT(wrap("a\r\n\nb\n", "wide"), ElementsAre("a", "", "b", ""));
  EXPECT_GT(fonts.measure(" a ", 14).x, fonts.measure(" a", 14).x);
  // A layout tells when a word had no row wide enough to hold it.
  const auto splits = [&](std::string_view text, std::string_view room) {
    return fonts.layout(text, 14, wrapped(fonts.measure(room, 14).x)).splits_word();
  };
  EXPECT_FALSE(splits("สวัสดีทุกคน", "สวัสดีทุ"));
  // Each of the two clusters is a word of its own, so even zero room splits none.
  EXPECT_FALSE(splits("ที่นี้", ""));
  EXPECT_FALSE(splits("one two  six", "one two"));
  EXPECT_TRUE(splits("สวัสดีทุกคน", "สวั"));
  EXPECT_TRUE(splits("Original singer", "Orig"));
}

TEST(Text, AnEllipsisReplacesWholeClustersAndFits) {
  Fonts fonts;
  const float room = fonts.measure("น้ำที่…", 14).x + 1;
  const auto cut = fonts.layout("น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่", 14, elided(room));
  EXPECT_TRUE(cut.is_elided());
  EXPECT_THAT(rows_of(cut), ElementsAre("น้ำที่"));
  // The width counts the ellipsis, though the row's text does not. The spare 1 in the room keeps
  // rounding from pushing out ที่.
  EXPECT_NEAR(cut.width(), room - 1, 0.5f);
  EXPECT_FALSE(fonts.layout("น้ำที่", 14, elided(room)).is_elided());
}

TEST(Text, ALongTextCutToOneRowHoldsOnlyWhatItShows) {
  Fonts fonts;
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "ก";
  const auto cut = fonts.layout(text, 14, elided(fonts.measure("กกกกกกกกกก", 14).x));
  // The room holds ten letters, and the ellipsis takes the place of the last two.
  EXPECT_THAT(rows_of(cut), ElementsAre("กกกกกกกก"));
  // Capacity, not size: no memory may stay behind for the thousands of clusters that were cut off.
  EXPECT_LE(cut.data().clusters.capacity(), 8u);
}

TEST(Text, CaretsAndClicksAgreeOnClusterEdges) {
  Fonts fonts;
  // Centred rows start at different places, so a click must be read against its own row's start.
  const auto layout = fonts.layout("office น้ำที่\nນ້ຳ long words", 14, wrapped(70, Align::center));
  for (const auto& row : layout.rows()) {
    for (const auto& cluster : row.clusters) {
      EXPECT_EQ(layout.offset_at(layout.caret(cluster.begin).center()), cluster.begin);
      // An offset inside a cluster gives the caret at its beginning, so the caret never stands
      // between a letter and its marks.
      EXPECT_EQ(layout.caret(cluster.end - 1), layout.caret(cluster.begin));
    }
  }
  // Points outside the text go to its nearest end instead of failing.
  EXPECT_EQ(layout.offset_at({-9, -9}), 0u);
  EXPECT_EQ(layout.offset_at({999, 999}), layout.text().size());
}

// One letter under thousands of marks is one cluster, drawn with no more marks than a written word carries;
// and a cluster of thousands of joined emoji is drawn up to the longest that Unicode's stream-safe text
// allows.
TEST(Text, ALetterDrawsAtMostEightMarksHoweverManyItCarries) {
  Fonts fonts;
  std::string text = "aก";
  for (int i = 0; i < 5000; ++i) text += "\u0E48";
  text += "b";
  const auto layout = fonts.layout(text, {14, Family::lyrics});
  ASSERT_EQ(layout.rows()[0].clusters.size(), 3u);
  EXPECT_EQ(layout.rows()[0].clusters[1].end, text.size() - 1);
  // The "a", the letter ก, eight of its marks and the "b" make 11 glyphs, while the cluster still
  // covers all 5000 marks.
  EXPECT_EQ(layout.data().glyphs.size(), 1 + 1 + 8 + 1u);

  std::string joined = "\U0001F468";
  for (int i = 0; i < 5000; ++i) joined += "\u200D\U0001F468";
  const auto chain = fonts.layout(joined, {14, Family::lyrics});
  ASSERT_EQ(chain.rows()[0].clusters.size(), 1u);
  EXPECT_LE(chain.data().glyphs.size(), 31u);
  // Each mark is 3 bytes long. Taking off the "b" and 4992 marks leaves "a", ก and 8 marks, or 28
  // bytes, and then the "b" goes back on. The width must be that of the text as drawn.
  const auto drawn = text.substr(0, text.size() - 1 - 3 * (5000 - 8)) + "b";
  EXPECT_EQ(layout.width(), fonts.measure(drawn, {14, Family::lyrics}).x);
}

// The lone FF is one bad byte, and E0 B8 is the start of a character that never ends, so each
// gives one replacement.
TEST(Text, BadBytesDrawAsTheReplacementCharacter) {
  Fonts fonts;
  EXPECT_EQ(fonts.measure("a\xFF\xE0\xB8z", 14), fonts.measure("a\uFFFD\uFFFDz", 14));
}

TEST(Text, ASizeThatChangesEveryFrameNeitherShapesNorOutgrowsTheAtlas) {
  Canvas canvas{.size = {4000, 800}, .pixels_per_point = 1.5f};
  const std::string_view line = "น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่ ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Shapes the line once, before the count is read. Any later size, the kept layout's included,
  // must reuse that result.
  canvas.fonts.layout(line, {7, Family::lyrics});
  const auto shaped = canvas.fonts.shaped_count();
  const auto kept = canvas.fonts.layout(line, {20, Family::lyrics});
  canvas.painter.text({}, kept, white);
  canvas.size = {200, 40};
  const float ink = canvas.ink();
  // Steps of 2 % from 7 to 260 give 183 sizes, each with glyph pictures of its own to fit in the
  // budget.
  for (float size = 7; size <= 260; size *= 1.02f) {
    canvas.fonts.begin_frame();
    ASSERT_LE(canvas.fonts.atlas().pixel_count(), GlyphAtlas::pixel_budget);
    canvas.list.clear();
    canvas.painter.text({}, Anchor::left_top, line, {size, Family::lyrics}, white);
    canvas.triangles();
  }
  EXPECT_EQ(canvas.fonts.shaped_count(), shaped);
  canvas.list.clear();
  // The glyphs of this layout may have left the atlas since it was made; painting it again must
  // bring them back with the same ink.
  canvas.painter.text({}, kept, white);
  EXPECT_NEAR(canvas.ink(), ink, 1);
}

// Each glyph's rectangle on the screen against the pixels of its picture in the atlas.
std::vector<Vec2> glyph_scales(const DrawData& frame) {
  std::vector<Vec2> scales;
  for (const Batch& batch : frame.batches) {
    if (!batch.mesh.texture) continue;
    const Vec2 page = batch.mesh.texture.size();
    const auto& vertices = batch.mesh.vertices;
    // A glyph is four vertices in a row, of which the first and third are opposite corners.
    // Texture coordinates run from 0 to 1, so the page's size turns them into pixels.
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
      const Rect shown = Rect::between(vertices[quad].pos, vertices[quad + 2].pos);
      const Rect drawn = Rect::between(vertices[quad].uv * page, vertices[quad + 2].uv * page);
      // An empty picture would divide by zero.
      if (drawn.has_area())
        scales.push_back({shown.width() / drawn.width(), shown.height() / drawn.height()});
    }
  }
  return scales;
}

TEST(Text, LargeTextIsDrawnAtTheSizeItIsShown) {
  for (const float size : {48.0f, 384.0f, 700.0f, 1300.0f}) {
    SCOPED_TRACE(size);
    Canvas canvas{.size = {2600, 1600}, .pixels_per_point = 2};
    // Half the size in points at 2 pixels per point makes glyphs of the full size in pixels. A
    // scale of 1 then means that no picture is stretched.
    canvas.painter.text({10, 10}, Anchor::left_top, "น้ำ ปี่ Ag", {size / 2, Family::lyrics}, white);
    const auto scales = glyph_scales(canvas.triangles());
    ASSERT_FALSE(scales.empty());
    for (const Vec2 scale : scales) {
      EXPECT_NEAR(scale.x, 1, 0.01);
      EXPECT_NEAR(scale.y, 1, 0.01);
    }
  }
}

TEST(Text, TheAtlasStaysWithinItsBudgetByFreeingWhatWentLongestUnpainted) {
  Canvas canvas{.size = {3000, 800}};
  const std::string_view line = "น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่ ABCDEFGH";
  const auto page_of = [&](std::string_view text, float size, bool first) {
    canvas.list.clear();
    canvas.painter.text({}, Anchor::left_top, text, {size, Family::lyrics}, white);
    const DrawData frame = canvas.triangles();
    // A weak pointer lets the test see a page go without keeping it alive.
    return std::weak_ptr((first ? frame.batches.front() : frame.batches.back()).mesh.texture.data());
  };
  // The first page of these is theirs alone; the text painted in every frame goes on the last.
  const auto forgotten = page_of("ABCDEFGH", 700, true);
  const auto kept = page_of("ปี่", 301, false);
  bool was_full = false;
  for (float size = 120; size < 400; size += 10) {
    canvas.fonts.begin_frame();
    ASSERT_LE(canvas.fonts.atlas().pixel_count(), GlyphAtlas::pixel_budget);
    canvas.list.clear();
    canvas.painter.text({}, Anchor::left_top, line, {size, Family::lyrics}, white);
    // Painted in each frame at the size it was first drawn at, so its page is never the longest
    // unused.
    canvas.painter.text({0, 400}, Anchor::left_top, "ปี่", {301, Family::lyrics}, white);
    canvas.triangles();
    was_full = was_full || canvas.fonts.atlas().pixel_count() > GlyphAtlas::pixel_budget / 2;
  }
  // Shows that the atlas did fill past half its budget, so it does not simply throw pages away
  // early.
  EXPECT_TRUE(was_full);
  EXPECT_TRUE(forgotten.expired());
  EXPECT_FALSE(kept.expired());
}

TEST(Text, AnOutlineCoversWhatCopiesAllRoundTheTextWould) {
  for (const auto& [size, radius] : {std::pair{20.0f, 1.5f}, {51.0f, 4.0f}, {85.0f, 24.0f}}) {
    Canvas outlined{.size = {360, 240}};
    Canvas stamped{.size = outlined.size};
    const Vec2 corner{40, 40};
    const Font font{size, Family::lyrics};
    outlined.painter.text_outline(corner, outlined.fonts.layout("ปี่น้ำ ນີ້", font), radius, white);
    // Stamped edges pile up, which makes them about half a pixel wider.
    for (float ring = radius - 0.5f; ring > 0; --ring) {
      for (int i = 0; i < 48; ++i)
        stamped.painter.text(corner + Vec2::angled(full_turn * i / 48) * ring, Anchor::left_top, "ปี่น้ำ ນີ້",
                             font, white);
    }
    EXPECT_NEAR(outlined.ink() / stamped.ink(), 1, 0.12) << size;
    // The outline is painted as a shape and must not be listed as a second text beside the one it
    // surrounds.
    EXPECT_TRUE(outlined.list.texts().empty());
  }
}

TEST(Fonts, AUsersFaceComesFirstAndThaiFallsThrough) {
  Fonts fonts;
  const Font lyrics{40, Family::lyrics};
  const auto before = fonts.layout("illi", lyrics);
  const float thai = fonts.measure("น้ำที่", lyrics).x;
  auto set = FontSet::built_in();
  // Put in front, the user's face is asked first; the built-in ones stay behind it for the letters
  // it lacks.
  set.lyrics.insert(set.lyrics.begin(), test::must(load_face(test::must(read_file(ZOV_SAMPLE_FONT)))));
  EXPECT_TRUE(has_characters(set.lyrics.front()));
  fonts.install(set);
  EXPECT_GT(fonts.measure("illi", lyrics).x, before.width());
  // The same width as before shows that Thai still comes from the built-in faces.
  EXPECT_EQ(fonts.measure("น้ำที่", lyrics).x, thai);
}

// A collection that holds one font: its header, then the font with its tables' offsets counted from the
// start.
Bytes collection_of(Bytes font) {
  // Twelve bytes of collection header and one 4-byte offset to the font.
  constexpr std::size_t header = 16;
  const auto u16 = [&](std::size_t at) { return font[at] << 8 | font[at + 1]; };
  // The font's own header is 12 bytes, with the number of tables at byte 4. Each table's record
  // takes 16 bytes and holds its offset at byte 8, highest byte first. The input must be a whole
  // single font, as nothing here checks its length.
  for (int table = 0; table < u16(4); ++table) {
    auto* offset = &font[12 + 16 * table + 8];
    std::uint32_t value = offset[0] << 24 | offset[1] << 16 | offset[2] << 8 | offset[3];
    value += header;
    for (int i = 0; i < 4; ++i) offset[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  }
  // The tag, version 1.0, one font, and where it begins.
  constexpr std::uint8_t start[header] = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, header};
  // Added only after the offsets are changed, because the loop counts its positions from the start
  // of the bare font.
  font.insert(font.begin(), std::begin(start), std::end(start));
  return font;
}

TEST(Fonts, ReadsTheFirstFontOfACollection) {
  const auto font = test::must(read_file(ZOV_SAMPLE_FONT));
  // Uses new Fonts each time, so the second measurement owes nothing to the first.
  const auto measured = [](const FontFace& face) {
    Fonts fonts;
    auto set = FontSet::built_in();
    set.proportional.insert(set.proportional.begin(), face);
    fonts.install(set);
    return fonts.measure("illi", 40).x;
  };
  const auto in_collection = test::must(load_face(collection_of(font)));
  EXPECT_TRUE(has_characters(in_collection));
  // A face that was read wrongly would leave the letters to the built-in fonts or change their
  // widths.
  EXPECT_EQ(measured(in_collection), measured(test::must(load_face(font))));
}

TEST(Fonts, ADamagedFileIsRefused) {
  auto cut_short = test::must(read_file(ZOV_SAMPLE_FONT));
  // The first 300 bytes still begin like a font, but the tables they point to are cut away.
  cut_short.resize(300);
  for (const auto& file : {Bytes{}, to_bytes(bytes_of("not a font at all")), cut_short})
    EXPECT_FALSE(load_face(file));
}

}  // namespace
}  // namespace zov::gui
