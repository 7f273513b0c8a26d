// A plain triangle samples a white texel, so one pipeline draws both kinds.
#version 450

layout(set = 0, binding = 0) uniform sampler2D picture;

layout(location = 0) in vec4 vertex_color;
layout(location = 1) in vec2 vertex_uv;

layout(location = 0) out vec4 pixel;

void main() {
  pixel = vertex_color * texture(picture, vertex_uv);
}
