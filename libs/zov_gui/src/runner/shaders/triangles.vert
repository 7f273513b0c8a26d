// The draw lists' triangles: positions in the window's pixels, colours with their alpha multiplied in.
#version 450

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;

layout(push_constant) uniform Frame {
  vec2 pixel_to_clip;  // 2 / the window's size
} frame;

layout(location = 0) out vec4 vertex_color;
layout(location = 1) out vec2 vertex_uv;

void main() {
  vertex_color = color;
  vertex_uv = uv;
  gl_Position = vec4(position * frame.pixel_to_clip - 1.0, 0.0, 1.0);
}
