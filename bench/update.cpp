// zov_bench sha256 FILE: the digest that a download is checked with. zov_bench patch PATCH FOLDER [NUMBER]:
// a patch unpacked into a stage folder, entry by entry.
#include "bench.h"
#include "patch/patch_file.h"
#include "update/sha256.h"
#include "zov_base/numeric.h"
#include "zov_base/time.h"
#include "zov_platform/memory.h"

namespace zov::bench {
namespace {

Result<Figures> digest(Arguments arguments) {
  const auto sha256 = ZOV_TRY(update::file_sha256(arguments[0]));
  return Figures{{"sha256", sha256}, {"cpu_s", cpu_seconds()}};
}

Result<Figures> unpack(Arguments arguments) {
  const auto number = arguments.size() > 2 ? parse_number<std::uint32_t>(arguments[2]) : std::optional(1u);
  if (!number) return fail("NUMBER: a patch number");
  const auto before = platform::process_memory();
  const double start = steady_seconds();
  const auto unpacked = ZOV_TRY(patch::apply(arguments[0], arguments[1], *number));
  const double seconds = steady_seconds() - start;
  const auto after = platform::process_memory();
  return Figures{{"files", unpacked.written.size()},
                 {"wall_s", seconds},
                 {"resident_growth_mb", after.resident_mb - before.resident_mb}};
}

const Verb sha256_verb("sha256", "FILE", digest);
const Verb patch_verb("patch", "PATCH FOLDER [NUMBER]", unpack);

}  // namespace
}  // namespace zov::bench
