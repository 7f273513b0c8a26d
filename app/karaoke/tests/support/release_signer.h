// A release key of the test's own, made by openssl, and manifests signed with it.
#pragma once

#include <string>

#include "update/manifest.h"
#include "zov_test/temp_folder.h"

namespace zov::test {

class ReleaseSigner {
 public:
  ReleaseSigner();

  const std::string& public_key() const { return public_key_; }
  // 128 hex digits.
  std::string sign(std::string_view message) const;
  void sign(update::ReleaseManifest& manifest) const;
  // The manifest as the site would serve it.
  static std::string manifest_json(const update::ReleaseManifest& manifest);

 private:
  TempFolder folder_;
  std::string key_file_;
  std::string public_key_;
};

}  // namespace zov::test
