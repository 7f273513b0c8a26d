#include "app/args.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/product.h"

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
    if (option == std::end(value_options)) return fail("unknown option {}\n\n{}", *word, usage(program));
    if (++word == words.end()) return fail("{} needs a value", option->long_name);
    option->store(args, *word);
  }
  return args;
}

std::string usage(std::string_view program) {
  constexpr std::string_view text = R"({0} {1} - karaoke player for NCN and .zov songs

USAGE:
    {0} [OPTIONS] [SONG]

    SONG is a song code from the catalogue (e.g. Z2608001), started once
    the library is scanned, or a .zov file to play directly.

OPTIONS:
    -c, --config <FILE>     settings file (default: config.json in the
                            app's data folder)
    -L, --library <DIR>     add a song folder: an NCN library (Song, Lyrics,
                            Cursor) or a folder of .zov files
    -s, --soundfont <FILE>  SoundFont (.sf2) or SFZ for the backing tracks;
                            repeat for a rack (the first plays every channel
                            until routed otherwise)
    -d, --device <NAME>     audio output device (substring match)
    -l, --list              list audio output devices, then exit
    -h, --help              show this help

The settings (config.json) and the song catalogue (songs.dat, SQLite)
are kept in the app's data folder and persist between runs. On
first run `shared/NCN` and the first .sf2 in `shared/` are picked up.
)";
  return fmt::format(fmt::runtime(text), program, program_version);
}

}  // namespace zov::player
