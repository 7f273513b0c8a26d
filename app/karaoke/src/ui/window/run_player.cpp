// Thai in this file is data: it is shown before a language is known.
#include "ui/window/run_player.h"

#include "app/app.h"
#include "app/args.h"
#include "app/device_list.h"
#include "app/edition.h"
#include "app/life_cycle.h"
#include "app/product.h"
#include "app/system_host.h"
#include "config/settings_file.h"
#include "report/crash_log.h"
#include "report/crash_marker.h"
#include "report/picture_watch.h"
#include "report/reports.h"
#include "report/upload.h"
#include "ui/root/window_ids.h"
#include "ui/window/frame.h"
#include "window_icon.h"
#include "zov_base/path.h"
#include "zov_gui/runner.h"
#include "zov_gui/ui.h"
#include "zov_platform/desktop.h"
#include "zov_platform/folders.h"
#include "zov_platform/memory.h"
#include "zov_platform/process.h"
#include "zov_platform/program.h"
#include "zov_platform/scheduling.h"
#include "zov_song/version.h"

namespace zov::player::ui {
namespace {

constexpr std::string_view store_file = "window.txt";
// Behind all that a frame draws.
constexpr gui::Color clear_color{8, 8, 8, 180};

constexpr std::string_view no_window_text =
    "เปิดหน้าจอโปรแกรมไม่ได้ เพราะการ์ดจอของเครื่องนี้ไม่รองรับ OpenGL 2 ขึ้นไป หรือยังไม่ได้ลงไดรเวอร์การ์ดจอ\n"
    "วิธีแก้: ลงไดรเวอร์การ์ดจอจากเว็บของยี่ห้อเครื่องหรือการ์ดจอ (Intel / AMD / NVIDIA) แล้วเปิดโปรแกรมใหม่\n\n"
    "The program window could not open: this graphics card has no OpenGL 2 or newer, or its driver is not "
    "installed.\n"
    "Install the graphics driver from the PC or graphics card maker (Intel / AMD / NVIDIA), then open the "
    "program again.\n\n"
    "ເປີດໜ້າຈໍໂປຣແກຣມບໍ່ໄດ້ ເພາະກາດຈໍບໍ່ຮອງຮັບ OpenGL 2 ຂຶ້ນໄປ ຫຼື ຍັງບໍ່ໄດ້ລົງໄດເວີກາດຈໍ\n"
    "ວິທີແກ້: ລົງໄດເວີກາດຈໍ ແລ້ວເປີດໂປຣແກຣມໃໝ່\n\n";

// The tab of the mixer's header, kept as its number; anything else is left out.
constexpr std::string_view mixer_tab_key = "mixer-tab";

void restore_mixer_tab(gui::Context& ctx, const gui::Store& store) {
  const auto text = store.get(std::string(mixer_tab_key));
  // The size is tested first, so an empty text is never indexed. "3" gives tab 3; "12" and "x"
  // leave the tab as it is.
  if (!text || text->size() != 1 || (*text)[0] < '0' || (*text)[0] > '9') return;
  kept::mixer_tab.set(ctx, static_cast<std::uint8_t>((*text)[0] - '0'));
}

// Joins the GUI's runner to the player: the runner calls these methods, and they pass the work on.
// It owns neither the app nor the context, so both must outlive it.
class PlayerWindow : public gui::Program {
 public:
  PlayerWindow(App& app, const Args& args, const gui::Startup& startup) : app_(app), ctx_(startup.ctx) {
    // The stored settings are loaded here, and `prepare_window` reads the zoom from them, so this
    // must come first.
    start_up(app_, args, startup.store.get(std::string(config::storage_key)));
    prepare_window(app_, startup.ctx);
    restore_mixer_tab(ctx_, startup.store);
  }

  void logic(gui::Context& ctx) override { frame_logic(app_, ctx); }
  void ui(gui::Ui& root) override {
    draw_frame(app_, root);
    app_.edition.showing_frame();
  }
  void save(gui::Store& store) override {
    // Qualified, because inside the class the plain name would find this method instead.
    player::save(app_);
    // With no tab kept, the store's entry is left untouched.
    if (const auto* tab = kept::mixer_tab.find(ctx_))
      store.set(std::string(mixer_tab_key), std::to_string(*tab));
  }

 private:
  App& app_;
  gui::Context& ctx_;
};

// Sets up what must stand before the app and its window exist. Without a data folder the crash log
// and the reports folder are left out, and the rest still runs.
void prepare_process(Host& host, const Edition& edition) {
  if (const auto& data = host.folders.data) {
    // Data from an older folder is taken over before the lines below begin to use the new one.
    if (const auto older = older_data_folder()) adopt_older_data(*older, *data);
    report::reports_dir(*data, edition.info().label);
    report::install_crash_log(*data, host.write_report);
  }
  host.pictures = report::PictureWatch::open(host.folders.data);
  // Needs the picture watch opened above, which tells whether the last run died while reading a
  // picture.
  report::check_previous(host.pictures->died_reading());
  platform::process_power();
  platform::return_large_blocks();
  // The parsed result is used without a test, so `program_version` must always be text that
  // `parse_version` accepts.
  song::set_program_version(*song::parse_version(program_version));
}

// A file into which every frame writes what the window shows, for the end-to-end checks to find controls by.
constexpr const char* screen_list_variable = "ZOV_SCREEN_LIST";

// Builds the app, then hands control to the GUI's runner until the window is done. The app is a
// local declared ahead of the run, so it outlives the `PlayerWindow` that refers to it.
Result<> run_window(const Args& args, Host& host, Edition& edition) {
  App app(host, edition);
  begin_start_up(app);
  const EditionInfo info = edition.info();
  const Renderer renderer = edition.choose_renderer();
  // Indexed by the number of the edition's `Renderer`, so the order must match that enum: 0 is
  // Direct3D 12, 1 Vulkan and 2 OpenGL.
  constexpr gui::Backend backends[] = {gui::Backend::direct3d12, gui::Backend::vulkan, gui::Backend::opengl};
  report::start_upload();
  // Without a data folder `store_path` is empty, and an unset variable leaves `screen_list` empty.
  const gui::RunOptions options = {
      .title = std::string(product_name),
      .size = {info.window.width, info.window.height},
      .min_size = {info.smallest_window.width, info.smallest_window.height},
      .icon = gui::icon_from_png(embedded::window_icon()),
      .backend = backends[static_cast<int>(renderer)],
      .store_path = host.folders.data_file(store_file).value_or(""),
      .clear_color = clear_color,
      .screen_list = platform::environment_variable(screen_list_variable).value_or(""),
  };
  return gui::run(options, [&](const gui::Startup& startup) {
    // The host's fields are filled in before `PlayerWindow` is made, because its constructor runs
    // `start_up`, which may already need them. The closure holds a repainter of its own, not a
    // reference to `startup`.
    host.repaint = [repainter = startup.ctx.repainter()](double delay) { repainter.request(delay); };
    host.renderer = edition.renderer_label(renderer, startup.adapter_name);
    host.adapter = startup.adapter_name;
    host.native_window = reinterpret_cast<std::uintptr_t>(startup.native_window);
    edition.window_opened();
    return std::make_unique<PlayerWindow>(app, args, startup);
  });
}

Result<> play(const Args& args, const std::vector<std::string>& arguments, Host& host, Edition& edition) {
  prepare_process(host, edition);
  const auto ran = run_window(args, host, edition);
  // Done for a failed window too, and ahead of any retry: the new process runs `check_previous`
  // and should find this one properly ended.
  host.pictures->close();
  report::mark_closed();
  if (ran) return {};

  const std::string& error = ran.error().message;
  // The edition decides whether another try makes sense, and only then is the program started
  // again with the same arguments. That counts as success here, so this process exits with 0 and
  // shows no message. If the start fails, the user is told below.
  if (edition.retry_after_window_failure(error) &&
      platform::start_detached({platform::program_path(), arguments})) {
    return {};
  }
  // `write_report` may be unset, so it is tested before the call.
  if (host.write_report) host.write_report("startup", "เปิดโปรแกรมไม่ขึ้น (สร้างหน้าต่างไม่ได้): " + error);
  platform::show_failure(product_name, fmt::format("{}({})", no_window_text, error));
  return ran;
}

void print(std::FILE* stream, std::string_view text) {
  // A windowed program has no console of its own on Windows, so it joins one before it writes.
  platform::attach_console();
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Only playing prepares the process and opens a window; help and the device list just print and
// return. Arguments that cannot be parsed leave through `ZOV_TRY` with their error.
Result<> obey(const std::vector<std::string>& arguments, Host& host, Edition& edition) {
  const std::string program(path::stem(platform::program_path()));
  const Args args = ZOV_TRY(parse_args(arguments, program));
  if (args.request == Args::Request::play) return play(args, arguments, host, edition);
  print(stdout, args.request == Args::Request::help ? usage(program) : device_list(*host.audio));
  return {};
}

}  // namespace

// Every failure ends up here as one line on stderr and exit code 1. A window that could not open
// has already been explained in a dialog by then.
int run_player(const std::vector<std::string>& arguments, Host& host, Edition& edition) {
  const auto done = obey(arguments, host, edition);
  if (!done) print(stderr, fmt::format("Error: {}\n", done.error().message));
  return done ? 0 : 1;
}

}  // namespace zov::player::ui
