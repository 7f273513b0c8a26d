// The maker's site, played by a small HTTPS server on this computer, and the client's settings that send
// every request for https://site.zov.test there. Needs python3, openssl and curl.
#pragma once

#include <memory>
#include <string>

#include "update/manifest.h"
#include "zov_platform/process.h"
#include "zov_test/temp_folder.h"

namespace zov::test {

class ReleaseSigner;

class LocalSite {
 public:
  static constexpr std::string_view address = "https://site.zov.test";

  LocalSite();
  ~LocalSite();

  // The served files, and the files that steer the server (see site.py).
  const TempFolder& root() const { return root_; }
  // The bodies that were posted, in order.
  std::vector<std::string> posted() const;
  std::string requests() const { return root_.read("_requests"); }
  static std::string manifest_json(const update::ReleaseManifest& manifest);
  // Serves an installer of the version, "installer of 7.1.0", and its manifest signed by `signer` as the
  // latest release.
  update::ReleaseManifest publish(const ReleaseSigner& signer, std::string_view version) const;

 private:
  TempFolder root_;
  TempFolder client_;
  std::unique_ptr<platform::Child> server_;
};

}  // namespace zov::test
