/*
 * Turns text into finished layouts and keeps the results, so that text shown again need not be
 * shaped or broken into rows anew. There are two caches: a shaping depends on the text and family
 * alone, while a layout also depends on size, width, rows and alignment, so a new size breaks rows
 * again but reuses the shaping. begin_frame moves both caches and the glyph atlas on by a frame,
 * and by that count they judge what is old.
 */
#include "zov_gui/fonts.h"

#include <array>
#include <bit>

#include "text/glyph_atlas.h"
#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float smallest_size = 1;
constexpr float largest_size = 2000;

// Values by the hash of what they were made from; those that were not used lately are dropped.
template <class Value>
class RecentValues {
 public:
  // A new entry is default-made. The caller checks that an old one is really the one it wants.
  Value& operator[](std::uint64_t hash) {
    auto& entry = entries_[hash];
    entry.used_in = frame_;
    return entry.value;
  }

  void next_frame() {
    constexpr std::uint64_t frames_kept = 64;
    constexpr std::size_t crowded = 8192;
    const auto age_limit = entries_.size() > crowded ? 1 : frames_kept;
    // Sweeps come every 64th frame, or every frame while there are more than 8192 entries. An
    // entry last used in frame 10 survives the sweep at 64, being 54 frames old, and goes at 128.
    if (++frame_ % age_limit != 0) return;
    std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.used_in > age_limit; });
  }

 private:
  struct Entry {
    Value value;
    std::uint64_t used_in = 0;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
};

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
  return (std::rotl(hash, 23) ^ value) * 0x9E3779B97F4A7C15;
}

std::uint64_t hash_of(std::string_view text, Family family) {
  return mixed(std::hash<std::string_view>{}(text), static_cast<std::uint64_t>(family));
}

std::uint64_t hash_of(std::string_view text, Font font, TextOptions options) {
  auto hash = mixed(hash_of(text, font.family), std::bit_cast<std::uint32_t>(font.size));
  hash = mixed(hash, std::bit_cast<std::uint32_t>(options.max_width));
  return mixed(mixed(hash, options.max_rows), static_cast<std::uint64_t>(options.align));
}

Font within_limits(Font font) {
  return {bounded(font.size, smallest_size, largest_size), font.family};
}

struct Shaping {
  std::string text;
  const FaceList* family = nullptr;
  ShapedText shaped;
};

}  // namespace

struct Fonts::State {
  std::array<std::shared_ptr<const FaceList>, 4> families;
  RecentValues<Shaping> shapings;
  RecentValues<std::shared_ptr<const LayoutData>> layouts;
  GlyphAtlas atlas;
  std::size_t shaped_count = 0;

  const std::shared_ptr<const FaceList>& faces(Family family) const {
    return families[static_cast<std::size_t>(family)];
  }

  const ShapedText& shaped(std::string_view text, Family family) {
    auto& known = shapings[hash_of(text, family)];
    // Equal hashes do not prove equal texts, so the text itself is compared. A new entry has a
    // null family, so even an empty text is shaped once.
    if (known.family != faces(family).get() || known.text != text) {
      known = {std::string(text), faces(family).get(), shape(text, *faces(family))};
      ++shaped_count;
    }
    return known.shaped;
  }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {
  install(FontSet::built_in());
}

Fonts::~Fonts() = default;

void Fonts::install(FontSet set) {
  const auto list = [](std::vector<FontFace>& faces) {
    return std::make_shared<const FaceList>(std::move(faces));
  };
  // The order has to match the numbers of Family, since faces() uses them as indices.
  state_->families = {list(set.proportional), list(set.bold), list(set.monospace), list(set.lyrics)};
  state_->shapings = {};
  state_->layouts = {};
}

TextLayout Fonts::layout(std::string_view text, Font font, TextOptions options) {
  font = within_limits(font);
  // NaN compares false with any number: no row would ever wrap, and a cut row would keep no
  // cluster.
  if (std::isnan(options.max_width)) options.max_width = infinity;
  auto& known = state_->layouts[hash_of(text, font, options)];
  if (!known || known->text != text || known->font != font || known->options != options) {
    auto layout = std::make_shared<LayoutData>(
        LayoutData{std::string(text), font, options, state_->faces(font.family)});
    // Adding the ellipsis to the map does not move the entries already there, so the reference to
    // the first shaping stays valid.
    break_into_rows(*layout, state_->shaped(text, font.family), state_->shaped("…", font.family));
    known = std::move(layout);
  }
  return TextLayout(known);
}

float Fonts::row_height(Font font) const {
  return row_metrics(*state_->faces(font.family), within_limits(font)).height;
}

void Fonts::begin_frame() {
  state_->shapings.next_frame();
  state_->layouts.next_frame();
  state_->atlas.keep_to_budget();
}

std::size_t Fonts::shaped_count() const {
  return state_->shaped_count;
}

GlyphAtlas& Fonts::atlas() {
  return state_->atlas;
}

}  // namespace zov::gui
