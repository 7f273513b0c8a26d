// `djfx FILE`: the seven built-in sounds of the DJ pads made at 48 kHz, all of them, and FILE made into a
// pad's sound, its first minute alone, as a pad's first press makes them on the UI thread.
#include <chrono>

#include "bench.h"
#include "djfx/djfx.h"

namespace zov::bench {
namespace {

using namespace player;

double elapsed_ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Result<Figures> measure_djfx(Arguments arguments) {
  const double builtin = median_ms(5, [] {
    for (std::size_t slot = 0; slot < djfx::slot_count; ++slot) (void)djfx::render_builtin(slot, 48000);
  });
  std::size_t samples = 0;
  std::optional<std::string> failure;
  const double user = elapsed_ms([&] {
    auto sound = djfx::decode_user_sound(arguments[0], 48000);
    if (!sound) failure = sound.error().message;
    samples = sound ? sound->size() : 0;
  });
  if (failure) return fail("{} cannot be a pad's sound: {}", arguments[0], *failure);
  return Figures{{"builtin_ms", builtin}, {"user_ms", user}, {"user_samples", samples}};
}

const Verb verb("djfx", "FILE", measure_djfx);

}  // namespace
}  // namespace zov::bench
