/*
 * Draws the waiting songs and reports clicks without changing the queue, which comes in as const.
 * The caller acts on the returned places once the loop over the songs has ended, so no row is
 * removed while the list is being drawn.
 */
#include "lite/queue_page.h"

#include "lite/song_rows.h"
#include "lite/widgets.h"
#include "zov_gui/containers.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {

QueueClicks lite_queue_page(gui::Ui& ui, const PlayQueue& queue) {
  QueueClicks clicks;
  ui.set_min_width(ui.available_width());
  lite_heading(ui, "คิวเพลง");
  if (queue.songs.empty()) {
    gui::label(ui, tr("ยังไม่มีเพลงรอร้อง กดปุ่ม ค้นหาเพลง เพื่อเลือกเพลง"),
               {.font = gui::Font(20), .color = look::dim(), .overflow = gui::Overflow::wrap});
  }
  gui::scroll_area(ui, "lite-queue-list", {.fill_height = true}, [&](gui::Ui& list) {
    list.set_min_width(list.available_width());
    for (std::size_t place = 0; place < queue.songs.size(); ++place) {
      // Scoped by place, not by song, so a song queued twice still has its own scope for each row.
      list.scope(place, [&](gui::Ui& scoped) {
        switch (queue_row(scoped, queue.songs[place], place)) {
          case QueueRowClick::sing_now: clicks.sing_now = place; break;
          case QueueRowClick::remove: clicks.remove = place; break;
          case QueueRowClick::none: break;
        }
      });
      list.space(4);
    }
  });
  return clicks;
}

}  // namespace zov::player::lite
