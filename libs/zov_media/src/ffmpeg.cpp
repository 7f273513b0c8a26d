/*
 * Looks up the FFmpeg functions at run time and keeps them as one table of pointers. The table is
 * given out whole or not at all: one absent function makes `loaded` return null and `api` panic.
 */
#include "ffmpeg.h"

extern "C" {
#include <libavutil/version.h>
}

#include <array>
#include <optional>

#include "zov_base/panic.h"
#include "zov_platform/library.h"

namespace zov::media::ffmpeg {
namespace {

// Those that the headers were written for: a library of another major version has another interface.
std::optional<Api> load() {
  const std::array libraries{
      platform::load_library(platform::versioned_library("avutil", LIBAVUTIL_VERSION_MAJOR)),
      platform::load_library(platform::versioned_library("avcodec", LIBAVCODEC_VERSION_MAJOR)),
      platform::load_library(platform::versioned_library("avformat", LIBAVFORMAT_VERSION_MAJOR))};
  const auto find = [&](const char* name) -> void* {
    for (void* library : libraries) {
      // A library that did not load is null in the array and is passed over.
      if (void* found = library ? platform::library_symbol(library, name) : nullptr) return found;
    }
    return nullptr;
  };
  Api api;
  bool whole = true;
#define ZOV_FFMPEG_FIND(name)                                   \
  api.name = reinterpret_cast<decltype(api.name)>(find(#name)); \
  whole = whole && api.name != nullptr;
  ZOV_FFMPEG_FUNCTIONS(ZOV_FFMPEG_FIND)
#undef ZOV_FFMPEG_FIND
  if (!whole) return std::nullopt;
  // This calls through the table, so it must come after the check that every pointer was found.
  api.av_log_set_level(AV_LOG_QUIET);
  return api;
}

}  // namespace

const Api* loaded() {
  // A static local is initialised once even when threads race here, and a failed load is kept too,
  // not tried again.
  static const std::optional<Api> once = load();
  return once ? &*once : nullptr;
}

const Api& api() {
  const Api* functions = loaded();
  if (!functions) panic(missing);
  return *functions;
}

}  // namespace zov::media::ffmpeg
