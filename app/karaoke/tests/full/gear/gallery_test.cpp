// Every gear face on a few pages, in each language, palette and scale: no text may lie over another, and
// with ZOV_GEAR_GALLERY set to a folder the pages are saved there to be looked at.
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/codes.h"
#include "full/gear/amp_section.h"
#include "full/gear/drum_tune.h"
#include "full/gear/instrument_tile.h"
#include "full/gear/pedalboard.h"
#include "i18n/language.h"
#include "support/text_overlaps.h"
#include "ui/skin/palette.h"
#include "ui/style/style.h"
#include "zov_gui/harness.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::gear {
namespace {

using player::gear::AMP_MODELS;
using player::gear::BASS_AMP_MODELS;
using player::gear::rig_from_model;
using synth::InsertKind;
using synth::InsertParams;

// One picture of the gallery. The name goes into the saved file's name and also decides whether
// the page is drawn at double scale; draw is run again for every frame and so must not build its
// state anew each time.
struct Page {
  std::string name;
  gui::Vec2 size;
  std::function<void(gui::Ui&)> draw;
};

// Builds the list of pages. What the pages edit is static inside their draw functions: the widgets
// take it by reference and need it to last from frame to frame. It also lasts from one call of
// pages() to the next, so a change made on a page would show up in all later languages, palettes
// and scales.
std::vector<Page> pages() {
  std::vector<Page> list;
  list.push_back({"pedals", {1240, 760}, [](gui::Ui& ui) {
                    static std::vector<InsertParams> slots = [] {
                      std::vector<InsertParams> all;
                      for (std::size_t k = 0; k < synth::insert_kind_count; ++k) {
                        const auto kind = static_cast<InsertKind>(k);
                        // Only kinds that a guitar shows as a pedal are taken, so a new kind of
                        // that sort joins the page by itself.
                        if (presentation_of(kind, InsertFamily::guitar) == Presentation::pedal) {
                          all.push_back(InsertParams::of(kind));
                        }
                      }
                      // One pedal is shown switched off. This needs at least two kinds in the
                      // list.
                      all[1].bypass = true;
                      return all;
                    }();
                    ui.wrapping_row([&](gui::Ui& row) {
                      for (std::size_t i = 0; i < slots.size(); ++i) {
                        row.column({.width = 170}, [&](gui::Ui& cell) {
                          // The index goes into the id, as all the pedals come from the same line
                          // and would otherwise share one.
                          pedalboard(cell, gui::Id("pedal").with(i), slots[i], gui::Color::rgb(232, 163, 43),
                                     InsertFamily::guitar);
                        });
                      }
                    });
                  }});
  list.push_back({"panels", {1000, 760}, [](gui::Ui& ui) {
                    // Each effect is paired with the family it is drawn for, since the family
                    // takes part in choosing the face.
                    static std::vector<std::pair<InsertParams, InsertFamily>> slots = {
                        {InsertParams::of(InsertKind::amp_clean), InsertFamily::guitar},
                        {InsertParams::of(InsertKind::amp_lead), InsertFamily::guitar},
                        {InsertParams::of(InsertKind::cabinet), InsertFamily::guitar},
                        {InsertParams::of(InsertKind::amp_bass), InsertFamily::bass},
                        {InsertParams::of(InsertKind::compressor), InsertFamily::drums},
                        {InsertParams::of(InsertKind::punch), InsertFamily::drums},
                        {InsertParams::of(InsertKind::gate), InsertFamily::none},
                        {InsertParams::of(InsertKind::de_esser), InsertFamily::none},
                    };
                    // Repeated in every frame, which does no harm as it sets the same value: the
                    // punch panel is shown bypassed.
                    slots[5].first.bypass = true;
                    ui.columns(2, [&](gui::Ui& column, int index) {
                      // Starting at the column's index and going in twos deals the panels out in
                      // turn: 0, 2, 4, 6 to the left and 1, 3, 5, 7 to the right.
                      for (std::size_t i = std::size_t(index); i < slots.size(); i += 2) {
                        pedalboard(column, gui::Id("panel").with(i), slots[i].first, palette().accent,
                                   slots[i].second);
                      }
                    });
                  }});
  list.push_back(
      {"amps", {1500, 1500}, [](gui::Ui& ui) {
         // Four states side by side: no amp at all, a full guitar rig with a delay in its loop,
         // one whose first part is bypassed, and a bass.
         static Rig empty{};
         static Rig guitar = [] {
           Rig rig = rig_from_model(AMP_MODELS[5], false);
           rig[player::gear::rig_slot::loop] = InsertParams::of(InsertKind::delay);
           return rig;
         }();
         static Rig off = [] {
           Rig rig = rig_from_model(AMP_MODELS[0], true);
           rig[0]->bypass = true;
           return rig;
         }();
         static Rig bass = rig_from_model(BASS_AMP_MODELS[1], true);
         ui.row([&](gui::Ui& row) {
           row.column({.width = 360}, [&](gui::Ui& c) { amp_section(c, "a", empty, InsertFamily::guitar); });
           row.column({.width = 360}, [&](gui::Ui& c) { amp_section(c, "b", guitar, InsertFamily::guitar); });
           row.column({.width = 360}, [&](gui::Ui& c) { amp_section(c, "c", off, InsertFamily::guitar); });
           row.column({.width = 360}, [&](gui::Ui& c) { amp_section(c, "d", bass, InsertFamily::bass); });
         });
       }});
  list.push_back({"models", {1560, 1900}, [](gui::Ui& ui) {
                    static std::vector<Rig> rigs = [] {
                      std::vector<Rig> all;
                      for (const auto& model : AMP_MODELS) all.push_back(rig_from_model(model, false));
                      for (const auto& model : BASS_AMP_MODELS) all.push_back(rig_from_model(model, true));
                      return all;
                    }();
                    ui.wrapping_row([&](gui::Ui& row) {
                      for (std::size_t i = 0; i < rigs.size(); ++i) {
                        row.column({.width = 240}, [&](gui::Ui& c) {
                          // Caps the height of each section, so that the models fit on the page in
                          // rows.
                          c.set_max_height(330);
                          // The guitar models were added first, so the index alone tells the
                          // family. The 7 has to be the number of entries in AMP_MODELS: with an
                          // eighth model there, that one would be drawn as a bass.
                          amp_section(c, gui::Id("m").with(i), rigs[i],
                                      i < 7 ? InsertFamily::guitar : InsertFamily::bass);
                        });
                      }
                    });
                  }});
  list.push_back({"plates", {900, 400}, [](gui::Ui& ui) {
                    // Static for the same reason as the rigs: the knobs change these three through
                    // references.
                    static float tune = -250, decay = 1500, punch = 4.5f;
                    stripdetail::drum_tune_knob(ui, "drum", 330, tune, decay, punch);
                    ui.space(12);
                    // Translated while drawing and not kept in a static, which would hold on to
                    // the language of the first run.
                    style::icon_button(ui, "d_snare", tr("ช่อง 10"), "Snare");
                    style::icon_button(ui, "guitar", "Overdriven Guitar", "");
                  }});
  return list;
}

// Five pages at normal scale and two at double scale, in three languages and two palettes, make 42
// screens. The language is set before a page is drawn, and the palette and the scale before the
// first settle, so that no frame is laid out with the settings of the screen before.
TEST(GearGallery, NoTextLiesOverAnotherInAnyLanguagePaletteOrScale) {
  const char* folder = std::getenv("ZOV_GEAR_GALLERY");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    use_language(language);
    for (const bool light : {false, true}) {
      for (const float scale : {1.0f, 2.0f}) {
        for (const Page& page : pages()) {
          if (scale > 1 && page.name != "pedals" && page.name != "plates") continue;  // the rest only grows
          gui::Harness screen([&](gui::Ui& ui) { page.draw(ui); }, page.size);
          // Set for each screen, because every harness brings a context of its own.
          set_palette(screen.ctx(), skin_palette(light ? config::Skin::light : config::Skin::classic));
          screen.next_input().window.pixels_per_point = scale;
          screen.settle();
          EXPECT_EQ(overlapping_texts(screen), std::vector<std::string>{})
              << page.name << " " << int(language) << " " << light << " " << scale;
          // Saved even if the check above has failed, so the overlap can be seen in the picture.
          if (folder) {
            screen.save_png(fmt::format("{}/{}-{}-{}-{}.png", folder, page.name, int(language),
                                        light ? "light" : "dark", int(scale)));
          }
        }
      }
    }
  }
  // Language and palette outlive this test, so both go back to what the other tests expect.
  use_language(config::Lang::thai);
  // set_palette needs a context, and the screens of the loop are gone by now; this empty one only
  // serves for the call.
  gui::Harness reset([](gui::Ui&) {});
  set_palette(reset.ctx(), skin_palette(config::Skin::classic));
}

}  // namespace
}  // namespace zov::player::ui::gear
