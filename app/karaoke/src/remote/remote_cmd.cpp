/*
 * Turns a phone's JSON text into one typed RemoteCmd, or none. parse_cmd accepts an object with a
 * text `cmd`, and command_of then picks the fields that this name needs and checks their types.
 * Ranges are mostly left to whoever applies the command: a volume of 3 passes here and is clamped
 * to 1 there.
 */
#include "remote/remote_cmd.h"

#include <cmath>
#include <limits>

#include "zov_base/utf8.h"
#include "zov_json/value.h"

namespace zov::player::remote {
namespace {

constexpr std::size_t longest_query = 80;

// A number written without fraction or exponent, and not negative.
std::optional<std::uint64_t> whole(const json::Value& value) {
  const auto* number = value.get<json::Number>();
  if (!number) return std::nullopt;
  if (const auto* whole = std::get_if<std::uint64_t>(number)) return *whole;
  return std::nullopt;
}

std::optional<double> number(const json::Value& value) {
  if (!value.get<json::Number>()) return std::nullopt;
  return value.number();
}

// Saturates, since casting a double beyond the 32-bit range is undefined: 2.5 gives 3, -2.5 gives
// -3 and 1e12 gives 2147483647. The first test is negated so that NaN, which fails every
// comparison, also ends at the minimum.
std::int32_t semitones(double value) {
  const double rounded = std::round(value);  // half away from zero
  if (!(rounded > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

std::optional<RemoteCmd> command_of(const std::string& name, const json::Value& body) {
  const auto& i = body["i"];
  const auto& v = body["v"];
  if (name == "search") {
    const auto* query = body["q"].get<std::string>();
    if (!query) return std::nullopt;
    return cmd::Search{std::string(utf8::prefix(*query, longest_query))};
  }
  if (name == "play" || name == "enqueue") {
    const auto position = whole(i);
    if (!position) return std::nullopt;
    return cmd::Play{*position, name == "enqueue"};
  }
  if (name == "genre" || name == "genrefont") {
    const auto genre = whole(i);
    if (!genre) return std::nullopt;
    if (name == "genre") return cmd::Genre{*genre};
    // A bad `v` does not refuse the command but means the default sound. That covers -1, which the
    // state text writes for a style without a font of its own.
    auto entry = whole(v);
    if (entry && *entry > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) entry.reset();
    return cmd::GenreFont{*genre, entry};
  }
  if (name == "qplay" || name == "qremove") {
    const auto position = whole(i);
    if (!position) return std::nullopt;
    if (name == "qplay") return cmd::QPlay{*position};
    return cmd::QRemove{*position};
  }
  if (name == "toggle") return cmd::Toggle{};
  if (name == "stop") return cmd::Stop{};
  if (name == "next") return cmd::Next{};
  // A missing or mistyped `s` is a valid request here: it clears the strip whose curve is sent.
  if (name == "detail") return cmd::Detail{whole(body["s"])};
  if (name == "strip") {
    const auto strip = whole(body["s"]);
    const auto* field = body["f"].get<std::string>();
    const auto value = number(v);
    if (!strip || !field || !value) return std::nullopt;
    return cmd::Strip{*field, *strip, *value};
  }
  // The names tested from here on need a number in `v`, so the check stands once before them; an
  // unknown name ends as none with or without it.
  const auto value = number(v);
  if (!value) return std::nullopt;
  if (name == "key") return cmd::Key{semitones(*value)};
  if (name == "speed") return cmd::Speed{*value};
  if (name == "seek") return cmd::Seek{*value};
  if (name == "volume") return cmd::Volume{static_cast<float>(*value)};
  if (name == "view") return cmd::View{*value > 0.5};
  return std::nullopt;
}

}  // namespace

std::optional<RemoteCmd> parse_cmd(std::string_view body) {
  const auto parsed = json::read<json::Value>(body);
  // Arrays and bare values are turned away before any key is looked up.
  if (!parsed || !parsed->get<json::Value::Object>()) return std::nullopt;
  const auto* name = (*parsed)["cmd"].get<std::string>();
  if (!name) return std::nullopt;
  return command_of(*name, *parsed);
}

}  // namespace zov::player::remote
