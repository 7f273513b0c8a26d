// Breaks shaped text into rows, cuts what does not fit, and places the glyphs.
#include <optional>

#include "text/boundaries.h"
#include "text/layout_data.h"

namespace zov::gui {
namespace {

using Kind = ShapedCluster::Kind;

// A text must fit into its own measured width, whatever the rounding on the way.
constexpr float width_tolerance = 0.01f;

// Indices of clusters.
struct RowSpan {
  std::size_t first = 0;
  std::size_t end = 0;
  bool wraps = false;  // it ends for lack of room, and not at a line break or the text's end
};

class RowBreaker {
 public:
  RowBreaker(LayoutData& layout, std::span<const ShapedCluster> clusters)
      : layout_(layout),
        text_(layout.text),
        clusters_(clusters),
        room_((layout.options.max_width + width_tolerance) / layout.font.size) {}

  RowSpan row_from(std::size_t first) {
    float width = 0;
    auto end = first;
    for (; end < clusters_.size() && clusters_[end].kind != Kind::line_break; ++end) {
      width += clusters_[end].advance;
      // Spaces hang over the edge, and a row holds one cluster however narrow it is.
      if (width > room_ && end > first && clusters_[end].kind != Kind::space)
        return {first, word_start(first, end), true};
    }
    return {first, end};
  }

  // As much of the line as leaves room for an ellipsis.
  RowSpan cut_row_from(std::size_t first, float ellipsis_width) const {
    float width = ellipsis_width;
    auto end = first;
    while (end < clusters_.size() && clusters_[end].kind != Kind::line_break &&
           (width += clusters_[end].advance) <= room_) {
      ++end;
    }
    while (end > first && clusters_[end - 1].kind == Kind::space) --end;
    return {first, end};
  }

 private:
  // The last place up to `limit` where a line may break, or else `limit`, inside a word.
  std::size_t word_start(std::size_t first, std::size_t limit) {
    if (!breaks_) breaks_ = boundaries(text_, Boundary::line);
    for (auto i = limit; i > first; --i) {
      if (std::ranges::binary_search(*breaks_, clusters_[i].begin)) return i;
    }
    layout_.splits_word = true;
    return limit;
  }

  LayoutData& layout_;
  std::string_view text_;
  std::span<const ShapedCluster> clusters_;
  float room_;  // ems
  std::optional<std::vector<std::uint32_t>> breaks_;
};

std::vector<RowSpan> find_rows(LayoutData& layout, std::span<const ShapedCluster> clusters,
                               float ellipsis_width) {
  RowBreaker breaker(layout, clusters);
  std::vector<RowSpan> rows{breaker.row_from(0)};
  while (rows.back().end < clusters.size()) {
    if (std::ssize(rows) == layout.options.max_rows) {
      rows.back() = breaker.cut_row_from(rows.back().first, ellipsis_width);
      layout.is_elided = true;
      break;
    }
    rows.push_back(breaker.row_from(rows.back().end + (rows.back().wraps ? 0 : 1)));
  }
  return rows;
}

float advance_of(std::span<const ShapedCluster> clusters) {
  float sum = 0;
  for (const auto& cluster : clusters) sum += cluster.advance;
  return sum;
}

// In ems. The spaces at which a row wraps do not count.
float width_of(RowSpan row, std::span<const ShapedCluster> clusters) {
  while (row.wraps && row.end > row.first && clusters[row.end - 1].kind == Kind::space) --row.end;
  return advance_of(clusters.subspan(row.first, row.end - row.first));
}

// Moves the pen past the cluster.
void place_glyphs(LayoutData& layout, const ShapedText& shaped, const ShapedCluster& cluster, Vec2& pen) {
  for (const auto& glyph : std::span(shaped.glyphs).subspan(cluster.first_glyph, cluster.glyph_count)) {
    layout.glyphs.push_back({glyph.face, glyph.index, pen + glyph.pos * layout.font.size});
  }
  pen.x += cluster.advance * layout.font.size;
}

void place_row(LayoutData& layout, const ShapedText& shaped, RowSpan span, Rect rect) {
  const auto offset_of = [&](std::size_t i) {
    return i < shaped.clusters.size() ? shaped.clusters[i].begin
                                      : static_cast<std::uint32_t>(layout.text.size());
  };
  Vec2 pen = rect.min + Vec2{0, layout.baseline};
  for (auto i = span.first; i < span.end; ++i) {
    const auto& cluster = shaped.clusters[i];
    const float left = pen.x;
    place_glyphs(layout, shaped, cluster, pen);
    layout.clusters.push_back({cluster.begin, cluster.end, left, pen.x});
  }
  const auto clusters = std::span(layout.clusters).last(span.end - span.first);
  layout.rows.push_back({offset_of(span.first), offset_of(span.end), rect, clusters});
}

}  // namespace

RowMetrics row_metrics(const FaceList& family, Font font) {
  const RowMetrics exact{(family.ascent + family.descent) * font.size, family.ascent * font.size};
  // Whole points keep widgets on the pixel grid; lyrics grow and shrink, and must do so smoothly.
  if (font.family == Family::lyrics) return exact;
  return {std::round(exact.height), std::round(exact.baseline)};
}

void break_into_rows(LayoutData& layout, const ShapedText& shaped, const ShapedText& ellipsis) {
  const auto metrics = row_metrics(*layout.family, layout.font);
  const float ellipsis_width = advance_of(ellipsis.clusters);
  const auto spans = find_rows(layout, shaped.clusters, ellipsis_width);

  std::vector<float> widths;
  for (const auto span : spans) widths.push_back(width_of(span, shaped.clusters) * layout.font.size);
  if (layout.is_elided) widths.back() += ellipsis_width * layout.font.size;
  layout.size = {std::ranges::max(widths), metrics.height * spans.size()};
  layout.baseline = metrics.baseline;

  // So that the rows' views stay good. Only the clusters shown: a long text cut to one row keeps no room
  // for the rest in every layout made of it.
  std::size_t shown = 0;
  for (const auto span : spans) shown += span.end - span.first;
  layout.clusters.reserve(shown);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Vec2 corner{(layout.size.x - widths[i]) * fraction_of(layout.options.align), metrics.height * i};
    place_row(layout, shaped, spans[i], Rect::sized(corner, {widths[i], metrics.height}));
  }
  if (layout.is_elided) {
    Vec2 pen =
        layout.rows.back().rect.right_top() + Vec2{-ellipsis_width * layout.font.size, metrics.baseline};
    place_glyphs(layout, ellipsis, ellipsis.clusters.front(), pen);
  }
}

}  // namespace zov::gui
