/*
 * Downloads the file of a manifest through the curl program and hands it on only if its SHA-256
 * matches. The child's output is read in pieces and written here, which lets the size be watched
 * as it grows. An installer is returned as a file; a patch is unpacked into a stage folder, and
 * that folder is returned. The manifest must have been verified beforehand, since its size and
 * digest are the measure for everything here.
 */
#include "update/download.h"

#include <vector>

#include "curl/curl.h"
#include "patch/patch_file.h"
#include "update/sha256.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_i18n/tr.h"
#include "zov_platform/folders.h"

namespace zov::update {
namespace {

constexpr std::size_t longest_url_name = 99;
constexpr std::string_view mismatch_text = "ไฟล์ที่ดาวน์โหลดไม่ตรงกับรหัสตรวจไฟล์ จึงไม่ใช้ (อาจโหลดไม่ครบหรือถูกแก้ไข)";
constexpr std::size_t read_size = 65536;

// The default value says that curl was not found or did not start. Once started, both the exit
// code and `failed` must be looked at, since writing here can fail while curl itself ends well.
struct Transfer {
  bool started = false;
  int exit_code = 0;
  bool failed = false;  // too large, or the file could not be written
};

// The client writes the body to us, not to the file, so that a reply that grows past the signed size is
// cut at its first byte past it; the client itself already refuses one that announces more.
Transfer fetch(const ReleaseManifest& manifest, const std::string& target) {
  auto command = curl::find();
  if (!command) return {};
  // `--fail` turns an HTTP error into an exit code, so that an error page is not taken for the
  // file. The whole transfer may last an hour.
  command->arguments = {"-sSL", "--fail", "--max-time", "3600"};
  // A size of 0 means that the manifest gives none, and then no limit applies, here or in the loop
  // below.
  if (manifest.size != 0) {
    command->arguments.insert(command->arguments.end(), {"--max-filesize", std::to_string(manifest.size)});
  }
  curl::add_address(*command, manifest.url);
  auto child = platform::Child::start(*command);
  if (!child) return {};
  auto file = File::open(target, File::Mode::create);
  if (!file) return {.started = true, .failed = true};  // dropping the child ends it

  Transfer transfer{.started = true};
  std::vector<std::uint8_t> buffer(read_size);
  std::uint64_t received = 0;
  while (const std::size_t got = (*child)->read(platform::Child::Stream::output, buffer)) {
    // Counted before it is written. With a size of 1000, pieces of 600 and 500 stop at 1100, and
    // the second piece does not reach the file.
    received += got;
    const bool too_large = manifest.size != 0 && received > manifest.size;
    if (too_large || !file->write(ByteSpan(buffer.data(), got))) {
      transfer.failed = true;
      (*child)->kill();
      break;
    }
  }
  // Data still held back may fail to reach the disk only now, so closing counts as part of the
  // writing.
  if (!file->close()) transfer.failed = true;
  (*child)->read_to_end(platform::Child::Stream::errors);
  // Waited for after a kill as well, so that the child does not linger.
  transfer.exit_code = (*child)->wait();
  return transfer;
}

}  // namespace

std::optional<std::string> update_folder() {
  const auto base = platform::user_temporary_folder();
  if (!base) return std::nullopt;
  return path::join(*base, "ZOV_KARAOKE_update");
}

std::string download_name(const ReleaseManifest& manifest) {
  if (manifest.patch != 0) return fmt::format("patch_{}.zovpatch", manifest.patch);
  const auto slash = manifest.url.rfind('/');
  std::string_view raw = slash == manifest.url.npos ? std::string_view(manifest.url)
                                                    : std::string_view(manifest.url).substr(slash + 1);
  // An address ending in a slash leaves an empty name, and one over 99 characters is not used
  // either; both get the fixed name.
  if (raw.empty() || raw.size() > longest_url_name) raw = "ZOV_KARAOKE_Setup.exe";
  std::string name;
  for (const char c : raw) {
    // Dropping slashes and other signs keeps the result a plain name inside the folder.
    // "setup.exe?x=1" becomes "setup.exex1", which no longer ends in ".exe" and so gets the prefix
    // and ending below.
    if (is_ascii_letter(c) || is_ascii_digit(c) || c == '.' || c == '-' || c == '_') name += c;
  }
  if (ascii_lower(name).ends_with(".exe")) return name;
  return fmt::format("ZOV_KARAOKE_Setup_{}.exe", name);
}

std::string installer_path(const ReleaseManifest& manifest, std::string_view folder) {
  return path::join(folder, download_name(manifest));
}

std::string stage_path(const ReleaseManifest& manifest, std::string_view path) {
  return path::join(path::parent(path), fmt::format("stage_{}", manifest.patch));
}

Result<> check_digest(std::string_view path, std::string_view sha256) {
  const auto digest = file_sha256(path);
  if (!digest) return fail(trf("อ่านไฟล์ที่ดาวน์โหลดไม่ได้: {}", digest.error().message));
  // Compared as text, so both digests must be written in the same form, letter case included.
  if (*digest != sha256) return fail(std::string(mismatch_text));
  return {};
}

Result<std::string> download(const ReleaseManifest& manifest, std::string_view folder) {
  const auto target = installer_path(manifest, folder);
  if (const auto made = platform::make_private_folder(folder); !made)
    return fail(trf("สร้างโฟลเดอร์ชั่วคราวไม่ได้: {}", made.error().message));
  // A file left from an earlier try goes first, so that what is hashed below comes from this
  // download.
  remove_file(target);

  const auto transfer = fetch(manifest, target);
  if (!transfer.started) return fail("เรียกโปรแกรม curl ไม่ได้");
  if (transfer.exit_code != 0 || transfer.failed) {
    remove_file(target);
    return fail("ดาวน์โหลดตัวติดตั้งไม่สำเร็จ");
  }
  const auto digest = file_sha256(target);
  if (!digest) return fail(trf("อ่านไฟล์ที่ดาวน์โหลดไม่ได้: {}", digest.error().message));
  // This decides whether the file is taken, also when the manifest gave no size to check against.
  // A file that differs is removed.
  if (*digest != manifest.sha256) {
    remove_file(target);
    return fail(std::string(mismatch_text));
  }
  if (manifest.patch == 0) return target;

  const auto stage = stage_path(manifest, target);
  const auto unpacked = patch::apply(target, stage, manifest.patch);
  // Removed whether or not the unpacking worked, since from here on the stage is what counts.
  remove_file(target);
  if (!unpacked) return fail_with(unpacked.error());
  return stage;
}

}  // namespace zov::update
