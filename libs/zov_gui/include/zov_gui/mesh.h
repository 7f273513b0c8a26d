// Triangles with a colour per vertex, painted as they are, without anti-aliasing.
#pragma once

#include <algorithm>
#include <vector>

#include "zov_gui/texture.h"

namespace zov::gui {

struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv{};
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Texture texture;  // plain colours when empty

  // Gives the new vertex's index.
  std::uint32_t add_vertex(Vec2 pos, Color color, Vec2 uv = {}) {
    vertices.push_back({pos, color, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  // These two are the innermost steps of tessellation, so they write in place.
  void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { add_indices({a, b, c}); }
  // Corners in order round the edge.
  void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    add_indices({a, b, c, a, c, d});
  }
  void add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    add_quad(first, first + 1, first + 2, first + 3);
  }
  template <std::size_t count>
  void add_indices(const std::uint32_t (&added)[count]) {
    const std::size_t at = indices.size();
    indices.resize(at + count);
    std::copy_n(added, count, indices.data() + at);
  }

  // Room for `count` more at the end, written through the pointer given. Growing by doubling keeps a
  // shape's many small additions from copying the mesh over and over.
  Vertex* grow_vertices(std::size_t count) { return grow(vertices, count); }
  std::uint32_t* grow_indices(std::size_t count) { return grow(indices, count); }

  void add_rect(Rect rect, Color color, Rect uv = full_uv) {
    add_quad({rect.min, color, uv.min}, {rect.right_top(), color, uv.right_top()}, {rect.max, color, uv.max},
             {rect.left_bottom(), color, uv.left_bottom()});
  }

 private:
  template <class T>
  static T* grow(std::vector<T>& items, std::size_t count) {
    const std::size_t at = items.size();
    if (items.capacity() - at < count) items.reserve(std::max(2 * items.capacity(), at + count));
    items.resize(at + count);
    return items.data() + at;
  }
};

}  // namespace zov::gui
