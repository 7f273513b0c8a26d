/*
 * Builds the settings for this run and puts them into `app.settings`. The stored ones are loaded,
 * their paths follow a moved program, old default looks are replaced, and the command line is laid
 * over the result. Only then is the language set and a failed load reported, so that the toast
 * appears in the user's language.
 */
#include "app/stored_settings.h"

#include "app/app.h"
#include "app/args.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "assets/program_moves.h"
#include "config/settings_file.h"
#include "i18n/language.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using config::Settings;

constexpr config::LyricColors first_lyric_colors = {
    {244, 244, 244}, {255, 176, 59}, {255, 106, 61}, {21, 21, 21}};
constexpr config::LyricColors blue_lyric_colors = {
    {242, 244, 247}, {61, 149, 255}, {127, 208, 255}, {10, 12, 16}};

// Moves a host who never left the old defaults on to the present ones.
void adopt_studio_look(Settings& settings, const Folders& folders) {
  // Stands before the check below, so these colours are replaced at every start. The first set is
  // replaced only until `studio_look` is recorded; a user who picks it later keeps it.
  if (settings.lyrics.colors == blue_lyric_colors) settings.lyrics.colors = {};
  if (std::exchange(settings.retired.studio_look, true)) return;
  if (settings.lyrics.colors == first_lyric_colors) settings.lyrics.colors = {};

  using Kind = config::BgSource::Kind;
  config::BgSource& source = settings.stage.background.source;
  // Only the file name is compared, so the video counts as the old default in whatever folder it
  // lies.
  if (source.kind != Kind::video || !path::equal(path::file_name(source.path), "background.mp4")) return;
  // Without a default picture the video stays as the background.
  if (const auto picture = default_background_path(folders)) source = {.kind = Kind::image, .path = *picture};
}

// Paths are stored, and must still hold when the next run has another working folder.
void apply_command_line(Settings& settings, const Args& args) {
  if (!args.soundfonts.empty()) {
    // Fonts from the command line replace the whole stored list, and the routing is reset with it.
    // When none are given, both stay as stored.
    settings.sounds.soundfonts.clear();
    for (const auto& file : args.soundfonts) settings.sounds.soundfonts.push_back(absolute_path(file));
    settings.sounds.routing = {};
  }
  if (args.device) settings.outputs.device = args.device;
}

// Of a file that could not be read: the message says only what was done with it.
std::string_view what_was_kept(bool copy_kept, const std::string& file) {
  if (copy_kept) return "อ่านไฟล์ตั้งค่าไม่ได้ ใช้ค่าเริ่มต้น (เก็บไฟล์เดิมเป็น .bak): {}";
  if (is_folder(file)) {
    return "อ่านไฟล์ตั้งค่าไม่ได้ ใช้ค่าเริ่มต้น (ที่นี่เป็นโฟลเดอร์ ไม่ใช่ไฟล์ จึงไม่ได้เก็บอะไรไว้ "
           "และจะบันทึกการตั้งค่าไม่ได้จนกว่าจะย้ายโฟลเดอร์นี้ออก): {}";
  }
  return "อ่านไฟล์ตั้งค่าไม่ได้ ใช้ค่าเริ่มต้น (ยังเก็บสำเนาไฟล์เดิมไม่ได้ จะไม่บันทึกทับจนกว่าจะเก็บได้): {}";
}

}  // namespace

bool load_settings(App& app, const Args& args, const std::optional<std::string>& stored_copy) {
  const Folders& folders = app.host.folders;
  const config::Machine machine = {.processors = app.host.processors,
                                   .background_folder = find_asset_dir(folders, "background")};
  const auto file = args.config ? args.config : folders.data_file("config.json");
  // A path given in the arguments takes the place of `config.json` in the data folder.
  app.settings_file = config::ConfigFile(file);
  auto [settings, error, copy_kept] =
      app.settings_file.load(machine, config::from_storage(stored_copy, machine));

  const auto move = find_program_move(folders, settings);
  follow_program(settings, move);
  remember_program_folder(folders, move);
  settings.ui.advanced = true;
  // Looks are compared by their order in the enum: one that comes after `classic` becomes
  // `classic`, and an earlier one is kept.
  settings.ui.look = std::min(settings.ui.look, config::UiLook::classic);
  adopt_studio_look(settings, folders);
  // Comes after the steps that rewrite stored paths, so that what the user typed for this run is
  // not changed by them.
  apply_command_line(settings, args);
  app.settings = std::move(settings);

  use_language(app.settings.ui.language);
  if (error) report_error(app.toasts, trf(what_was_kept(copy_kept, *file), *error));
  // Settings taken from `stored_copy` alone give false, because no file lies at the path.
  return !error && file && is_file(*file);
}

}  // namespace zov::player
