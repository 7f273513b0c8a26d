/*
 * Finds out which update, if any, the user should be offered. A manifest is fetched with a size
 * limit and parsed, and its signature is checked before it is returned to the caller. A newer
 * release wins; the patch manifest is asked for only when the release check succeeded and found
 * nothing.
 */
#include "update/check.h"

#include "app/product.h"
#include "curl/curl.h"
#include "patch/patch_file.h"
#include "update/version.h"
#include "zov_base/utf8.h"

namespace zov::update {
namespace {

Result<ReleaseManifest> fetch_manifest(const std::string& url) {
  const auto reply = curl::get(url, largest_manifest);
  if (!reply) {
    // A reply over the limit cannot be a proper manifest, so it gets the text for an unreadable
    // one. Other errors keep their own.
    if (reply.error().code == std::errc::file_too_large) return fail("ไฟล์รายการอัปเดตอ่านไม่ได้");
    return fail_with(reply.error());
  }
  return parse_manifest(utf8::lossy(*reply));
}

}  // namespace

Found check_version(const std::string& manifest_url, std::string_view release_key) {
  const auto manifest = ZOV_TRY(fetch_manifest(manifest_url));
  ZOV_TRY(verify_release(manifest, release_key));
  // A signed patch of a later version is still a patch, and no installer.
  if (!is_newer(manifest.version) || patch::is_patch_tag(manifest.version)) return std::nullopt;
  return manifest;
}

std::optional<std::string> patch_manifest_url(std::string_view manifest_url) {
  // With no '?' this is npos, and the `substr` below takes the whole address.
  const auto query_at = manifest_url.find('?');
  std::string base(manifest_url.substr(0, query_at));
  const std::pair<std::string_view, std::string_view> names[] = {{"latest-mixer.json", "patch-mixer.json"},
                                                                 {"latest-win7.json", "patch-win7.json"},
                                                                 {"latest.json", "patch.json"}};
  for (const auto& [release, patch] : names) {
    // The query is set aside so that the name can be matched at the end: "latest-win7.json?c=1"
    // becomes "patch-win7.json?c=1".
    if (base.ends_with(release)) {
      base.replace(base.size() - release.size(), release.size(), patch);
      if (query_at != manifest_url.npos) base += manifest_url.substr(query_at);
      return base;
    }
  }
  return std::nullopt;
}

std::optional<ReleaseManifest> check_patch(const std::string& manifest_url, std::string_view program_folder,
                                           std::string_view release_key) {
  const auto url = patch_manifest_url(manifest_url);
  if (!url) return std::nullopt;
  auto manifest = fetch_manifest(*url);
  if (!manifest) return std::nullopt;
  const auto number = patch::split_tag(manifest->version, player::program_version);
  if (!number || !verify_release(*manifest, release_key) || program_folder.empty()) return std::nullopt;
  // With level 12 in place, patch 12 is not offered again and patch 13 is.
  if (patch::read_level(program_folder, player::program_version) >= *number) return std::nullopt;
  // A number other than 0 is what later marks this manifest as a patch, for its file name, its
  // unpacking and its installation.
  manifest->patch = *number;
  return std::move(*manifest);
}

Found check_for_update(const std::string& manifest_url, std::string_view program_folder,
                       std::string_view release_key) {
  // A failed release check returns its error here, and no patch is looked for.
  auto release = ZOV_TRY(check_version(manifest_url, release_key));
  if (release) return release;
  return check_patch(manifest_url, program_folder, release_key);
}

}  // namespace zov::update
