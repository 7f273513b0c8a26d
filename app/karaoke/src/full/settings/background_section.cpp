// What lies behind the lyrics: a colour, a picture, a folder of them, a video, the program's own pictures or
// one of its drawn themes; and how dark it is, how it fits and how often a folder's picture changes.
#include <algorithm>
#include <functional>
#include <set>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "report/picture_watch.h"
#include "ui/background/background.h"
#include "ui/background/background_ids.h"
#include "ui/background/themes.h"
#include "ui/kit.h"
#include "ui/stage/stage_ids.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_gui/color_picker.h"
#include "zov_gui/texture.h"
#include "zov_media/picture.h"

namespace zov::player::ui::settings {

namespace {

using Kind = config::BgSource::Kind;

// These code points lie in Unicode's private use area, so they show as icons only in a font that
// draws icons there.
constexpr std::string_view picture_glyph = "\uE0F6";
constexpr std::string_view folder_glyph = "\uE5C4";
constexpr std::string_view video_glyph = "\uE13C";
constexpr std::string_view check_glyph = "\uE06C";
constexpr std::string_view path_glyph = "\uE247";
constexpr std::string_view open_glyph = "\uE04A";
constexpr std::string_view closed_glyph = "\uE06F";

// Thai, one a theme, in the order of their numbers.
constexpr std::string_view theme_hints[background::theme_count] = {
    "แสงสีนุ่ม ๆ ลอยช้า ๆ เหมือนแสงเหนือ อ่านเนื้อร้องง่าย",
    "ลำแสงกวาดลงมาจากด้านบนเหมือนไฟเวที เต้นตามจังหวะกลอง",
    "แท่งเสียงขึ้นลงตามจังหวะเหมือนมิเตอร์วัดเสียง",
    "ดาวระยิบระยับลอยช้า ๆ สงบ เหมาะกับเพลงช้า",
    "คลื่นสีไหลช้า ๆ อยู่ด้านล่างของจอ",
    "พื้นตารางเรืองแสงวิ่งเข้าหาคนดู เหมาะกับเพลงเต้น",
    "ฟองแสงนุ่ม ๆ ลอยขึ้นช้า ๆ แบบโบเก้",
    "จุดสีหมุนรอบเหมือนลูกบอลกระจก เต้นตามจังหวะ",
    "สปอตไลท์สองดวงส่องไขว้กันบนพื้นเวที",
    "วงแสงแผ่ออกเหมือนระลอกน้ำ",
    "คลื่นสีพาดกลางจอ แกว่งแรงขึ้นตามกลอง",
    "วงแหวนแตกออกจากกลางจอทุกครั้งที่กลองตี",
    "เมืองยามค่ำคืน หน้าต่างกะพริบ ตึกสูงขึ้นตามจังหวะ",
    "เส้นนีออนตกลงมา เร็วและสว่างขึ้นเมื่อกลองตี",
    "กาแล็กซีหมุนช้า ๆ แกนกลางวาบตามจังหวะ",
    "หิมะโปรยในคืนหน้าหนาว สว่างขึ้นตามกลอง",
    "เลเซอร์แผ่จากใต้เวที วาบตามกลอง",
    "ประกายไฟเล็ก ๆ ลอยขึ้นจากพื้นเวทีเหมือนกองไฟ",
    "ม่านกำมะหยี่ มีไฟส่องจากด้านบนกลางเวที",
    "จุดไฟ LED เต้นเป็นคลื่นตามจังหวะ",
};

// Gives a tile the 16:9 shape, rounded to a whole unit: a width of 160 gives 90, and 150 gives
// 84.375, so 84.
float tile_height(float width) {
  return std::round(width * 9 / 16);
}

// The disc goes down first and the tick over it. `radius` is the disc's and `size` is the tick's
// text size, so the two are scaled separately by the caller.
void selected_badge(const gui::Painter& painter, gui::Vec2 center, float radius, float size) {
  painter.disc(center, radius, palette().sung);
  painter.text(center, gui::Anchor::center, check_glyph, size, palette().ink);
}

// A picture area over its caption. True when clicked.
bool source_tile(gui::Ui& ui, float width, std::string_view icon, std::string_view caption, bool selected,
                 std::optional<gui::Color> fill,
                 const std::function<void(const gui::Painter&, gui::Rect)>& paint = {},
                 std::string_view hover = {}) {
  // The 22 units under the picture hold the caption, centred 11 below the picture's edge. A tile
  // 160 wide takes 160 by 112: the picture fills the top 90 and the caption's middle lies at 101.
  // A click on the caption counts as one on the picture, since both share one response.
  const float height = tile_height(width);
  const gui::Response response = ui.allocate({width, height + 22}, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const gui::Rect picture = response.rect.with_bottom(response.rect.top() + height);
  // A given `paint` replaces both the fill and the icon. It gets a painter clipped to the picture
  // area, so whatever it draws cannot run into the caption or the next tile.
  if (paint) {
    paint(painter.clipped(picture), picture);
  } else {
    painter.fill(picture, 0, fill.value_or(palette().ink));
    if (!icon.empty())
      painter.text(picture.center(), gui::Anchor::center, icon, 22,
                   response.hovered() ? palette().text : palette().dim);
  }
  // Drawn after the picture so that the border lies on top of it. Selection wins over hovering: a
  // selected tile keeps its accent border under the pointer.
  painter.outline(picture, 0,
                  selected ? gui::Stroke{2, palette().accent}
                           : gui::Stroke{1, response.hovered() ? palette().dim : palette().line});
  // The badge's middle is 14 in from the top right corner; with a radius of 9 that leaves 5 units
  // between the disc and the edges.
  if (selected) selected_badge(painter, picture.right_top() + gui::Vec2{-14, 14}, 9, 11);
  fitted_text(painter, {response.rect.left() + 2, picture.bottom() + 11}, tr(caption), 12.5f, width - 4,
              selected ? on_green : palette().text);
  // Caption and hover text are translated here, so callers pass the source text and not the result
  // of `tr`.
  if (!hover.empty()) response.tooltip(tr(hover));
  return response.clicked();
}

// Opens the dialog for one kind of source and changes no setting itself. The dialog starts at the
// present path if the source is already of that kind; a folder's path, say, is not handed to the
// video dialog. While another dialog is open the click does nothing.
void ask_for(App& app, DialogKind kind, const config::BgSource& source, Kind of) {
  if (app.dialogs.is_open()) return;
  open_dialog(app, {.kind = kind, .start = source.kind == of ? std::optional(source.path) : std::nullopt});
}

// What the screen shows of the chosen picture, folder or video, for that kind's tile.
const background::Picture* shown_picture(gui::Context& ctx, const config::BgSource& source) {
  // The result points into the kept background state, so it is for use within this frame. Null
  // tells the caller that the screen has nothing fitting to show, and the tile then falls back to
  // its icon.
  const background::State* state = ui::kept::background.find(ctx);
  if (!state || !state->current) return nullptr;
  const background::Picture& current = *state->current;
  switch (source.kind) {
    // The screen may still hold another picture than the one chosen, so the paths must match
    // before it is shown as the choice.
    case Kind::image: return !current.is_video && current.path == source.path ? &current : nullptr;
    // No path is compared here: the source's path names the folder, while the picture's path names
    // a file.
    case Kind::folder: return current.is_video ? nullptr : &current;
    case Kind::video: return current.is_video && current.path == source.path ? &current : nullptr;
    default: return nullptr;
  }
}

void source_tiles(gui::Ui& ui, App& app, float width) {
  config::Background& background = app.settings.stage.background;
  // A reference, so a choice made by one tile below is seen at once by the tiles after it in the
  // same frame.
  const config::BgSource& source = background.source;
  const background::Picture* shown = shown_picture(ui.ctx(), source);
  // The tile of the kind in use shows the picture as the screen has it.
  const auto preview = [&](Kind kind) -> std::function<void(const gui::Painter&, gui::Rect)> {
    // An empty function makes `source_tile` draw its plain fill and icon.
    if (!shown || source.kind != kind) return {};
    // The pointer is captured by value and used before `source_tile` returns, so it does not
    // outlive the frame it was looked up in.
    return [shown](const gui::Painter& painter, gui::Rect rect) {
      painter.fill(rect, 0, palette().ink);
      // The preview fills its tile by `cover` whatever fit is set for the stage.
      background::paint_fitted(painter, rect, *shown, config::BgFit::cover, 1);
    };
  };
  ui.wrapping_row([&](gui::Ui& row) {
    // The one tile of this row that changes the source directly; the other three open a dialog.
    // The colour is kept beside the source and not in it, so it survives a change to another kind
    // and back.
    if (source_tile(row, width, {}, "สีล้วน", source.kind == Kind::solid, to_color(background.color))) {
      background.source = {.kind = Kind::solid};
    }
    if (source_tile(row, width, picture_glyph, "รูปของฉัน…", source.kind == Kind::image, {},
                    preview(Kind::image)))
      ask_for(app, DialogKind::background_picture, source, Kind::image);
    if (source_tile(row, width, folder_glyph, "โฟลเดอร์ (สไลด์โชว์)…", source.kind == Kind::folder, {},
                    preview(Kind::folder)))
      ask_for(app, DialogKind::background_folder, source, Kind::folder);
    if (source_tile(row, width, video_glyph, "วิดีโอ…", source.kind == Kind::video, {}, preview(Kind::video)))
      ask_for(app, DialogKind::background_video, source, Kind::video);
  });
}

}  // namespace

// Does the slow part of loading the gallery, listing, decoding and shrinking, without touching the
// interface, so that `shown_gallery` can run it on a worker. Textures are left to `gallery_of`.
// Without a folder the result is empty and holds no errors.
GalleryRead read_gallery(const std::optional<std::string>& folder,
                         const std::shared_ptr<report::PictureWatch>& watch) {
  GalleryRead gallery;
  if (!folder) return gallery;
  const std::string pictures = path::join(*folder, "gallery");
  const std::string thumbs = path::join(*folder, "gallery_thumbs");
  // Links and folders are left out, among the pictures and the thumbnails alike.
  std::vector<std::string> found;
  // A folder that cannot be listed counts as an empty one, so a missing gallery is not reported.
  for (const FolderEntry& entry : list_folder(pictures).value_or(std::vector<FolderEntry>{})) {
    if (entry.is_file && !entry.is_link && is_gallery_picture(path::file_name(entry.path)))
      found.push_back(entry.path);
  }
  // Fixes the order whatever the listing gives, since the tiles are numbered by it. Names compare
  // as text: "10.jpg" comes before "2.jpg".
  std::ranges::sort(found);
  // `std::less<>` lets the set be searched with a string view, without building a string for each
  // picture.
  std::set<std::string, std::less<>> thumbnails;
  for (const FolderEntry& entry : list_folder(thumbs).value_or(std::vector<FolderEntry>{})) {
    if (entry.is_file && !entry.is_link) thumbnails.emplace(path::file_name(entry.path));
  }
  for (const std::string& picture : found) {
    const std::string_view name = path::file_name(picture);
    // A thumbnail stands in for its picture if the whole name matches, extension included: "a.jpg"
    // is read from gallery_thumbs when that holds an "a.jpg", but not when it holds "a.png".
    // Otherwise the full picture is read.
    const std::string read = thumbnails.contains(name) ? path::join(thumbs, name) : picture;
    // The check comes before decoding, so a file that took the program down last time is passed
    // over and not read again. It concerns the file really read, which may be the thumbnail.
    if (watch && watch->died_reading(read)) {
      gallery.skipped.push_back(read);
      continue;
    }
    // Held in a named variable so that it lives through the decoding and resizing, to the end of
    // this pass of the loop.
    const auto reading = watch ? std::optional(watch->reading(read)) : std::nullopt;
    auto decoded = media::read_picture(read);
    // One bad picture is noted with its reason and the rest are still read.
    if (!decoded) {
      gallery.unreadable.push_back(fmt::format("{}: {}", read, decoded.error().message));
      continue;
    }
    const Size size = thumbnail_size(decoded->width, decoded->height);
    // The path kept is the full picture's, even if the pixels came from a thumbnail, because it
    // becomes the background's source on a click. The decoded original is freed at the end of each
    // pass, so just the small copies add up in memory.
    gallery.pictures.push_back({picture, media::resized(*decoded, size.width, size.height)});
  }
  return gallery;
}

// Turns the worker's pixels into textures, once `shown_gallery` has taken the result. The list
// comes by value so that the paths can be moved out of it.
std::shared_ptr<const Gallery> gallery_of(std::vector<GalleryRead::Picture> pictures) {
  auto gallery = std::make_shared<Gallery>();
  for (GalleryRead::Picture& picture : pictures) {
    // A reference spares a copy of the pixels. It stays good below, since just the path is moved
    // out of `picture`.
    const media::Picture& thumbnail = picture.thumbnail;
    gallery->pictures.push_back(
        {std::move(picture.path),
         gui::Texture(gui::Image::from_rgba(thumbnail.width, thumbnail.height, thumbnail.rgba))});
  }
  return gallery;
}

namespace {

// Read on a worker once a run, when the page first shows the gallery; what could not be read is told.
const Gallery* shown_gallery(gui::Context& ctx, App& app) {
  GalleryLoad& load = kept::gallery.at(ctx);
  // The flag is set before the job starts and is not cleared here, so later frames do not start a
  // second read, even if the first found nothing.
  if (!load.started) {
    load.started = true;
    // The job gets its own copies of what it needs from the host and does not reach into `app`
    // while the interface goes on using it. The search for the asset folder runs on the worker
    // too.
    load.reading = start_job("gallery", [folders = app.host.folders, watch = app.host.pictures] {
      return read_gallery(find_asset_dir(folders, "background"), watch);
    });
  }
  if (auto read = take_result(load.reading, [] { return GalleryRead{}; })) {
    // Moves just the pictures out; the two lists of troubles are still whole for the loops below.
    load.gallery = gallery_of(std::move(read->pictures));
    for (const std::string& unreadable : read->unreadable)
      report_error(app.toasts, trf("ใช้รูปพื้นหลังนี้ไม่ได้ — {}", unreadable));
    for (const std::string& skipped : read->skipped)
      report_error(app.toasts, trf("ข้ามรูป {}: ครั้งก่อนโปรแกรมปิดไปเองขณะอ่านรูปนี้", skipped));
  }
  // While the job is still running the page must be drawn again to look for its result, even if
  // the user does nothing.
  if (load.reading) ctx.request_repaint(0.05);
  // Null until the result has been taken. The gallery stays owned by `load`, so callers must not
  // free the pointer.
  return load.gallery.get();
}

}  // namespace

namespace {

// A null texture means the tile for the whole folder, drawn with an icon and a label. Unlike in
// `source_tile`, the hover text must come already translated, and there is no caption under the
// picture.
bool gallery_tile(gui::Ui& ui, float width, const gui::Texture* texture, bool selected,
                  std::string_view hover) {
  const gui::Response response = ui.allocate({width, tile_height(width)}, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const gui::Rect rect = response.rect;
  if (texture) {
    painter.image(*texture, rect);
  } else {
    painter.fill(rect, 0, palette().ink);
    // The icon sits 7 above the middle and the label 13 below it, so they do not overlap. The
    // label is clipped, since a longer translation could run past a narrow tile.
    painter.text(rect.center() - gui::Vec2{0, 7}, gui::Anchor::center, folder_glyph, 18,
                 response.hovered() ? palette().text : palette().dim);
    painter.clipped(rect).text(rect.center() + gui::Vec2{0, 13}, gui::Anchor::center, tr("สไลด์โชว์ทุกภาพ"),
                               11.5f, palette().text);
  }
  painter.outline(rect, 0,
                  selected ? gui::Stroke{2.5f, palette().accent}
                           : gui::Stroke{response.hovered() ? 1.5f : 1.0f,
                                         response.hovered() ? palette().text : palette().line});
  if (selected) selected_badge(painter, rect.right_top() + gui::Vec2{-12, 12}, 8, 10);
  response.tooltip(hover);
  return response.clicked();
}

// `width` is each tile's, as the source tiles'.
void gallery_part(gui::Ui& ui, App& app, float width) {
  gui::Context& ctx = ui.ctx();
  const Gallery* read = shown_gallery(ctx, app);
  // Nothing is drawn, not even the heading, while the gallery is loading or if it is empty. The
  // call to `front()` below relies on this check.
  if (!read || read->pictures.empty()) return;
  const Gallery& gallery = *read;
  config::BgSource& source = app.settings.stage.background.source;
  sub_heading(ui, "ภาพที่มากับโปรแกรม", "คลิกภาพเพื่อใช้เป็นพื้นหลัง หรือเลือก \"สไลด์โชว์ทุกภาพ\" ให้เปลี่ยนภาพไปเรื่อย ๆ");
  // A reference into kept state, so the choice to show or hide the pictures lasts from frame to
  // frame.
  bool& open = kept::gallery_open.at(ctx);
  const std::string text =
      open ? with_icon(open_glyph, tr("ย่อภาพ"))
           : with_icon(closed_glyph, trf("แสดงภาพทั้งหมด ({} ภาพ)", gallery.pictures.size()));
  const gui::Button look =
      open ? gui::Button{.color = chosen_text(), .fill = on_tint, .stroke = gui::Stroke{1.5f, on_green}}
           : gui::Button{.color = palette().text,
                         .fill = palette().raised,
                         .stroke = gui::Stroke{1.5f, palette().line}};
  gui::Button shown = look;
  shown.tooltip = tr("แสดงหรือซ่อนภาพพื้นหลังที่มากับโปรแกรม (ภาพเยอะ จึงย่อไว้ก่อน)");
  // The button's text and look were picked before the click, so they change in the next frame,
  // while the tiles below follow the new value in this one.
  if (gui::button(ui, text, shown).clicked()) open = !open;
  ui.space(6);
  if (!open) return;
  // The pictures come from the listing of one folder, so the first one's parent serves for the
  // whole slideshow.
  const std::string folder(path::parent(gallery.pictures.front().path));
  ui.wrapping_row([&](gui::Ui& row) {
    // Marked when the source is this very folder; a slideshow from another folder leaves the tile
    // unmarked.
    if (gallery_tile(row, width, nullptr, source.kind == Kind::folder && path::equal(source.path, folder),
                     tr("สไลด์โชว์ทุกภาพ: เปลี่ยนภาพที่มากับโปรแกรมไปเรื่อย ๆ (กด Ctrl B เพื่อข้ามไปภาพถัดไป)"))) {
      source = {.kind = Kind::folder, .path = folder};
    }
    for (std::size_t at = 0; at < gallery.pictures.size(); ++at) {
      const Gallery::Picture& picture = gallery.pictures[at];
      // Tiles count from 1 for the user, so index 0 is shown as picture 1. During the slideshow no
      // single picture is marked, because the source is then a folder.
      if (gallery_tile(row, width, &picture.texture,
                       source.kind == Kind::image && path::equal(source.path, picture.path),
                       trf("ภาพที่ {}", at + 1))) {
        source = {.kind = Kind::image, .path = picture.path};
      }
    }
  });
}

// Each tile as the stage would show its theme now, pulsing with the song's kick.
void theme_tiles(gui::Ui& ui, config::Background& background, float width) {
  // Time and kick are read once, so the tiles move in step with one another.
  const double time = ui.time();
  const float kick = ui::kept::kick_flash.get(ui.ctx());
  ui.wrapping_row([&](gui::Ui& row) {
    for (int number = 0; number < background::theme_count; ++number) {
      // Every tile uses the present hue and speed, so moving either slider changes the look of the
      // unselected themes as well.
      const background::ThemeFrame frame{.number = static_cast<std::uint8_t>(number),
                                         .hue = background.hue,
                                         .speed = background.speed,
                                         .time = time,
                                         .kick = kick};
      const bool selected = background.source.kind == Kind::theme && background.source.theme == number;
      // Straight in the row: a scope of its own would keep its width from the frame before, when the page
      // had no scroll bar yet, and widen the window by what the bar takes.
      if (source_tile(
              row, width, {}, background::theme_name(number), selected, {},
              [&](const gui::Painter& painter, gui::Rect rect) {
                background::paint_theme(painter, rect, frame);
              },
              theme_hints[number])) {
        background.source = {.kind = Kind::theme, .theme = static_cast<std::uint8_t>(number)};
      }
    }
  });
  // Asks for the next frame, or the themes would stand still until some other event redrew the
  // page.
  ui.ctx().request_repaint(0.06);
}

void background_card(gui::Ui& ui, App& app) {
  config::Background& background = app.settings.stage.background;
  card(ui, [&](gui::Ui& c) {
    c.set_spacing({10, 10});
    const float card_width = c.available_width();
    // The 40 is four gaps of 10, from the spacing set above, and must change with it. A card 840
    // wide gives tiles of 160. At 803 the share is 152.6, floored to 152, so five tiles and their
    // gaps take 800 and still fit on one row.
    const float chooser = std::floor((card_width - 40) / 5);  // five a row, with the gaps between them
    card_header(c, picture_glyph, "พื้นหลัง",
                "รูปของคุณเอง โฟลเดอร์รูปที่เปลี่ยนไปเรื่อย ๆ หรือวิดีโอ (mp4, mkv, webm, avi, mov)");
    c.space(4);
    source_tiles(c, app, chooser);
    gallery_part(c, app, chooser);
    sub_heading(c, "ธีมที่โปรแกรมวาดเอง", "ไม่ต้องใช้ไฟล์ภาพหรือวิดีโอ คมชัดบนจอ LED ใหญ่ ภาพขยับตามจังหวะเพลง");
    theme_tiles(c, background, chooser);
    // Read after the tiles, so a kind clicked in this frame already brings up its own controls
    // below.
    const Kind kind = background.source.kind;
    if (kind == Kind::theme) {
      c.space(4);
      setting_row(c, "โทนสี", "เปลี่ยนสีของธีมที่เลือก ลากจนได้สีที่ชอบ", [&](gui::Ui& row) {
        slider_row(row, background.hue, 0, 1, {.decimals = 2, .parse = typed_number, .width = 200});
        // The swatch comes after the slider and so shows the hue as just set, at fixed saturation
        // and full brightness.
        row.painter().fill(row.take({24, 24}), 5, background::hsv_to_rgb(background.hue, 0.7f, 1));
      });
      gui::separator(c);
      setting_row(
          c, "ความเร็ว", "ความเร็วของภาพที่เคลื่อนไหว (100% = ปกติ) ปรับลดให้ภาพนิ่งขึ้นถ้าอยู่ใกล้จอ", [&](gui::Ui& row) {
            // Speed is stored as a factor, with 1 for the normal pace; the formatter and the
            // parser turn it into a percentage and back.
            slider_row(
                row, background.speed, 0.2, 2.5,
                {.format = [](double v) { return percent_text(v); }, .parse = typed_percent, .width = 200});
          });
    }
    if (kind == Kind::solid) {
      c.space(4);
      c.row([&](gui::Ui& row) {
        gui::label(row, tr("สีพื้นหลัง"), {.color = palette().text});
        // The picker writes straight into the setting. The solid colour tile was drawn earlier in
        // this card, so it follows in the next frame.
        gui::color_button(row, background.color);
      });
    }
    if (kind == Kind::video) {
      c.space(2);
      note(c,
           "วิดีโอเล่นผ่านโปรแกรม ffmpeg (ไม่มีเสียง) · ถ้าไม่ขึ้น: เปิด PowerShell พิมพ์ winget install Gyan.FFmpeg "
           "แล้วเปิดโปรแกรมใหม่");
    }
    // These three kinds have a path to show. A solid colour and a drawn theme have none.
    if (kind == Kind::image || kind == Kind::folder || kind == Kind::video) {
      c.space(2);
      gui::label(c, with_icon(path_glyph, background.source.path),
                 {.font = 12,
                  .color = palette().dim,
                  .overflow = gui::Overflow::elide,
                  .width = c.available_width()});
    }
  });
}

// The rows stay in place for any source; the last argument of each tells whether its setting
// applies. Darkness counts for pictures, folders, videos and themes, fit for the first three, and
// the interval for a folder. With a solid colour none of them applies.
void picture_card(gui::Ui& ui, config::Background& background) {
  const Kind kind = background.source.kind;
  const bool picture = kind == Kind::image || kind == Kind::folder || kind == Kind::video;
  card(ui, [&](gui::Ui& c) {
    setting_row(
        c, "ความมืดของรูป", "ทำให้รูปหรือธีมมืดลงให้อ่านเนื้อร้องง่าย",
        [&](gui::Ui& row) {
          slider_row(
              row, background.dim, 0, 0.9,
              {.format = [](double v) { return percent_text(v); }, .parse = typed_percent, .width = 200});
        },
        picture || kind == Kind::theme);
    gui::separator(c);
    setting_row(
        c, "การวางรูป", "รูปที่สัดส่วนไม่ตรงกับจอ",
        [&](gui::Ui& row) {
          // This table gives both the name shown in the closed box and the entries of its list, so
          // a new fit needs a line here to be selectable.
          constexpr std::pair<config::BgFit, std::string_view> fits[] = {
              {config::BgFit::cover, "เต็มจอ (ตัดส่วนเกิน)"},
              {config::BgFit::contain, "เห็นทั้งรูป"},
              {config::BgFit::stretch, "ยืดเต็มจอ"},
          };
          const auto shown =
              std::ranges::find(fits, background.fit, &std::pair<config::BgFit, std::string_view>::first);
          // A stored fit that is not in the table shows the first name, but the setting itself
          // stays as it is until the user picks one.
          gui::combo_box(row, "bg-fit", tr(shown == std::end(fits) ? fits[0].second : shown->second),
                         {.width = 250}, [&](gui::Ui& list) {
                           for (const auto& [fit, name] : fits)
                             gui::choice(list, tr(name), background.fit, fit);
                         });
        },
        picture);
    gui::separator(c);
    setting_row(
        c, "เปลี่ยนรูปทุก", "สำหรับโฟลเดอร์รูป  ·  Ctrl B ข้ามไปรูปถัดไป",
        [&](gui::Ui& row) {
          // From 5 seconds up to 300, which is five minutes.
          slider_row(row, background.slide_secs, 5, 300,
                     {.format = seconds_text, .parse = typed_number, .width = 200});
        },
        kind == Kind::folder);
  });
}

}  // namespace

void background_section(gui::Ui& ui, App& app) {
  // This order matters: the first card may change the source, and the second then reads the new
  // kind in the same frame.
  background_card(ui, app);
  picture_card(ui, app.settings.stage.background);
}

}  // namespace zov::player::ui::settings
