/*
 * Paints the song's title, then one of three things below it: the end card, the intro card or the
 * lyric lines. The title comes first because the rectangle it returns is among those that the
 * cards and lines must keep clear of. Before anything is painted, the host's chosen parts are
 * written into the current song's lines. Whichever branch runs, the caller gets the rectangles of
 * the texts with the title's last.
 */
#include "ui/stage/song_stage.h"

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "synth/transport.h"
#include "ui/stage/lyrics/lyric_clock.h"
#include "ui/stage/lyrics/lyrics.h"
#include "ui/stage/song_cards.h"
#include "ui/stage/stage_ids.h"

namespace zov::player::ui {
namespace {

// The kept clock is read on each call, even when a seek preview then replaces its result. The
// offset is in milliseconds and is subtracted: at 10.0 s an offset of 200 gives 9.8, so a positive
// offset brings the lines later.
double lyric_time(gui::Context& ctx, const App& app) {
  const auto& synth = app.synth;
  const double played = kept::lyric_clock.at(ctx).read(app.now, song_position(synth), synth.transport.speed,
                                                       synth.transport.play_state == PlayState::playing);
  return app.shell.seek_preview.value_or(played) - app.settings.lyrics.offset_ms / 1000.0;
}

float lyric_size(gui::Rect stage, const config::Settings& settings) {
  // The bounds apply before the user's scale, so the result can pass them: a stage 800 high gives
  // 68, one 200 high gives 26 instead of 17, and a scale of 2 makes that 52.
  return bounded(0.085f * stage.height(), 26, 110) * settings.lyrics.scale;
}

// The host's choice for a line is stored as its part plus one; 0 leaves it to the song.
song::SingerPart part_of(const song::StageLine& line, std::uint8_t chosen) {
  if (chosen == 0) return line.tag_part;
  // A stored 1 is part 0. A byte past the last part falls back to singer1, not to the song's own
  // tag.
  const auto part = static_cast<song::SingerPart>(chosen - 1);
  return part <= song::SingerPart::together ? part : song::SingerPart::singer1;
}

// Works each line's part out afresh from its tag, which stays untouched, so removing a stored
// choice brings the song's part back. A stored list shorter than the song leaves the remaining
// lines to their tags.
void follow_chosen_parts(CurrentSong& current, const config::Settings& settings) {
  const auto stored = settings.lyrics.parts.find(current.song.uid);
  const auto chosen = stored == settings.lyrics.parts.end() ? ByteSpan{} : stored->second;
  auto& lines = current.timeline.lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i].part = part_of(lines[i], i < chosen.size() ? chosen[i] : 0);
}

std::optional<SongChords> chords_over_lyrics(const App& app) {
  // Hidden chords stay hidden here too, whatever the over-lyrics setting says.
  if (!app.settings.chords.over_lyrics || app.settings.chords.hidden) return std::nullopt;
  return SongChords{app.playing.current->chords, app.synth.transport.key};
}

}  // namespace

std::vector<gui::Rect> song_stage(gui::Ui& ui, gui::Rect titled, App& app, const LyricPalette& colors,
                                  const StageRoom& room) {
  const auto& painter = ui.painter();
  const float size = lyric_size(titled, app.settings);
  // Has to come before the lines are handed to the painter below, or a changed choice would not
  // show in this frame.
  follow_chosen_parts(*app.playing.current, app.settings);
  const gui::Rect title = title_line(painter, titled, app, room.over_title);
  // Only the position changes. The text size was taken from the undropped stage, and the title has
  // already been placed there.
  const gui::Rect stage = titled.translate({0, room.drop});
  // The cards keep clear of what the lyric lines keep clear of, and show whole above a docked mixer.
  const gui::Rect banner = room.over_title.value_or(gui::Rect::nothing());
  const gui::Rect standing[] = {title, banner, room.live_box.value_or(gui::Rect::nothing()),
                                room.keep_clear.value_or(gui::Rect::nothing())};
  // The bounds are the undropped stage, since the dropped one reaches past its bottom edge by
  // `room.drop`. The card room only views `standing`, which must therefore outlive it.
  const CardRoom card_room{titled, standing};
  const auto shown_card = [&](std::vector<gui::Rect> texts) {
    for (const gui::Rect& text : texts) ui.mark("card-text", text);
    texts.push_back(title);
    return texts;
  };
  // A finished song alone is not enough: while the transport still plays, the lyrics or the intro
  // card stay.
  if (app.playing.song_done && app.synth.transport.play_state != PlayState::playing)
    return shown_card(end_card(painter, stage, size, app, colors, card_room));

  const Lines lines = app.playing.current->timeline.lines;
  const double time = lyric_time(ui.ctx(), app);
  const auto cue = cue_at(lines, time);
  // Without a cue there is no line to show yet, so the intro card takes the stage.
  if (!cue) return shown_card(intro_card(painter, stage, size, app, colors, card_room));
  // The chord chart is left out here because the lyrics receive it separately, as
  // `room.keep_clear`.
  const gui::Rect overhead[] = {title, banner, room.live_box.value_or(gui::Rect::nothing())};
  const auto lines_shown = paint_lyrics(ui.ctx(), painter, {stage, size, room.keep_clear, overhead},
                                        {.lines = lines,
                                         .song = app.playing.loads,
                                         .time = time,
                                         .cue = *cue,
                                         .mode = app.settings.lyrics.mode,
                                         .colors = colors,
                                         .chords = chords_over_lyrics(app),
                                         .kick = kept::kick_flash.get(ui.ctx())});
  std::vector<gui::Rect> shown;
  for (const auto& [line, reach] : lines_shown) {
    ui.mark("lyric-line", reach);
    // so that a check can follow one line through the song
    ui.mark(fmt::format("lyric-line {}", line), reach);
    shown.push_back(reach);
  }
  shown.push_back(title);
  return shown;
}

}  // namespace zov::player::ui
