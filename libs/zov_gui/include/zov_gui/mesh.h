// Triangles with a colour per vertex, painted as they are, without anti-aliasing.
#pragma once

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
  void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }
  // Corners in order round the edge.
  void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  void add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    add_quad(first, first + 1, first + 2, first + 3);
  }
  void add_rect(Rect rect, Color color, Rect uv = full_uv) {
    add_quad({rect.min, color, uv.min}, {rect.right_top(), color, uv.right_top()}, {rect.max, color, uv.max},
             {rect.left_bottom(), color, uv.left_bottom()});
  }
};

}  // namespace zov::gui
