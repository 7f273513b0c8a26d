#include "app/args.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/product.h"
#include "usage_text.h"

namespace zov::player {
namespace {

struct ValueOption {
  std::string_view short_name;
  std::string_view long_name;
  void (*store)(Args&, const std::string&);
};

constexpr ValueOption value_options[] = {
    {"-c", "--config", [](Args& args, const std::string& file) { args.config = file; }},
    {"-L", "--library", [](Args& args, const std::string& folder) { args.library = folder; }},
    {"-s", "--soundfont", [](Args& args, const std::string& file) { args.soundfonts.push_back(file); }},
    {"-d", "--device", [](Args& args, const std::string& name) { args.device = name; }},
};

}  // namespace

Result<Args> parse_args(std::span<const std::string> words, std::string_view program) {
  Args args;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "-h" || *word == "--help") return Args{.request = Args::Request::help};
    if (*word == "-l" || *word == "--list") return Args{.request = Args::Request::list_devices};
    if (!word->starts_with('-')) {
      args.song = *word;
      continue;
    }
    const auto option = std::ranges::find_if(value_options, [&](const ValueOption& known) {
      return *word == known.short_name || *word == known.long_name;
    });
    // Both are printed where the program was started, in English, as its usage is: not told to the host.
    if (option == std::end(value_options)) return fail("unknown option {}\n\n{}", *word, usage(program));
    if (++word == words.end()) return fail("{} needs a value", option->long_name);
    option->store(args, *word);
  }
  return args;
}

std::string usage(std::string_view program) {
  // {0} is the program's name and {1} its version; scripts/run fills the same text in while nothing is built.
  return fmt::format(fmt::runtime(text_of(embedded::usage())), program, program_version);
}

}  // namespace zov::player
