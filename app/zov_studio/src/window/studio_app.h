// The song converter's window: its folders and options, the stem editor and the run with its report.
#pragma once

#include "core/start_checks.h"
#include "core/stem_edit.h"
#include "zov_gui/runner.h"
#include "zov_toolshell/batch.h"
#include "zov_toolshell/file_dialog.h"

namespace zov::studio {

struct StemEditor {
  std::optional<StemSong> song;
  std::string status;
  bool backup = true;  // for this run of the program only
};

class DodoverozApp : public gui::Program {
 public:
  explicit DodoverozApp(toolshell::Host host);

  void ui(gui::Ui& root) override;
  void save(gui::Store&) override;

  // The start button's work, also for a test.
  void start_run();

  RunChoices choices;
  StemEditor stems;
  toolshell::Batch batch{{.caps_report = true, .tells_duration = true}};
  toolshell::FileDialog dialog;

 private:
  void take_dropped_folder(gui::Context& ctx);
  void cards(gui::Ui& ui);
  void folders_card(gui::Ui& ui, bool no_dialog);
  void pick_folder(std::string& field, std::string_view title);

  toolshell::Host host_;
};

// The stem editor's card, its buttons enabled as the caller finds the dialog.
void stem_card(gui::Ui& ui, StemEditor& editor, toolshell::FileDialog& dialog, const toolshell::Host& host,
               bool enabled);

}  // namespace zov::studio
