// A value that painters keep between frames, or hand to one another, in the GUI's memory, under an id that
// carries its type: `kept::kick_flash.set(ctx, 1)`, `kept::wipe_glide.with(line).get(ctx)`. Each family of
// windows declares its own ids, in namespace `kept`, in the `*_ids.h` of its folder.
#pragma once

#include "zov_gui/context.h"

namespace zov::player::ui {

// The type may be incomplete until the id is used.
template <class T>
struct MemoryId {
  gui::Id id;

  // One value for each key: an index, an enumerator or a name.
  constexpr MemoryId with(const auto& key) const { return {id.with(key)}; }

  T* find(gui::Context& ctx) const { return ctx.memory().find<T>(id); }
  // A copy, or the type's default while there is none.
  T get(gui::Context& ctx) const { return ctx.memory().get<T>(id); }
  // The value itself, default-made at the first call.
  T& at(gui::Context& ctx) const { return ctx.memory().at<T>(id); }
  T& set(gui::Context& ctx, T value) const { return ctx.memory().set(id, std::move(value)); }
  void remove(gui::Context& ctx) const { ctx.memory().remove<T>(id); }
};

}  // namespace zov::player::ui
