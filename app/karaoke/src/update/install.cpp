/*
 * Starts the installation of a downloaded update, which then goes on outside the player. A release
 * is an installer that is simply launched. For a patch, a script is written beside the stage and
 * started as a separate process, because the player's own files cannot well be replaced while it
 * runs. The script copies the staged files in, deletes the listed ones, records the patch level
 * and starts the player again. The level and the delete list have to leave the stage before its
 * files are listed.
 */
#include "update/install.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "patch/patch_file.h"
#include "synth/transport.h"
#include "update/download.h"
#include "update/updates.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"

namespace zov::update {
namespace {

constexpr std::string_view write_test_file = ".zov_write_test";

bool on_windows() {
  return platform::this_system() == platform::System::windows;
}

std::string system_program(std::string_view relative) {
  const auto root = platform::environment_variable("SystemRoot").value_or("C:\\Windows");
  return path::join(root, relative);
}

std::string windows_path(std::string_view name) {
  return replace_all(name, "/", "\\");
}

// The names of the files below the stage, but for the two that the player itself reads.
std::vector<std::string> staged_files(std::string_view stage) {
  std::vector<std::string> names;
  for (const auto& file : walk_files(stage)) {
    auto name = path::relative_to(file, stage);
    if (!name) continue;
    // Slashes are made alike before the comparison and the name test, so that both work the same
    // on every system.
    std::ranges::replace(*name, '\\', '/');
    if (*name != patch::deletes_file && *name != patch::level_file && patch::is_safe_name(*name))
      names.push_back(std::move(*name));
  }
  return names;
}

std::vector<std::string> listed_deletes(std::string_view list) {
  // A list that is missing or cannot be read means that nothing is to be deleted.
  const auto text = read_text_file(list).value_or("");
  std::vector<std::string> names;
  for (const auto line : split_lines(text)) {
    if (patch::is_safe_name(line)) names.emplace_back(line);
  }
  return names;
}

Result<> program_folder_is_writable(std::string_view program) {
  // Finds out by really creating a file, which covers whatever might stand in the way, from
  // permissions to a read-only disk. The file is removed at once.
  const auto test = path::join(program, write_test_file);
  ZOV_TRY(File::open(test, File::Mode::create));
  remove_file(test);
  return {};
}

// On Windows "start" takes its first quoted argument for a window title, so an empty one stands
// before the path. Elsewhere the downloaded file must first be made executable.
Result<> start_installer(const std::string& installer) {
  if (on_windows()) {
    // "start" opens it as Explorer would, so that an installer that needs rights can ask for them.
    return platform::start_detached(
        {system_program("System32\\cmd.exe"), {"/D", "/C", "start", "\"\"", "\"" + installer + "\""}, true});
  }
  ZOV_TRY(platform::make_executable(installer));
  return platform::start_detached({installer, {}});
}

Result<> start_patch_script(const PatchScript& script) {
  // The script lives beside the stage, not inside it, because it removes the stage before it ends.
  const auto folder = path::parent(script.stage);
  if (folder.empty()) return fail("ไม่พบโฟลเดอร์ของโปรแกรม");
  const bool windows = on_windows();
  const auto script_path = path::join(folder, windows ? "apply_patch.bat" : "apply_patch.sh");
  const auto text = windows ? batch_patch_script(script) : shell_patch_script(script);
  if (const auto written = write_file(script_path, bytes_of(text)); !written)
    return fail(trf("เขียนสคริปต์ไม่ได้: {}", written.error().message));

  const auto writable = program_folder_is_writable(script.program);
  if (!windows) {
    // No rights are asked for here: a folder that the user may not write to is left alone.
    if (!writable) return fail_with(writable.error());
    return platform::start_detached({"/bin/sh", {script_path}});
  }
  // With /C, cmd strips the outermost pair of quotes; the inner pair is then left around the path
  // and keeps its spaces together.
  if (writable) {
    return platform::start_detached(
        {system_program("System32\\cmd.exe"), {"/D", "/C", "\"\"" + script_path + "\"\""}, true});
  }
  // Asks Windows for administrator rights. If the user refuses, the script does not run and cannot
  // start the player again, so the catch branch does that instead.
  const auto command = fmt::format(
      "try {{ Start-Process -FilePath {} -Verb RunAs -WindowStyle Hidden -ErrorAction Stop }} catch {{ "
      "Start-Process -FilePath {} }}",
      powershell_quoted(script_path), powershell_quoted(script.executable));
  return platform::start_detached({system_program("System32\\WindowsPowerShell\\v1.0\\powershell.exe"),
                                   {"-NoProfile", "-WindowStyle", "Hidden", "-Command", command}});
}

// Out of the stage, so that a copy of the stage never records the patch before its files are in, and never
// carries the list into the program. A second try finds them moved already.
Result<std::string> moved_beside(std::string_view stage, std::string_view name) {
  // For "stage_12" and a file "x" this is "stage_12.x", next to the stage.
  const auto moved = fmt::format("{}.{}", stage, name);
  const auto inside = path::join(stage, name);
  if (exists(inside)) ZOV_TRY(rename_file(inside, moved));
  return moved;
}

Result<> install_patch(const player::App& app, const std::string& stage) {
  const auto& program = program_dir(app);
  if (program.empty()) return fail("ไม่พบโฟลเดอร์ของโปรแกรม");
  // Both moves come before `staged_files` walks the stage, and the delete list is read from its
  // new place.
  const auto level = ZOV_TRY(moved_beside(stage, patch::level_file));
  const auto deletes = ZOV_TRY(moved_beside(stage, patch::deletes_file));
  // The process id is the player's own. The shell script waits for it to end; the batch script
  // does not use it and repeats its copying instead.
  const PatchScript script{.stage = stage,
                           .program = program,
                           .executable = platform::program_path(),
                           .level = level,
                           .deletes_list = deletes,
                           .files = staged_files(stage),
                           .deletes = listed_deletes(deletes),
                           .process = platform::process_id()};
  return start_patch_script(script);
}

}  // namespace

std::string shell_quoted(std::string_view text) {
  // Nothing is special to the shell between single quotes but the quote itself, so that one closes
  // the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  return "'" + replace_all(text, "'", "'\\''") + "'";
}

std::string batch_escaped(std::string_view text) {
  // In a batch file a doubled percent sign stands for one, so "100%" is written "100%%" and no
  // part of a path is read as a variable.
  return replace_all(text, "%", "%%");
}

std::string powershell_quoted(std::string_view text) {
  std::string quoted = "'";
  for (std::string_view rest = text; !rest.empty();) {
    // `take` shortens `rest` by one character, and the difference in length gives that character's
    // bytes, however many there are. The plain text it's becomes 'it''s'.
    const auto before = rest;
    const char32_t code = utf8::take(rest);
    const auto character = before.substr(0, before.size() - rest.size());
    // PowerShell reads each of these as a single quote, and a doubled one as the character itself.
    if (code == U'\'' || (code >= 0x2018 && code <= 0x201b)) quoted += character;
    quoted += character;
  }
  return quoted + "'";
}

// Works in two stages, so that a failed copy leaves the program as it was. Each file is first
// copied beside its target under a name ending in ".zovnew"; once every copy is there, they are
// renamed over the old files. A rename inside one folder needs no further disk space and leaves no
// half-written file.
std::string shell_patch_script(const PatchScript& script) {
  const auto source = [&](std::string_view name) { return shell_quoted(path::join(script.stage, name)); };
  const auto target = [&](std::string_view name) { return shell_quoted(path::join(script.program, name)); };
  // The level comes last, so it is renamed after the files: a patch counts as installed only when
  // the loop has reached its end.
  std::vector<std::string> placed(script.files);
  placed.emplace_back(patch::level_file);

  std::string text = "#!/bin/sh\n# Puts a patch in place once the player has closed, then starts it again.\n";
  text += fmt::format("program={}\n", shell_quoted(script.executable));
  text += fmt::format("stage={}\n", shell_quoted(script.stage));
  // `kill -0` sends no signal and just tells whether the process still exists. The wait ends after
  // `waits` rounds of a second, and the script then goes on regardless.
  text += fmt::format(
      "tries=0\nwhile kill -0 {} 2>/dev/null && [ $tries -lt {} ]; do sleep 1; tries=$((tries + 1)); done\n",
      script.process, script.waits);
  // The leading `true` gives the chain of `&&` something to follow, even with no files. The first
  // command to fail ends the chain, and `until` below sees it.
  text += "copy_all() {\n  true";
  for (const auto& name : script.files) {
    text += fmt::format(" &&\n  mkdir -p -- {} && cp -f -- {} {}",
                        shell_quoted(path::parent(path::join(script.program, name))), source(name),
                        target(std::string(name) + ".zovnew"));
  }
  text += fmt::format(" &&\n  cp -f -- {} {}\n}}\n", shell_quoted(script.level),
                      target(std::string(patch::level_file) + ".zovnew"));
  text += "drop_copies() {\n  rm -f --";
  for (const auto& name : placed) text += " " + target(std::string(name) + ".zovnew");
  text += "\n}\n";
  // Each failed round clears its copies before the next. With 3 attempts the third failure gives
  // up: the unchanged program is started, the script deletes itself and ends with 1.
  text += "tries=0\nuntil copy_all; do\n  drop_copies\n  tries=$((tries + 1))\n";
  text +=
      fmt::format("  if [ $tries -ge {} ]; then \"$program\" >/dev/null 2>&1 & rm -f -- \"$0\"; exit 1; fi\n",
                  script.attempts);
  text += fmt::format("  sleep {}\ndone\n", script.pause);
  for (const auto& name : placed)
    text += fmt::format("mv -f -- {} {}\n", target(std::string(name) + ".zovnew"), target(name));
  // Old files go after the new ones are in place, so giving up earlier has deleted nothing.
  for (const auto& name : script.deletes) text += fmt::format("rm -f -- {}\n", target(name));
  text += fmt::format("rm -rf -- \"$stage\" {} {}\n", shell_quoted(script.level),
                      shell_quoted(script.deletes_list));
  // The player is started in the background, so the script can remove itself and end without
  // waiting for it.
  text += "\"$program\" >/dev/null 2>&1 &\nrm -f -- \"$0\"\n";
  return text;
}

std::string batch_patch_script(const PatchScript& script) {
  // Full paths under SystemRoot, so that a program of the same name in another folder is not
  // picked up. The variable is meant to be expanded when the script runs, so its percent signs
  // stay single.
  const auto system_call = [](std::string_view relative) {
    return fmt::format("\"%SystemRoot%\\{}\"", relative);
  };
  // The code page is set to UTF-8 before the first path, or names outside ASCII would be misread.
  // A failed xcopy, as when a file is still in use, is repeated up to `attempts` times with a
  // pause before each; after the last the player is started as it is. The level is copied only
  // after `:copied`. Explorer starts the player, so that it does not take over raised rights from
  // the script. The closing `(goto)` ends the batch first, so that deleting its own file raises no
  // error.
  std::vector<std::string> lines = {
      "@echo off",
      "chcp 65001 >nul",
      fmt::format("set \"SRC={}\"", batch_escaped(windows_path(script.stage))),
      fmt::format("set \"DST={}\"", batch_escaped(windows_path(script.program))),
      fmt::format("set \"LEVEL={}\"", batch_escaped(windows_path(script.level))),
      fmt::format("set \"LIST={}\"", batch_escaped(windows_path(script.deletes_list))),
      fmt::format("set \"EXE={}\"", batch_escaped(windows_path(script.executable))),
      "set /a n=0",
      ":retry",
      // Each answer of the local host takes a second, but for the first.
      fmt::format("{} 127.0.0.1 -n {} >nul", system_call("System32\\PING.EXE"), script.pause + 1),
      system_call("System32\\xcopy.exe") + " \"%SRC%\\*\" \"%DST%\\\" /E /Y /I /Q >nul 2>nul",
      "if not errorlevel 1 goto copied",
      "set /a n+=1",
      fmt::format("if %n% lss {} goto retry", script.attempts),
      system_call("explorer.exe") + " \"%EXE%\"",
      "(goto) 2>nul & del \"%~f0\"",
      ":copied",
      "copy /Y \"%LEVEL%\" \"%DST%\\patch.level\" >nul 2>nul",
  };
  // Placed after the `:copied` label, so nothing is deleted unless the copying succeeded.
  for (const auto& name : script.deletes)
    lines.push_back(fmt::format("del /F /Q \"%DST%\\{}\" >nul 2>nul", batch_escaped(windows_path(name))));
  lines.insert(lines.end(), {"del /F /Q \"%LEVEL%\" \"%LIST%\" >nul 2>nul", "rd /S /Q \"%SRC%\" >nul 2>nul",
                             system_call("explorer.exe") + " \"%EXE%\"", "(goto) 2>nul & del \"%~f0\""});
  // cmd can lose its way to a label when lines end in a bare line feed, hence the CRLF.
  return join(lines, "\r\n") + "\r\n";
}

// True means that the installer or the script has been started, not that the update is in. The
// player still has to close so that its files can be replaced. A refusal or failure is shown as a
// toast, except when no update is ready, which just returns false.
bool install_update(player::App& app) {
  const auto* const ready = std::get_if<status::Ready>(&app.updates.status);
  if (!ready) return false;
  // Installing ends with closing the player, which must not cut off a song or a show.
  if (app.shell.show_lock || app.synth.transport.play_state == player::PlayState::playing) {
    notify_error(app.toasts, "ติดตั้งตอนนี้ไม่ได้ — กำลังเล่นเพลงหรืออยู่ในโหมดแสดง รอให้เพลงจบและปิดโหมดแสดงก่อน");
    return false;
  }
  // Patch 0 marks a release, whose path is the installer file. For a patch the path is the
  // unpacked stage folder.
  if (ready->manifest.patch == 0) {
    // Checked again: the file may have been changed since it was downloaded.
    if (const auto checked = check_digest(ready->path, ready->manifest.sha256); !checked) {
      report_error(app.toasts, checked.error().message);
      return false;
    }
    if (const auto started = start_installer(ready->path); !started) {
      report_error(app.toasts, trf("เปิดตัวติดตั้งไม่ได้: {}", started.error().message));
      return false;
    }
    return true;
  }
  if (const auto installed = install_patch(app, ready->path); !installed) {
    report_error(app.toasts, trf("ติดตั้งแพตช์ไม่สำเร็จ: {}", tr(installed.error().message)));
    return false;
  }
  return true;
}

}  // namespace zov::update
