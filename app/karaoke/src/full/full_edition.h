// The full player: every window, and the choice among the renderers.
#pragma once

#include "app/edition.h"
#include "full/gpu_choice.h"
#include "zov_i18n/tr.h"

namespace zov::player {

class FullEdition : public Edition {
 public:
  explicit FullEdition(const Host& host);
  // The clean end is told from the destructor, so a process that dies without destroying this
  // object never reports it.
  ~FullEdition() override { gpu_.end_cleanly(); }

  EditionInfo info() const override {
    return {.label = verbatim("ตัวเต็ม"), .window = {1280, 780}, .smallest_window = {900, 560}};
  }
  Renderer choose_renderer() override;
  bool retry_after_window_failure(std::string_view error) override;
  void window_opened() override { gpu_.window_opened(); }
  void showing_frame() override { gpu_.showing_frame(); }
  void logic(App& app) override;
  void save(App& app) override;
  void use_sound_files(App& app, const std::vector<std::string>& paths) override;
  bool take_keys(App& app, gui::Context& ctx) override;
  bool window_keys(App& app, gui::Context& ctx) override;
  void decorate_backdrop(App& app, gui::Context& ctx, const gui::Painter& painter,
                         const gui::Rect& stage) override;
  void layout(App& app, gui::Ui& root) override;

 private:
  // Lives as long as the edition, since the choice, the opened window, the frames shown and the
  // clean end are all reported to this one object.
  GpuChoice gpu_;
  // Becomes true in the first logic() call, whether or not a renderer had failed, so the toast
  // about it comes at most once.
  bool told_renderer_ = false;
};

}  // namespace zov::player
