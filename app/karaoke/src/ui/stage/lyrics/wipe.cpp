/*
 * Turns a song's word times into places along a laid-out line. The stops are measured from the
 * text, and a time is then set between two of them, so the stops must come from the same line that
 * is being timed.
 */
#include "ui/stage/lyrics/wipe.h"

#include <algorithm>

#include "ui/stage/lyrics/cue.h"
#include "zov_base/numeric.h"
#include "zov_gui/fonts.h"

namespace zov::player::ui {
namespace {

// The width of the text before a byte offset. Songs time a Thai letter and each of its marks apart, so the
// offset may well lie inside a cluster.
float width_before(const LyricText& text, std::size_t offset, gui::Fonts& fonts) {
  const auto clusters = text.layout.rows().front().clusters;
  // The first cluster that ends after the offset. An offset inside it gives the width of its
  // leading bytes, held to the cluster's right edge.
  const auto cluster = std::ranges::upper_bound(clusters, offset, {}, &gui::TextCluster::end);
  if (cluster == clusters.end()) return text.layout.width();
  if (offset <= cluster->begin) return cluster->left;
  const auto part = std::string_view(text.layout.text()).substr(cluster->begin, offset - cluster->begin);
  return std::min(cluster->left + fonts.measure(part, lyrics_font(text.size)).x, cluster->right);
}

}  // namespace

std::vector<float> word_stops(const song::StageLine& line, const LyricText& text, gui::Fonts& fonts) {
  const float width = std::max(text.layout.width(), 1.0f);
  std::vector<float> stops;
  stops.reserve(std::max<std::size_t>(line.words.size(), 1) + 1);
  stops.push_back(0);
  std::size_t offset = 0;
  for (std::size_t word = 0; word + 1 < line.words.size(); ++word) {
    offset += line.words[word].text.size();
    // Never less than the stop before, so the wipe can't step back within a line.
    stops.push_back(bounded(width_before(text, offset, fonts) / width, stops.back(), 1));
  }
  stops.push_back(1);
  return stops;
}

Wipe wipe_at(const song::StageLine& line, std::span<const float> stops, double time) {
  const auto sung = words_sung(line, time);
  // All words are sung: the last stop, or the leading 0 of a line without words.
  if (sung == line.words.size()) return {stops[sung], stops[sung]};
  const auto& word = line.words[sung];
  const auto progress = static_cast<float>(bounded((time - word.start) / (word.end - word.start), 0, 1));
  return {stops[sung], time > word.start ? std::lerp(stops[sung], stops[sung + 1], progress) : stops[sung]};
}

float glide(float shown, float target, float dt) {
  constexpr float time_constant = 0.16f;
  constexpr float longest_step = 0.1f;
  constexpr float jump = 0.5f;
  if (target < shown || target - shown >= jump) return target;
  // The share of the gap left is exp(-dt / 0.16): about 0.9 after 0.016 s, and never under 0.54,
  // as a long frame counts as 0.1 s.
  return std::lerp(target, shown, std::exp(-bounded(dt, 0, longest_step) / time_constant));
}

}  // namespace zov::player::ui
