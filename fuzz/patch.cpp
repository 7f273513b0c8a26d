// Any bytes are refused as a patch, leaving no stage, or are unpacked inside the stage folder alone.
#include "patch/patch_file.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/panic.h"
#include "zov_base/path.h"
#include "zov_test/temp_folder.h"

// Applies the input as patch number 1 in a folder that lasts for the whole process, then compares
// what is on disk with the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  static const test::TempFolder folder;
  const auto file = folder.write("patch_1.zovpatch", ByteSpan{data, size});
  const auto stage = folder / "update/stage_1";
  const auto unpacked = patch::apply(file, stage, 1);
  if (!unpacked) {
    ensure(!exists(stage), "a refused patch left its stage");
    return 0;
  }
  for (const auto& name : unpacked->written) {
    ensure(patch::is_safe_name(name) && is_file(path::join(stage, name)), "a file outside the stage");
  }
  const auto outside = list_folder(folder.path()).value();
  // The two are the patch file itself and "update", which holds the stage.
  ensure(outside.size() == 2, "something was written beside the stage");
  // The next run uses the same path, where a leftover stage would fail the check on a refused
  // patch.
  remove_folder(stage);
  return 0;
}
