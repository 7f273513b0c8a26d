/*
 * Runs a local HTTPS site for update tests: openssl makes a certificate, a Python script serves
 * the root folder with it, and a curl settings file leads the site's name to that server. The
 * constructor needs this order, as the server takes the certificate and the settings need its
 * port. Tests then publish signed releases into the root folder and read back what was posted.
 */
#include "support/local_site.h"

#include "support/release_signer.h"

#include <cstdlib>

#include "update/sha256.h"
#include "zov_base/bytes.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/panic.h"
#include "zov_platform/folders.h"
#include "zov_test/environment.h"

namespace zov::test {
namespace {

std::string program(std::string_view name) {
  auto found = platform::find_on_path(name);
  if (!found) panic(fmt::format("{} is needed for the site's tests", name));
  return *found;
}

}  // namespace

LocalSite::LocalSite() {
  const auto certificate = client_ / "site.pem";
  const auto key = client_ / "site.key";
  // The certificate signs itself and names site.zov.test as its host; -nodes leaves the key
  // without a passphrase, so the server can load it unattended.
  const auto made =
      platform::run_to_end({program("openssl"),
                            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                             "-nodes", "-days", "2", "-subj", "/CN=site.zov.test", "-addext",
                             "subjectAltName=DNS:site.zov.test", "-keyout", key, "-out", certificate}});
  if (!made || made->exit_code != 0) panic("openssl made no certificate");

  server_ = std::move(
      platform::Child::start({program("python3"), {ZOV_SITE_SCRIPT, root_.path(), certificate, key}})
          .value());
  // The script prints its port and a newline. Reading byte by byte waits for that line and takes
  // nothing beyond it; output that ends at once leaves the port empty.
  std::string port;
  for (std::uint8_t byte = 0;
       server_->read_exactly(platform::Child::Stream::output, {&byte, 1}) && byte != '\n';)
    port += static_cast<char>(byte);
  if (port.empty()) panic("the site did not start");

  // curl accepts this certificate and connects to the local port, while the URL keeps the site's
  // name, which the certificate must match.
  client_.write(".curlrc", fmt::format("cacert = \"{}\"\nconnect-to = \"site.zov.test:443:127.0.0.1:{}\"\n",
                                       certificate, port));
  // curl looks for .curlrc in CURL_HOME, so each curl started with this environment follows these
  // settings until the destructor clears it.
  test::set_environment("CURL_HOME", client_.path());
}

LocalSite::~LocalSite() {
  test::clear_environment("CURL_HOME");
}

std::vector<std::string> LocalSite::posted() const {
  std::vector<std::string> bodies;
  // Files count from 1 and reading stops at the first gap, so the bodies come in number order.
  for (int number = 1; exists(root_ / fmt::format("_posted/{}.json", number)); ++number)
    bodies.push_back(root_.read(fmt::format("_posted/{}.json", number)));
  return bodies;
}

std::string LocalSite::manifest_json(const update::ReleaseManifest& manifest) {
  return ReleaseSigner::manifest_json(manifest);
}

update::ReleaseManifest LocalSite::publish(const ReleaseSigner& signer, std::string_view version) const {
  const std::string installer = fmt::format("installer of {}", version);
  root_.write("Setup.exe", installer);
  // Hash and size come from the very text written as Setup.exe, and are filled in before the
  // manifest is signed.
  update::ReleaseManifest manifest{.version = std::string(version),
                                   .url = fmt::format("{}/Setup.exe", address),
                                   .sha256 = update::sha256_of(bytes_of(installer)),
                                   .size = installer.size()};
  signer.sign(manifest);
  root_.write("api/update/latest.json", manifest_json(manifest));
  return manifest;
}

}  // namespace zov::test
