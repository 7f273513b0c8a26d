// The SoundFont converter's window: the files, the maker's texts, and the run with its report.
#pragma once

#include "core/pack_job.h"
#include "zov_gui/runner.h"
#include "zov_toolshell/file_dialog.h"

namespace zov::packer {

class SfDodoverozApp : public gui::Program {
 public:
  explicit SfDodoverozApp(toolshell::Host host);

  void ui(gui::Ui& root) override;
  void save(gui::Store&) override;

  void start_run();

  PackChoices choices;
  toolshell::Batch batch{{}};
  toolshell::FileDialog dialog;

 private:
  void cards(gui::Ui& ui);
  void files_card(gui::Ui& ui);
  void maker_card(gui::Ui& ui);
  void open_dialog(platform::DialogRequest::Pick pick, std::string& field, std::string_view title);

  toolshell::Host host_;
};

}  // namespace zov::packer
