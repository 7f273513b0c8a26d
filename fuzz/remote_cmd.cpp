// Any body of a phone's command is dropped or read as one command whose texts are whole UTF-8.
#include "remote/remote_cmd.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"
#include "zov_base/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player::remote;
  const auto command = parse_cmd(zov::text_of({data, size}));
  if (!command) return 0;
  if (const auto* search = std::get_if<cmd::Search>(&*command)) {
    zov::ensure(zov::utf8::is_valid(search->query) && zov::utf8::count(search->query) <= 80,
                "a search too long");
  }
  if (const auto* strip = std::get_if<cmd::Strip>(&*command)) {
    zov::ensure(zov::utf8::is_valid(strip->field), "a field that is not text");
  }
  return 0;
}
