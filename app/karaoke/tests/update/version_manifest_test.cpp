/*
 * Follows an update from text to trust: version strings are parsed and compared, manifest JSON is
 * parsed member by member, and a parsed manifest is signed and verified. manifest_text builds the
 * valid JSON behind both the manifest cases and the Signed fixture, so a change to it reaches both
 * groups. The Signed tests begin with a manifest that already carries a good signature, then alter
 * it and check what verification makes of the result.
 */
#include <gmock/gmock.h>

#include "support/release_signer.h"
#include "update/manifest.h"
#include "update/signature.h"
#include "update/version.h"
#include "zov_base/text.h"
#include "zov_test/results.h"

namespace zov::update {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The table shows what is dropped (outer spaces, a run of v or V, a suffix from "-" or "+",
// leading zeros) and that absent places read as 0. Each place is a 32-bit number: 4294967295 still
// fits, and one more is refused rather than wrapped.
TEST(Version, ReadsWhatTheSiteWrites) {
  const struct {
    std::string_view text;
    std::optional<Version> version;
  } cases[] = {
      {"v7.1", Version{7, 1, 0}},
      {" Vv7.0.0-beta ", Version{7, 0, 0}},
      {"7.0.0+build5", Version{7, 0, 0}},
      {"07.00.01", Version{7, 0, 1}},
      {"7", Version{7, 0, 0}},
      {"4294967295.0", Version{4294967295u, 0, 0}},
      {"7.0.0.1", std::nullopt},
      {"7..1", std::nullopt},
      {"7.", std::nullopt},
      {"", std::nullopt},
      {"4294967296", std::nullopt},
      {"7.+1", std::nullopt},
      {"7.a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_version(c.text), c.version) << c.text;
  // is_newer is given only the candidate. 7.0.1 must be newer and 7.0.0 must not, so these lines
  // hold only while the version it compares with is 7.0.0, and they have to move along with it.
  EXPECT_TRUE(is_newer("v7.1"));
  EXPECT_TRUE(is_newer("07.00.01"));
  EXPECT_FALSE(is_newer("7.0.0-beta"));
  EXPECT_FALSE(is_newer("6.99.99"));
}

// In upper case, so that comparing with ascii_lower(digest) below proves that parsing lowers it.
constexpr std::string_view digest = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";

// The members land right after the digest's closing quote, so they must start with a comma.
// Doubled braces are fmt's way to write a single one.
std::string manifest_text(std::string_view members) {
  return fmt::format(R"({{"version":"7.1.0","url":"https://site.zov.test/a.exe","sha256":"{}"{}}})", digest,
                     members);
}

// Each text is good up to the member under test, so the message tells which check was reached:
// version, then url, then sha256. A version must be a JSON string, and the https prefix is matched
// by case.
TEST(Manifest, ChecksItsMembersInOrder) {
  const std::pair<std::string, std::string_view> refused[] = {
      {"{", "ไฟล์รายการอัปเดตอ่านไม่ได้"},
      {"[]", "ไฟล์รายการอัปเดตไม่มีเลขเวอร์ชัน"},
      {R"({"version":"7..1"})", "ไฟล์รายการอัปเดตไม่มีเลขเวอร์ชัน"},
      {R"({"version":7})", "ไฟล์รายการอัปเดตไม่มีเลขเวอร์ชัน"},
      {R"({"version":"7.1","url":"http://site.zov.test/a.exe"})", "ที่อยู่ดาวน์โหลดต้องขึ้นต้นด้วย https://"},
      {R"({"version":"7.1","url":"HTTPS://site.zov.test/a.exe"})", "ที่อยู่ดาวน์โหลดต้องขึ้นต้นด้วย https://"},
      {R"({"version":"7.1","url":"https://x","sha256":"abc"})", "ไฟล์รายการอัปเดตไม่มีรหัสตรวจไฟล์ (sha256)"},
  };
  for (const auto& [text, error] : refused) EXPECT_EQ(test::error_of(parse_manifest(text)), error) << text;

  // Notes given as one string are split into lines and the blank ones dropped; the unknown member
  // "extra" does no harm.
  const auto manifest = test::must(
      parse_manifest(manifest_text(R"(,"size":12,"sig":"  ab  ","notes":"a\r\n\r\n  \r\nb","extra":true)")));
  EXPECT_EQ(manifest.version, "7.1.0");
  EXPECT_EQ(manifest.sha256, ascii_lower(digest));
  EXPECT_EQ(manifest.size, 12u);
  EXPECT_EQ(manifest.sig, "ab");
  EXPECT_THAT(manifest.notes, ElementsAre("a", "b"));
  EXPECT_EQ(release_message(manifest), fmt::format("ZOVREL1|7.1.0|{}|12", ascii_lower(digest)));

  // Notes given as an array keep their empty strings, unlike the split string above, and lose
  // whatever is not a string.
  EXPECT_THAT(test::must(parse_manifest(manifest_text(R"(,"notes":["x","",3,"y"])"))).notes,
              ElementsAre("x", "", "y"));
  // A size that is not a whole unsigned 64-bit number becomes 0 and the manifest is still
  // accepted. The last value is 2^64, one past the largest.
  for (const auto size : {"-1", "1.0", "1e3", "\"5\"", "18446744073709551616"})
    EXPECT_EQ(test::must(parse_manifest(manifest_text(fmt::format(R"(,"size":{})", size)))).size, 0u) << size;
  EXPECT_THAT(test::must(parse_manifest(manifest_text(R"(,"notes":{})"))).notes, IsEmpty());
}

TEST(Signature, DecodesHexOfEitherCase) {
  EXPECT_EQ(decode_hex("00aBfF"), (Bytes{0x00, 0xab, 0xff}));
  EXPECT_FALSE(decode_hex("abc"));
  EXPECT_FALSE(decode_hex("zz"));
}

// GoogleTest builds a new fixture for each test, so changes to the manifest do not leak between
// tests. verify reads the manifest as it is at the moment of the call.
struct Signed : testing::Test {
  test::ReleaseSigner signer;
  ReleaseManifest manifest = test::must(parse_manifest(manifest_text(R"(,"size":1000)")));
  void SetUp() override { signer.sign(manifest); }
  Result<> verify() const { return verify_release(manifest, signer.public_key()); }
};

TEST_F(Signed, TakesOnlyWhatTheKeySigned) {
  test::must(verify());
  // Puts the signed manifest back after each change, so every change is tried alone.
  const auto refused = [&](auto change) {
    const auto kept = manifest;
    change(manifest);
    EXPECT_EQ(test::error_of(verify()), "ไฟล์อัปเดตนี้ไม่มีลายเซ็นของผู้พัฒนาที่ถูกต้อง จึงไม่ใช้ (อาจถูกปลอมหรือแก้ไข)");
    manifest = kept;
  };
  refused([](ReleaseManifest& m) { m.version = "7.1.1"; });
  // Picks a digit that differs from the present one, so the digest changes whatever it starts
  // with.
  refused([](ReleaseManifest& m) { m.sha256[0] = m.sha256[0] == 'e' ? 'f' : 'e'; });
  refused([](ReleaseManifest& m) { m.size = 1001; });
  // Leaves an odd number of hex digits, while the next case drops a whole byte and stays readable
  // hex of the wrong length.
  refused([](ReleaseManifest& m) { m.sig.pop_back(); });
  refused([](ReleaseManifest& m) { m.sig = m.sig.substr(2); });
  refused([](ReleaseManifest& m) { m.sig[5] = 'g'; });
  refused([](ReleaseManifest& m) { m.sig.replace(0, 2, "ก"); });
  refused([](ReleaseManifest& m) { m.sig.clear(); });

  EXPECT_FALSE(verify_release(manifest, test::ReleaseSigner().public_key()));
  EXPECT_FALSE(verify_release(manifest, ""));
  // Space around the signature is tolerated by verification too, not just trimmed by the parser.
  manifest.sig = "  " + manifest.sig + "\n";
  test::must(verify());
}

// S + L signs the same message to a lax verifier, which would let a signature be changed.
TEST_F(Signed, RefusesASignatureWhoseScalarIsNotReduced) {
  // The group order, little-endian.
  constexpr std::uint8_t order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                      0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                      0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
  // The scalar is the second 32 bytes of the signature, lowest byte first, so the addition runs
  // upwards and carries from byte to byte.
  auto bytes = *decode_hex(manifest.sig);
  unsigned carry = 0;
  for (int i = 0; i < 32; ++i) {
    const unsigned sum = bytes[32 + i] + order[i] + carry;
    bytes[32 + i] = static_cast<std::uint8_t>(sum);
    carry = sum >> 8;
  }
  // A reduced scalar is below the order, so the sum is below twice the order and still fits in 32
  // bytes.
  ASSERT_EQ(carry, 0u);
  manifest.sig.clear();
  for (const auto byte : bytes) manifest.sig += fmt::format("{:02x}", byte);
  EXPECT_FALSE(verify());
}

}  // namespace
}  // namespace zov::update
