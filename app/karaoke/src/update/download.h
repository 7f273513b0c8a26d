// Fetching the file that a checked manifest names, into this user's own update folder, and taking it
// only when its SHA-256 is the signed one. A patch is unpacked at once into a stage beside it.
#pragma once

#include <optional>
#include <string>

#include "update/manifest.h"
#include "zov_base/result.h"

namespace zov::update {

// ZOV_KARAOKE_update in the user's temporary folder; nothing when there is none.
std::optional<std::string> update_folder();

// "patch_12.zovpatch" for patch 12; for a release the last part of the url, cleaned, ending in ".exe".
std::string download_name(const ReleaseManifest& manifest);
std::string installer_path(const ReleaseManifest& manifest, std::string_view folder);
// The stage of a patch that was downloaded to `path`: "stage_12" beside it.
std::string stage_path(const ReleaseManifest& manifest, std::string_view path);

// The installer, or the stage folder of an unpacked patch; failures are texts for the user.
Result<std::string> download(const ReleaseManifest& manifest, std::string_view folder);

// The file is still the one whose digest was signed.
Result<> check_digest(std::string_view path, std::string_view sha256);

}  // namespace zov::update
