// Direct3D 12 and OpenGL, both through SDL's renderer; and the choice among the renderers.
#include <unordered_map>

#include "paint/texture_data.h"
#include "runner/renderer.h"
#include "runner/vulkan_renderer.h"
#include "zov_gui/runner.h"
#include "zov_platform/system_info.h"

namespace zov::gui {
namespace {

SDL_BlendMode premultiplied_blending() {
  // Adds the source as it is to what is left of the target: half-covered white, stored as 128 with
  // alpha 128, over 255 gives 128 + 255 * 127 / 255 = 255. SDL's usual blend mode would multiply
  // by alpha a second time and darken soft edges.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect to_sdl(PixelRect rect) {
  // Edges become a size: {10, 20, 110, 70} turns into 100 by 50 at (10, 20).
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Of the context that is current.
std::string opengl_renderer_name() {
  constexpr unsigned gl_renderer = 0x1F01;
  const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? get_string(gl_renderer) : nullptr;
  return name ? name : "";
}

// The graphics card's copy of a texture.
class Upload {
 public:
  bool is_orphan() const { return source_.expired(); }

  // Null when the card cannot hold the picture.
  SDL_Texture* refresh(SDL_Renderer* renderer, const std::shared_ptr<TextureData>& source) {
    const auto& image = source->image;
    SDL_Rect stale{0, 0, image.width, image.height};
    // A new entry has no source yet, so is_orphan is true and the texture is made; a picture of
    // another size gets a new one too. `stale` then stays the whole picture, which fills the new
    // texture.
    if (is_orphan() || !SDL_RectEquals(&stale, &bounds_)) {
      create(renderer, source);
    } else if (version_ == source->version) {
      // With the same version, just the patches added since the last call are sent, as one
      // rectangle around them all. Without new patches it stays empty and nothing is uploaded. If
      // the version differs, `stale` keeps the whole picture.
      stale = {};
      for (const auto patch : std::span(source->patches).subspan(patch_count_)) {
        const auto area = to_sdl(patch);
        SDL_UnionRect(&stale, &area, &stale);
      }
    }
    if (texture_ && !SDL_RectEmpty(&stale)) {
      SDL_UpdateTexture(texture_.get(), &stale, &source->image.at(stale.x, stale.y),
                        image.width * sizeof(Color));
    }
    version_ = source->version;
    patch_count_ = source->patches.size();
    return texture_.get();
  }

 private:
  void create(SDL_Renderer* renderer, const std::shared_ptr<TextureData>& source) {
    source_ = source;
    bounds_ = {0, 0, source->image.width, source->image.height};
    texture_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bounds_.w, bounds_.h));
    SDL_SetTextureBlendMode(texture_.get(), premultiplied_blending());
    SDL_SetTextureScaleMode(texture_.get(),
                            source->filter == Filter::linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }

  // Weak, so the card's copy does not keep the picture alive; its expiry is what is_orphan
  // reports.
  std::weak_ptr<TextureData> source_;
  Sdl<SDL_Texture> texture_;
  SDL_Rect bounds_{};
  std::uint64_t version_ = 0;
  std::size_t patch_count_ = 0;
};

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(Sdl<SDL_Renderer> renderer, std::string adapter_name)
      : renderer_(std::move(renderer)), adapter_name_(std::move(adapter_name)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultiplied_blending());
  }

  std::string adapter_name() const override { return adapter_name_; }

  void draw(const DrawData& frame, Color background) override {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.is_orphan(); });
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const auto& batch : frame.batches) draw(batch);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }

  Screenshot read_pixels() override {
    Screenshot shot;
    SDL_GetRendererOutputSize(renderer_.get(), &shot.width, &shot.height);
    shot.rgba.resize(static_cast<std::size_t>(shot.width) * shot.height * sizeof(Color));
    const SDL_Rect all{0, 0, shot.width, shot.height};
    SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                         shot.width * sizeof(Color));
    return shot;
  }

  void present() override { SDL_RenderPresent(renderer_.get()); }
  void forget_textures() override { uploads_.clear(); }

 private:
  void draw(const Batch& batch) {
    // The vertices are handed to SDL as they lie in memory, by a cast, so the two layouts must
    // agree.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    const auto& [vertices, indices, source] = batch.mesh;
    auto* const texture =
        source ? uploads_[source.data().get()].refresh(renderer_.get(), source.data()) : nullptr;
    // A batch whose picture the card cannot hold is left out; one without a picture is drawn in
    // its vertex colours.
    if (source && !texture) return;
    const auto clip = to_sdl(batch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), reinterpret_cast<const int*>(indices.data()),
                       static_cast<int>(indices.size()));
  }

  Sdl<SDL_Renderer> renderer_;
  std::string adapter_name_;
  // Declared after `renderer_` and so destroyed before it: SDL frees a renderer's textures along
  // with it, and a later SDL_DestroyTexture would act on a dead one.
  std::unordered_map<const TextureData*, Upload> uploads_;
};

Result<int> driver_index(std::string_view name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    // The index names a driver built into SDL; SDL_CreateRenderer may still fail with it on this
    // PC.
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name == name) return i;
  }
  return fail("{} is not available", name);
}

}  // namespace

Result<std::unique_ptr<Renderer>> make_renderer(SDL_Window* window, Backend backend, bool vsync) {
  // Vulkan is not tried here and has to be asked for. When both attempts fail, the caller gets
  // OpenGL's error, not Direct3D 12's.
  if (backend == Backend::automatic) {
    auto preferred = make_renderer(window, Backend::direct3d12, vsync);
    return preferred ? std::move(preferred) : make_renderer(window, Backend::opengl, vsync);
  }
  if (backend == Backend::vulkan) return make_vulkan_renderer(window, vsync);
  const bool is_opengl = backend == Backend::opengl;
  const int driver = ZOV_TRY(driver_index(is_opengl ? "opengl" : "direct3d12"));
  Sdl<SDL_Renderer> renderer(SDL_CreateRenderer(window, driver, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) return fail(sdl_error_text(SDL_GetError()));
  // Without a graphics driver, Windows offers OpenGL 1.1.
  if (is_opengl && !SDL_GL_GetProcAddress("glCreateShader")) return fail("OpenGL 2 is not available");
  // std::move itself moves nothing until the constructor runs, so the context SDL made is still
  // alive while opengl_renderer_name asks it.
  return std::make_unique<SdlRenderer>(
      std::move(renderer), is_opengl ? opengl_renderer_name() : platform::direct3d_adapter_name());
}

}  // namespace zov::gui
