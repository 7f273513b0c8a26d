// The lite player: the screens that both editions share, under a few big buttons of its own, on any
// computer that draws through OpenGL.
#pragma once

#include "app/edition.h"
#include "lite/sound_sets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {

class LiteEdition : public Edition {
 public:
  explicit LiteEdition(const Host& host) : host_(host) {}

  EditionInfo info() const override {
    return {.label = verbatim("ตัวเล็ก (Lite)"),
            .window = {1024, 640},
            .smallest_window = {920, 520},
            .own_update_checks = true};
  }
  bool has(EditionWindow) const override { return false; }
  const EditionTexts& texts() const override;
  std::string renderer_label(Renderer renderer, std::string_view adapter) const override;
  std::string_view reported_screen(const Host& host) const override;

  bool retry_after_window_failure(std::string_view error) override;
  void logic(App& app) override { lite_sound_chooser(app, chooser_); }
  void use_sound_files(App& app, const std::vector<std::string>& paths) override;
  bool open_stand_in(App& app, gui::Context& ctx) override;
  bool shows_stage(gui::Context& ctx) const override;
  void layout(App& app, gui::Ui& root) override;

 private:
  const Host& host_;
  ChooserState chooser_;
};

}  // namespace zov::player::lite
