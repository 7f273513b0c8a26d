// Asking the update site whether there is a newer release, or else a newer patch of this version.
#pragma once

#include <optional>
#include <string>

#include "app/product.h"
#include "update/manifest.h"
#include "zov_base/result.h"

namespace zov::update {

// A failure is a text for the user; nothing means that this version is the newest.
using Found = Result<std::optional<ReleaseManifest>>;

// Manifests are checked against `release_key`, the build's unless a test gives its own.
Found check_version(const std::string& manifest_url, std::string_view release_key = player::release_key());
// Failures are not told: they find no patch.
std::optional<ReleaseManifest> check_patch(const std::string& manifest_url, std::string_view program_folder,
                                           std::string_view release_key = player::release_key());
// The release check, then the patch check when it found nothing newer.
Found check_for_update(const std::string& manifest_url, std::string_view program_folder,
                       std::string_view release_key = player::release_key());

// latest.json gives patch.json, with the same query; nothing for an address of another name.
std::optional<std::string> patch_manifest_url(std::string_view manifest_url);

}  // namespace zov::update
