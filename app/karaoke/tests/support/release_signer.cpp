/*
 * Runs the openssl program to make an Ed25519 key and to sign with it, and hands out keys and
 * signatures as lower-case hex. The constructor writes the key file that sign later reads. A
 * missing or failing openssl ends in a panic. manifest_json writes whatever signature the manifest
 * holds, so sign it first.
 */
#include "support/release_signer.h"

#include "zov_base/file.h"
#include "zov_base/panic.h"
#include "zov_json/writer.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"

namespace zov::test {
namespace {

std::string openssl(std::vector<std::string> arguments) {
  const auto program = platform::find_on_path("openssl");
  if (!program) panic("openssl is needed to sign test releases");
  const auto done = platform::run_to_end({*program, std::move(arguments)});
  if (!done || done->exit_code != 0) panic("openssl failed");
  return done->output;
}

std::string hex(std::string_view bytes) {
  std::string text;
  // Unsigned, so that a byte such as 0xff gives ff and not a negative number.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace

ReleaseSigner::ReleaseSigner() : key_file_(folder_ / "release.pem") {
  openssl({"genpkey", "-algorithm", "ed25519", "-out", key_file_});
  const auto der = openssl({"pkey", "-in", key_file_, "-pubout", "-outform", "DER"});
  // In DER an Ed25519 public key is a fixed header and then the 32 raw bytes.
  public_key_ = hex(std::string_view(der).substr(der.size() - 32));
}

std::string ReleaseSigner::sign(std::string_view message) const {
  const auto file = folder_.write("message", message);
  return hex(openssl({"pkeyutl", "-sign", "-rawin", "-inkey", key_file_, "-in", file}));
}

void ReleaseSigner::sign(update::ReleaseManifest& manifest) const {
  // Covers the manifest as it stands, so fields that enter the message must be set before this.
  manifest.sig = sign(update::release_message(manifest));
}

std::string ReleaseSigner::manifest_json(const update::ReleaseManifest& manifest) {
  json::Writer out;
  out.begin_object();
  out.key("version");
  out.string(manifest.version);
  out.key("url");
  out.string(manifest.url);
  out.key("sha256");
  out.string(manifest.sha256);
  out.key("size");
  out.unsigned_integer(manifest.size);
  out.key("sig");
  out.string(manifest.sig);
  out.key("notes");
  out.begin_array();
  for (const auto& note : manifest.notes) out.string(note);
  out.end_array();
  out.end_object();
  return out.take();
}

}  // namespace zov::test
