// The update site's manifests: latest.json names the newest release, patch.json the newest patch of
// this version. Each is signed with the maker's release key over its version, digest and size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zov_base/result.h"

namespace zov::update {

inline constexpr std::size_t largest_manifest = 1 << 20;

struct ReleaseManifest {
  std::string version;     // as the site wrote it; a patch tag for a patch
  std::string url;         // https://
  std::string sha256;      // 64 lower-case hex digits
  std::uint64_t size = 0;  // bytes; 0 when the site gave none
  std::string sig;         // 128 hex digits
  std::vector<std::string> notes;
  std::uint32_t patch = 0;  // 0 for a release
  bool operator==(const ReleaseManifest&) const = default;
};

// The `update_url` setting, else the build's site. Empty when there is neither.
std::string manifest_url(std::string_view update_url);

// Failures are texts for the user.
Result<ReleaseManifest> parse_manifest(std::string_view text);

// "ZOVREL1|version|sha256|size"
std::string release_message(const ReleaseManifest& manifest);
// Checked against the build's release key; a build without one takes nothing.
Result<> verify_release(const ReleaseManifest& manifest);
Result<> verify_release(const ReleaseManifest& manifest, std::string_view public_key);

}  // namespace zov::update
