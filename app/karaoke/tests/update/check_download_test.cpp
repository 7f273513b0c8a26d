/*
 * Runs the update check and the download against a local site and a test signing key. The fixture
 * publishes a file with a signed manifest, check() turns the manifest into an offer, and
 * download() fetches that offer into a temporary folder. The refusal tests spoil one link of this
 * chain, such as the manifest after signing, the bytes served or the length of the reply. They
 * then compare the error text and look at what was left in the folder or at which requests reached
 * the site.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/local_site.h"
#include "support/patch_writer.h"
#include "support/release_signer.h"
#include "update/check.h"
#include "update/download.h"
#include "update/sha256.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::update {
namespace {

using test::gzip;
using test::LocalSite;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string latest = fmt::format("{}/api/update/latest.json", LocalSite::address);

// Gives every test its own site, key and empty folders. `program` plays the installed program,
// whose patch.level file decides which patches count as new; `downloads` receives what is fetched.
struct Site : testing::Test {
  LocalSite site;
  test::ReleaseSigner signer;
  test::TempFolder program;
  test::TempFolder downloads;

  // Serves `contents` under `name`, and a signed manifest that describes it.
  ReleaseManifest publish(std::string_view manifest_name, std::string_view version, std::string_view name,
                          ByteSpan contents) {
    site.root().write(name, contents);
    ReleaseManifest manifest{.version = std::string(version),
                             .url = fmt::format("{}/{}", LocalSite::address, name),
                             .sha256 = sha256_of(contents),
                             .size = contents.size(),
                             .notes = {"Faster"}};
    // Signing comes after all fields are filled: a size changed afterwards is enough for check()
    // to refuse the manifest.
    signer.sign(manifest);
    site.root().write(fmt::format("api/update/{}", manifest_name), LocalSite::manifest_json(manifest));
    return manifest;
  }
  // Has three outcomes: an error when the manifest cannot be fetched or accepted, an empty value
  // when there is nothing newer, and otherwise the manifest to download.
  Found check() { return check_for_update(latest, program.path(), signer.public_key()); }
  // Lists the top level by bare name, so a stage counts as one entry whatever it holds. A folder
  // that cannot be listed counts as empty.
  std::vector<std::string> downloaded() const {
    std::vector<std::string> names;
    for (const auto& entry : list_folder(downloads.path()).value_or(std::vector<FolderEntry>{}))
      names.emplace_back(path::file_name(entry.path));
    return names;
  }
};

TEST_F(Site, FindsANewerReleaseAndFetchesIt) {
  const auto release = publish("latest.json", "7.1.0", "Setup.exe", bytes_of("installer"));
  const auto found = test::must(check());
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, release);
  const auto installer = test::must(download(*found, downloads.path()));
  EXPECT_EQ(installer, downloads / "Setup.exe");
  EXPECT_EQ(downloads.read("Setup.exe"), "installer");
  test::must(check_digest(installer, release.sha256));
}

TEST_F(Site, RefusesWhatTheKeyDidNotSign) {
  auto release = publish("latest.json", "7.1.0", "Setup.exe", bytes_of("installer"));
  // "installer" has 9 bytes; the manifest now says 10 under the signature made for 9.
  release.size = 10;
  site.root().write("api/update/latest.json", LocalSite::manifest_json(release));
  EXPECT_EQ(test::error_of(check()), "ไฟล์อัปเดตนี้ไม่มีลายเซ็นของผู้พัฒนาที่ถูกต้อง จึงไม่ใช้ (อาจถูกปลอมหรือแก้ไข)");
  // The single request shows that a refused manifest ends the check, without going on to
  // patch.json or the installer.
  EXPECT_EQ(site.requests(), "GET /api/update/latest.json\n");
}

TEST_F(Site, TellsWhenTheSiteCannotBeRead) {
  // Nothing has been published yet, so this first check asks for a file the site does not have. A
  // manifest that arrives but is one byte over the limit, or empty, gets the other message.
  EXPECT_EQ(test::error_of(check()), "เชื่อมต่อเซิร์ฟเวอร์อัปเดตไม่ได้ ตรวจสอบอินเทอร์เน็ต");
  site.root().write("api/update/latest.json", std::string(largest_manifest + 1, ' '));
  EXPECT_EQ(test::error_of(check()), "ไฟล์รายการอัปเดตอ่านไม่ได้");
  site.root().write("api/update/latest.json", "");
  EXPECT_EQ(test::error_of(check()), "ไฟล์รายการอัปเดตอ่านไม่ได้");
}

// A setting is no option of the client, and a pattern in an address asks for that address alone.
TEST_F(Site, ReadsEveryAddressAsOneAddress) {
  const auto written = downloads / "taken";
  // Read as an option, this text would make the client write a file at `written`; the missing file
  // shows it was treated as an address.
  EXPECT_EQ(test::error_of(check_version("--output=" + written, signer.public_key())),
            "เชื่อมต่อเซิร์ฟเวอร์อัปเดตไม่ได้ ตรวจสอบอินเทอร์เน็ต");
  EXPECT_FALSE(exists(written));
  // The doubled braces are format escapes, so the address holds {a,b}[1-3]. A client that expanded
  // it would send 2 x 3 = 6 requests, where the log below must hold one line.
  EXPECT_FALSE(
      check_version(fmt::format("{}/api/update/{{a,b}}[1-3].json", LocalSite::address), signer.public_key()));
  EXPECT_THAT(site.requests(), testing::StartsWith("GET /api/update/{a,b}[1-3].json\n"));
  EXPECT_EQ(std::ranges::count(site.requests(), '\n'), 1);
}

TEST_F(Site, TakesNoPatchTagAsARelease) {
  publish("latest.json", "7.1.0-p1", "patch.gz", bytes_of("x"));
  EXPECT_FALSE(test::must(check()));
}

TEST_F(Site, OffersOnlyAPatchAboveTheInstalledOne) {
  // The release equals the running version, so the check goes on to patch.json in the same folder,
  // and takes the query string along.
  publish("latest.json", "7.0.0", "Setup.exe", bytes_of("installer"));
  const auto patch = gzip(test::patch_body({{"patch.level", "7.0.0-p2"}, {"a.txt", "new"}}));
  publish("patch.json", "7.0.0-p2", "p2.zovpatch", patch);

  const auto found = test::must(check_for_update(latest + "?channel=x", program.path(), signer.public_key()));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->patch, 2u);
  EXPECT_THAT(site.requests(), testing::EndsWith("GET /api/update/patch.json?channel=x\n"));

  const auto stage = test::must(download(*found, downloads.path()));
  EXPECT_EQ(stage, downloads / "stage_2");
  EXPECT_EQ(downloads.read("stage_2/a.txt"), "new");
  // The fetched patch file itself is gone once it has been unpacked; the stage is all that stays.
  EXPECT_THAT(downloaded(), ElementsAre("stage_2"));

  // The installed level is now 2, the same as the level on offer, and an equal level is not an
  // update.
  program.write("patch.level", "7.0.0-p2");
  EXPECT_FALSE(test::must(check()));
  EXPECT_FALSE(check_patch(fmt::format("{}/api/update/other.json", LocalSite::address), program.path(),
                           signer.public_key()));
}

TEST_F(Site, KeepsNoFileThatIsNotTheSignedOne) {
  auto release = publish("latest.json", "7.1.0", "Setup.exe", bytes_of("installer"));
  site.root().write("Setup.exe", "installer, changed");
  // Size 0 sets no limit on the transfer, so all 18 bytes of the changed file arrive and it is the
  // digest that refuses them. With 9 signed bytes, below, the transfer itself is stopped and gives
  // the other message.
  release.size = 0;
  EXPECT_EQ(test::error_of(download(release, downloads.path())),
            "ไฟล์ที่ดาวน์โหลดไม่ตรงกับรหัสตรวจไฟล์ จึงไม่ใช้ (อาจโหลดไม่ครบหรือถูกแก้ไข)");
  EXPECT_THAT(downloaded(), IsEmpty());

  release.size = 9;  // the site sends more than was signed
  EXPECT_EQ(test::error_of(download(release, downloads.path())), "ดาวน์โหลดตัวติดตั้งไม่สำเร็จ");
  EXPECT_THAT(downloaded(), IsEmpty());

  site.root().write("Setup.exe", std::string(100000, 'i'));
  site.root().write("_cut", "");
  release.size = 0;
  EXPECT_EQ(test::error_of(download(release, downloads.path())), "ดาวน์โหลดตัวติดตั้งไม่สำเร็จ");
  EXPECT_THAT(downloaded(), IsEmpty());
}

// A reply that announces no length and goes on past the signed size is cut where it passes it: what the
// site got away with is what the buffers on the way hold, not what a fast line carries meanwhile (20 MB
// and more, when a watch looked at the file every 100 ms).
TEST_F(Site, StopsADownloadThatGrowsPastItsSignedSize) {
  auto release = publish("latest.json", "7.1.0", "Setup.exe", bytes_of(std::string(200000, 'i')));
  site.root().write("_endless", "");
  EXPECT_EQ(test::error_of(download(release, downloads.path())), "ดาวน์โหลดตัวติดตั้งไม่สำเร็จ");
  EXPECT_THAT(downloaded(), IsEmpty());
  // The site tells once its write fails, a moment after the client is gone.
  std::string sent;
  // Waits at most 200 x 50 ms = 10 seconds for the count, and stops as soon as there is one.
  for (int tries = 0; sent.empty() && tries < 200; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sent = site.root().read("_sent");
  }
  ASSERT_FALSE(sent.empty());
  // 8u << 20 is 8,388,608, so the site must have sent fewer than 8,588,608 bytes for a signed size
  // of 200,000.
  EXPECT_LT(std::stoull(sent), release.size + (8u << 20));
}

TEST_F(Site, RemovesABrokenPatchAndItsStage) {
  auto broken = gzip(test::patch_body({{"patch.level", "7.0.0-p2"}, {"a.txt", std::string(9000, 'a')}}));
  // A gzip file ends in 8 bytes of checksum and length, so losing 20 cuts into the packed data
  // too. publish() takes the digest of the cut bytes; the digest therefore matches, and the
  // failure has to come from unpacking.
  broken.resize(broken.size() - 20);
  auto manifest = publish("patch.json", "7.0.0-p2", "p2.zovpatch", broken);
  // publish() leaves the patch number unset, and this test skips the check, so the number is
  // filled in by hand to have the file handled as a patch.
  manifest.patch = 2;
  EXPECT_EQ(test::error_of(download(manifest, downloads.path())), "ไฟล์แพตช์เสียหรือไม่ครบ (ไฟล์จบก่อนที่ควร)");
  EXPECT_THAT(downloaded(), IsEmpty());
}

// Characters outside the plain set are dropped, and a name that does not end in .exe, in either
// case, gets a prefix and the ending: get.php?v=7 becomes get.phpv7, then
// ZOV_KARAOKE_Setup_get.phpv7.exe. A name that is too long gives way to the default, and a patch
// is named by its number, not its address.
TEST(DownloadName, KeepsOnlyPlainCharactersAndEndsInExe) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"https://s/Setup.exe", "Setup.exe"},
      {"https://s/SETUP.EXE", "SETUP.EXE"},
      {"https://s/get.php?v=7", "ZOV_KARAOKE_Setup_get.phpv7.exe"},
      {"https://s/", "ZOV_KARAOKE_Setup.exe"},
      {"https://s/ตัว ติดตั้ง.exe", ".exe"},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(download_name({.url = std::string(url)}), name) << url;
  EXPECT_EQ(download_name({.url = "https://s/" + std::string(100, 'a') + ".exe"}), "ZOV_KARAOKE_Setup.exe");
  EXPECT_EQ(download_name({.patch = 12}), "patch_12.zovpatch");
}

}  // namespace
}  // namespace zov::update
