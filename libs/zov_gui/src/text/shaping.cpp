#include "text/shaping.h"

#include <hb.h>
#include <unicode/uchar.h>

#include "text/boundaries.h"
#include "zov_base/numeric.h"
#include "zov_base/panic.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::gui {
namespace {

using Kind = ShapedCluster::Kind;

// Room for a tone mark over a vowel and for a vowel below, whatever the first face allows its own letters.
constexpr float least_ascent = 1.069f;
constexpr float least_descent = 0.293f;
constexpr float tab_advance = 1;
// A letter carries a few marks in any written word. A cluster of thousands, which a hostile file can hold,
// would cost the shaper time that grows with the square of their number, and would stand as a spike across
// the screen; so a cluster is drawn up to its eighth mark and up to the longest that Unicode's stream-safe
// text allows (a base and 30 more), and the rest of it is kept in the text but not drawn.
constexpr std::size_t most_drawn_marks = 8;
constexpr std::size_t most_drawn_code_points = 31;

bool is_mark(char32_t code) {
  const auto type = u_charType(static_cast<UChar32>(code));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

std::string_view drawn_part(std::string_view cluster) {
  auto rest = cluster;
  std::size_t marks = 0;
  for (std::size_t taken = 0; !rest.empty() && taken < most_drawn_code_points; ++taken) {
    auto next = rest;
    if (is_mark(utf8::take(next)) && ++marks > most_drawn_marks) break;
    rest = next;
  }
  return cluster.substr(0, cluster.size() - rest.size());
}

Kind kind_of(std::string_view cluster) {
  if (cluster.ends_with('\n')) return Kind::line_break;
  const auto base = utf8::take(cluster);
  if (is_control(base)) return Kind::control;
  return is_whitespace(base) && cluster.empty() ? Kind::space : Kind::ink;
}

bool has_all(const Face& face, std::string_view cluster) {
  while (!cluster.empty()) {
    const auto code = utf8::take(cluster);
    if (!face.has(code) && !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
  }
  return true;
}

// A mark can only be placed on a base of its own face.
Face* face_for(std::string_view cluster, const FaceList& family) {
  for (const auto wanted : {cluster, utf8::prefix(cluster, 1)}) {
    for (const auto& face : family.faces) {
      if (has_all(*face, wanted)) return face.get();
    }
  }
  return family.faces.front().get();
}

hb_script_t script_of(std::string_view cluster) {
  while (!cluster.empty()) {
    const auto script = hb_unicode_script(hb_unicode_funcs_get_default(), utf8::take(cluster));
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED) return script;
  }
  return HB_SCRIPT_COMMON;
}

// Clusters that are shaped together. One face may hold Latin and Thai, and each has rules of its own.
struct Run {
  std::size_t first = 0;
  std::size_t count = 0;
  Face* face = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;

  bool takes(const Face* next_face, hb_script_t next_script) const {
    return face == next_face &&
           (script == next_script || script == HB_SCRIPT_COMMON || next_script == HB_SCRIPT_COMMON);
  }
};

void shape_run(std::string_view text, const Run& run, ShapedText& shaped) {
  if (run.count == 0) return;
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), run.script);
  for (auto i = run.first; i < run.first + run.count; ++i) {
    const auto& cluster = shaped.clusters[i];
    for (auto rest = drawn_part(text.substr(cluster.begin, cluster.end - cluster.begin)); !rest.empty();) {
      hb_buffer_add(buffer.get(), run.face->own_code(utf8::take(rest)), static_cast<unsigned>(i));
    }
  }
  // A caret must fit between f and i. Thai fonts place marks with this feature, so it stays on for them.
  const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                  HB_FEATURE_GLOBAL_END};
  hb_shape(run.face->shaper(), buffer.get(), &no_ligatures, run.script == HB_SCRIPT_LATIN ? 1 : 0);

  unsigned count = 0;
  const auto* const infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const auto* const places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = run.face->units_per_em();
  for (unsigned i = 0; i < count; ++i) {
    auto& cluster = shaped.clusters[infos[i].cluster];
    if (cluster.glyph_count++ == 0) cluster.first_glyph = static_cast<std::uint32_t>(shaped.glyphs.size());
    const Vec2 pos{cluster.advance + places[i].x_offset / em,
                   run.face->baseline_shift() - places[i].y_offset / em};
    shaped.glyphs.push_back({run.face, infos[i].codepoint, pos});
    cluster.advance += places[i].x_advance / em;
  }
}

}  // namespace

FaceList::FaceList(std::vector<FontFace> list) : faces(std::move(list)) {
  ensure(!faces.empty(), "a font family without a face");
  ascent = bounded(faces.front()->ascent(), least_ascent, 2 * least_ascent);
  descent = bounded(faces.front()->descent(), least_descent, 2 * least_descent);
}

ShapedText shape(std::string_view text, const FaceList& family) {
  ShapedText shaped;
  Run run;
  std::uint32_t begin = 0;
  for (const auto end : boundaries(text, Boundary::cluster)) {
    const auto cluster = text.substr(begin, end - begin);
    const auto kind = kind_of(cluster);
    shaped.clusters.push_back({std::exchange(begin, end), end, kind, cluster == "\t" ? tab_advance : 0});

    auto* const face =
        kind == Kind::line_break || kind == Kind::control ? nullptr : face_for(drawn_part(cluster), family);
    const auto script = script_of(drawn_part(cluster));
    if (!run.takes(face, script)) {
      shape_run(text, run, shaped);
      run = {.first = shaped.clusters.size() - 1, .face = face};
    }
    if (face) ++run.count;
    if (script != HB_SCRIPT_COMMON) run.script = script;
  }
  shape_run(text, run, shaped);
  return shaped;
}

}  // namespace zov::gui
