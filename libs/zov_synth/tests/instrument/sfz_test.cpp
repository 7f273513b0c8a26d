/*
 * Writes small SFZ banks and audio files into a temporary folder and checks what the parser and
 * loader make of them. Text tests stop at parse_file and compare the opcodes gathered for the
 * regions; the others go on through load and look at finished regions, warnings or the error. The
 * fixture keeps rewriting one Top.sfz, so its path is good only until the next bank is written.
 * Tests of limits build banks that cross one bound while staying under the others, because the
 * exact message shows which bound stopped them.
 */
#include "zov_synth/instrument/sfz.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "allocation_watch.h"
#include "instrument/sfz/opcodes.h"
#include "instrument/sfz/waveform.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth::sfz {
namespace {

using test::error_of;
using test::must;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::StartsWith;

// The sizes here are the numbers the position and memory tests count on: plain.wav has 1000 frames
// and no loop, looped.wav has 500 frames, unity note 72 and a loop over frames 10 to 99, both
// included.
class Sfz : public testing::Test {
 protected:
  Sfz() {
    folder.write("plain.wav", fixtures::wav_file(fixtures::Pcm(1000)));
    folder.write("more/looped.wav", fixtures::wav_file(fixtures::Pcm(500), {.rate = 22050},
                                                       {{.unity_note = 72, .loop = {{10, 99}}}}));
  }

  std::string file(std::string_view text) { return folder.write("Top.sfz", text); }
  // The opcodes follow sample=plain.wav, so a sample= among them replaces it, and the text may
  // also go on to another header such as <control>. A region that gets dropped makes load fail,
  // which must reports here.
  Region region(const std::string& opcodes) {
    return must(load(file("<region> sample=plain.wav " + opcodes))).presets.at(0).regions.at(0);
  }

  test::TempFolder folder;
};

TEST_F(Sfz, SplitsTextIntoRegions) {
  // An opcode before the first header or under an unknown one is dropped, and a repeated opcode
  // keeps its last value. A value runs on through spaces until the next name=, so "e =2" stays
  // part of d. An unclosed comment or header swallows what follows. A new <group> clears the old
  // group's values, a new <master> also clears the group's, and a new <global> clears the lot.
  // $VEL wins over the shorter $V, and a define's value ends at its first space. N, defined
  // without $, is replaced only in the line that also holds a $.
  const std::pair<const char*, std::vector<Opcodes>> cases[] = {
      {"a=0 <region>a=1<region> a=2 a=3\r\n b=4", {{{"a", "1"}}, {{"a", "3"}, {"b", "4"}}}},
      {"<region> a=two words.wav b=x=y c= d=1 e =2",
       {{{"a", "two words.wav"}, {"b", "x=y"}, {"c", ""}, {"d", "1 e =2"}}}},
      {"<region> /* x\n*/a=1 // b=2\nc=3 /* d=4", {{{"a", "1"}, {"c", "3"}}}},
      {"<region> a=1 <effect> b=2 <region c=3\nd=4", {{{"a", "1"}}}},
      {"\xEF\xBB\xBF<region> a=1", {{{"a", "1"}}}},
      {"<global> a=1 <master> b=1 <group> a=2 c=1 <region> b=2 <group> <region> <master> <region> <global> "
       "<region>",
       {{{"a", "2"}, {"b", "2"}, {"c", "1"}}, {{"a", "1"}, {"b", "1"}}, {{"a", "1"}}, {}}},
      {"#define $V 1\n#define $VEL 100 x\n#define N 5\n<region> a=$VEL b=$V c=N\nd=N",
       {{{"a", "100"}, {"b", "1"}, {"c", "5"}, {"d", "N"}}}},
  };
  for (const auto& [text, regions] : cases) EXPECT_EQ(must(parse_file(file(text))).regions, regions) << text;
}

TEST_F(Sfz, IncludesFilesFromTheTopFolder) {
  // The path inside one.sfz starts from the folder of Top.sfz, not from more/, where one.sfz lies;
  // otherwise it would mean more/more/two.sfz. The backslash counts as a slash.
  folder.write("more/one.sfz", "b=2\n#include \"more\\two.sfz\"");
  folder.write("more/two.sfz", "<region> c=3");
  const auto document =
      must(parse_file(file("<region> a=1\n#include \"more/one.sfz\"\nd=4\n#include none\n"
                           "#include more/two.sfz")));
  // An include acts as if its text stood in that place. b=2 joins the region Top.sfz has open, c=3
  // opens another, and d=4 lands in that one, since the open region outlives the end of the
  // included file. Including two.sfz again gives a fresh region without d.
  EXPECT_EQ(document.regions,
            (std::vector<Opcodes>{{{"a", "1"}, {"b", "2"}}, {{"c", "3"}, {"d", "4"}}, {{"c", "3"}}}));
  EXPECT_THAT(document.warnings, ElementsAre(StartsWith("#include none: read " + folder / "none" + ": ")));
}

TEST_F(Sfz, StopsIncludesThatGoRoundOrTooDeep) {
  // A file that is still being read is not entered again, however its path is spelled: one region,
  // not three. The warning keeps the path as the line wrote it.
  const auto circular = must(parse_file(file("<region>\n#include Top.sfz\n#include more/../Top.sfz")));
  EXPECT_EQ(circular.regions.size(), 1u);
  EXPECT_THAT(circular.warnings, ElementsAre("#include depth exceeded at Top.sfz",
                                             "#include depth exceeded at more/../Top.sfz"));

  // Files 1 to 17 are read and 18 is refused. It is written all the same, so that the warning can
  // come only from the depth and not from a missing file.
  for (int depth = 1; depth <= 18; ++depth)
    folder.write(std::to_string(depth), fmt::format("#include {}", depth + 1));
  EXPECT_THAT(must(parse_file(file("#include 1"))).warnings, ElementsAre("#include depth exceeded at 18"));
}

// Each of these is a few kilobytes that would otherwise make seconds of work and hundreds of megabytes,
// and more of the same would make hours.
TEST_F(Sfz, RefusesABankThatAddsUpToFarMoreThanItsFiles) {
  // Each file includes the next one three times, so the lines reached number 3 + 9 + ... + 3^9 =
  // 29,523, well over 10,000. Ten levels stay inside the depth limit, which would otherwise cut
  // the chain short with a mere warning.
  constexpr int levels = 10;
  for (int level = 1; level < levels; ++level) {
    folder.write(fmt::format("{}.sfz", level), fmt::format("<region> sample=*sine\n#include {0}.sfz\n"
                                                           "#include {0}.sfz\n#include {0}.sfz",
                                                           level + 1));
  }
  folder.write(fmt::format("{}.sfz", levels), "<region> sample=*saw");
  EXPECT_THAT(
      error_of(load(folder / "1.sfz")),
      AllOf(StartsWith("the bank adds up to more than 10000 #include lines, reached in "), EndsWith(".sfz")));

  // A comment still counts as text, and counts again at each include: 65 times just over 1 MiB
  // passes the bound of 64 MiB.
  folder.write("big.sfz", "// " + std::string(std::size_t{1} << 20, 'x'));
  std::string includes = "<region> sample=*sine";
  for (int i = 0; i < 65; ++i) includes += "\n#include big.sfz";
  EXPECT_EQ(error_of(load(file(includes))),
            "the bank adds up to more than 67108864 bytes of text, reached in " + folder / "big.sfz");

  // Nor is more of a file read than the bank's text may still come to.
  const auto huge = folder.write("huge.sfz", "");
  // Gives the file a length of 256 MiB without the test having to hold that much text.
  std::filesystem::resize_file(huge, std::size_t{256} << 20);
  Result<Instrument> loaded = fail("not loaded");
  const auto asked =
      heap_bytes_during([&] { loaded = load(file("<region> sample=*sine\n#include huge.sfz")); });
  EXPECT_EQ(error_of(loaded), "the bank adds up to more than 67108864 bytes of text, reached in " + huge);
  // Below 1 MiB, the load cannot have set aside room for the file, nor even for the 64 MiB a bank
  // may have.
  EXPECT_LT(asked, std::size_t{1} << 20);

  // Each region inherits 2,100 opcodes and the sample, so 2,000 regions come to 4,202,000. The
  // text is 33,711 bytes, which allows 65,536 + 16 * 33,711 = 604,912, passed near region 288.
  std::string inherited = "<global> sample=*sine";
  for (int i = 0; i < 2100; ++i) inherited += fmt::format(" o{}=1", i);
  for (int i = 0; i < 2000; ++i) inherited += "\n<region>";
  EXPECT_EQ(
      error_of(load(file(inherited))),
      fmt::format("the bank adds up to more than {} opcodes in its regions, 16 for each byte of its files, "
                  "reached in {}",
                  65536 + 16 * inherited.size(), folder / "Top.sfz"));
  // The long comment lifts the allowance by size to about 5.4 million, so the fixed cap of
  // 4,194,304 decides instead. The bank's 4,202,000 opcodes are only just over it; a few regions
  // fewer would load.
  EXPECT_EQ(error_of(load(file(inherited + "\n// " + std::string(300'000, 'x')))),
            "the bank adds up to more than 4194304 opcodes in its regions, reached in " + folder / "Top.sfz");

  // An inherited value is copied into every region.
  std::string long_value = "<global> sample=*sine a=" + std::string(100'000, 'x');
  // 500 copies of 100,000 bytes make 50 million, against an allowance of about 43.5 million for a
  // text of 104,524 bytes. With only two opcodes in a region, the bound on their number stays far
  // away.
  for (int i = 0; i < 500; ++i) long_value += "\n<region>";
  EXPECT_EQ(error_of(load(file(long_value))),
            fmt::format(
                "the bank adds up to more than {} bytes of opcodes in its regions, 256 for each byte of its "
                "files, reached in {}",
                (16 << 20) + 256 * long_value.size(), folder / "Top.sfz"));

  // One file included again and again counts its bytes once.
  std::string regions;
  // 20 includes of 4,000 regions make 80,000, against 16,384 + 441 + 36,000 = 52,825. Were the
  // 36,000 bytes counted at each include, the allowance would pass 700,000 and the bank would
  // load.
  for (int i = 0; i < 4000; ++i) regions += "<region>\n";
  folder.write("regions.sfz", regions);
  std::string repeated = "<global> sample=*sine";
  for (int i = 0; i < 20; ++i) repeated += "\n#include regions.sfz";
  EXPECT_EQ(
      error_of(load(file(repeated))),
      fmt::format("the bank adds up to more than {} regions, 1 for each byte of its files, reached in {}",
                  16384 + repeated.size() + regions.size(), folder / "regions.sfz"));

  // The $ in each long line begins no defined name, so nothing is replaced and the text never
  // grows. The search alone costs 1,030 names * 1,050 lines * about 1,023 bytes, some 1.1 billion,
  // just over the bound of 2^30.
  std::string defined;
  for (int i = 0; i < 1030; ++i) defined += fmt::format("#define $d{:04} 1\n", i);
  for (int i = 0; i < 1050; ++i) defined += "<region> sample=*sine $" + std::string(1000, 'x') + "\n";
  EXPECT_EQ(error_of(load(file(defined))),
            "the bank adds up to more than 1073741824 bytes searched for #define names, reached in " +
                folder / "Top.sfz");
}

// A line of 8 KB that uses a define of 20,000 letters 4,000 times would grow by 80 MB in one replacement
// before the bank's text was weighed. What defines add is weighed before it is made, against the bytes of the
// bank's files.
TEST_F(Sfz, WeighsWhatADefineAddsBeforeMakingIt) {
  // Gives one define of 20,000 letters and a sample name that uses it the given number of times.
  // The text itself grows by only two bytes a use.
  const auto bank = [](int uses) {
    std::string text = "#define $a " + std::string(20'000, 'x') + "\n<region> sample=";
    for (int i = 0; i < uses; ++i) text += "$a";
    return text;
  };
  const auto text = bank(4'000);
  const auto path = file(text);
  Result<Document> parsed = fail("not parsed");
  const auto asked = heap_bytes_during([&] { parsed = parse_file(path); });
  EXPECT_EQ(
      error_of(parsed),
      fmt::format("the bank adds up to more than {} bytes of text added by #define, 64 for each byte of its "
                  "files, reached in {}",
                  (1 << 20) + 64 * text.size(), path));
  // The bound for this text is about 2.8 million bytes and this ceiling about 1.8 million, so the
  // parser cannot even have built up to the bound before it gave up.
  EXPECT_LT(asked, 64 * text.size());

  // Within the bound the same line grows as written.
  EXPECT_EQ(must(parse_file(file(bank(50)))).regions.at(0).at("sample").size(), 50u * 20'000);
}

TEST_F(Sfz, DecodesAFileOnceHoweverItIsWritten) {
  // A leading slash starts from the bank's folder, not from the root of the disk, and "more/.."
  // cancels out. So the three names meet in one file, whose 1000 frames of two bytes are counted
  // once.
  const auto instrument = must(
      load(file("<region> sample=plain.wav <region> sample=/plain.wav <region> sample=more/../plain.wav")));
  const auto& regions = instrument.presets.at(0).regions;
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_EQ(regions[0].sample, regions[1].sample);
  EXPECT_EQ(regions[0].sample, regions[2].sample);
  EXPECT_EQ(instrument.sample_bytes, 2000u);
}

// Each silent file of some fifty bytes decodes to 65,535 frames, well within its own bound; 64 of them add up
// to 16 MB of samples from 3 KB of files, past what the bank's bytes allow. The bank plays the samples that
// fit and skips the rest. Links to one file are one file, and leave the bank its few bytes.
TEST_F(Sfz, BoundsWhatTheWholeBankDecodesToByTheBytesOfItsFiles) {
  const auto silence = fixtures::silent_flac(1);
  const auto one = folder.write("silence.flac", silence);
  constexpr int files = 64;
  // One way of linking, with the bank that plays through its links. The kind is also the name of
  // the folder that holds them.
  struct Links {
    const char* kind;
    void (*make)(const std::filesystem::path&, const std::filesystem::path&, std::error_code&);
    std::string bank;
    std::error_code failed;
  };
  using std::filesystem::path;
  Links links[] = {
      {"hard", [](const path& to, const path& link,
                  std::error_code& failed) { std::filesystem::create_hard_link(to, link, failed); }},
      {"symbolic", [](const path& to, const path& link, std::error_code& failed) {
         std::filesystem::create_symlink(to, link, failed);
       }}};
  std::string bank;
  for (int i = 0; i < files; ++i) {
    const auto name = fmt::format("{}.flac", i);
    folder.write("copies/" + name, silence);
    bank += fmt::format("<region> sample=copies/{} key={}\n", name, i);
    for (auto& link : links) {
      std::filesystem::create_directories(folder / link.kind);
      // After the first failure no more links of this kind are tried, and the error kept here
      // later tells the check to pass the kind over.
      if (!link.failed) link.make(one, folder / fmt::format("{}/{}", link.kind, name), link.failed);
      link.bank += fmt::format("<region> sample={}/{} key={}\n", link.kind, name, i);
    }
  }
  // Values are counted per channel, two for each frame. With files of 50 bytes the bound is
  // 2,097,152 + 204,800 = 2,301,952, and at 131,070 values a file 17 of them fit.
  const auto most = (1 << 21) + 64 * files * silence.size();
  const auto values_of_one = 2 * fixtures::silent_flac_block;
  const auto fit = most / values_of_one;
  // If they all fitted, nothing would be skipped, and files - fit below would be zero or wrap
  // round, as both are unsigned.
  ASSERT_LT(fit, std::size_t{files});
  const auto partly = must(load(file(bank)));
  EXPECT_EQ(partly.presets.at(0).regions.size(), fit);
  EXPECT_EQ(partly.sample_bytes, 2 * values_of_one * fit);
  // One line sums up the skipped regions and one follows for each file that did not fit, in the
  // order of the bank.
  ASSERT_EQ(partly.warnings.size(), 1 + files - fit);
  EXPECT_EQ(partly.warnings.front(), fmt::format("{} region(s) skipped: sample not loaded", files - fit));
  EXPECT_EQ(partly.warnings.back(),
            fmt::format("copies/{}.flac: decode {}: the bank's samples decode to more than {} values, 64 for "
                        "each byte of their files",
                        files - 1, folder / fmt::format("copies/{}.flac", files - 1), most));

  for (const auto& link : links) {
    SCOPED_TRACE(link.kind);
    // Windows makes symbolic links only for some users.
    if (link.failed) continue;
    // Decoding each link by itself would pass the bound, as the copies did. That 64 regions load
    // shows that the links were traced to one file.
    const auto instrument = must(load(file(link.bank)));
    const auto& regions = instrument.presets.at(0).regions;
    ASSERT_EQ(regions.size(), std::size_t{files});
    EXPECT_EQ(regions.front().sample, regions.back().sample);
    EXPECT_EQ(instrument.sample_bytes, 2 * 2 * fixtures::silent_flac_block);
  }

  // A bank within its bound loads whole.
  bank.resize(bank.find("<region> sample=copies/10.flac"));
  // Files 0 to 9 hold 1,310,700 values, less than the fixed part of the bound alone.
  EXPECT_EQ(must(load(file(bank))).presets.at(0).regions.size(), 10u);
}

TEST_F(Sfz, ReadsNumericOpcodes) {
  // Tune is in cents: -2 * 100 + 7 = -193, and pitch counts only where tune is no number. Gain is
  // a factor: -20 dB is 0.1, and an amplitude of 50 percent halves it to 0.05. A huge volume has
  // to be limited before it meets amplitude=0, because infinity times zero is not a number.
  // Unreadable values fall back to the default. Resonance stops at 40 and is dropped for the
  // high-pass filter.
  const struct {
    const char* opcodes;
    float Region::*field;
    float value;
  } cases[] = {
      {"transpose=-2 tune=+7 pitch=50", &Region::tune, -193},
      {"tune=x pitch=50", &Region::tune, 50},
      {"pitch_keytrack=0", &Region::pitch_keytrack, 0},
      {"key=c4 pitch_keycenter=200", &Region::pitch_keycenter, 200},
      {"gain=-20 amplitude=50", &Region::gain, 0.05f},
      {"volume=nan", &Region::gain, 1},
      {"volume=1e9 amplitude=0", &Region::gain, 0},
      {"pan=-250", &Region::pan, -1},
      {"amp_veltrack=25", &Region::amp_veltrack, 0.25f},
      {"ampeg_delay=-1", &Region::ampeg_delay, 0},
      {"ampeg_attack=.5", &Region::ampeg_attack, 0.5f},
      {"ampeg_hold=2", &Region::ampeg_hold, 2},
      {"ampeg_decay=1e300", &Region::ampeg_decay, std::numeric_limits<float>::max()},
      {"ampeg_sustain=50", &Region::ampeg_sustain, 0.5f},
      {"ampeg_release=slow", &Region::ampeg_release, 0.001f},
      {"lorand=0.25", &Region::lorand, 0.25f},
      {"hirand=0.75", &Region::hirand, 0.75f},
      {"cutoff=1 filtype=lpf_2p resonance=99", &Region::resonance, 40},
      {"cutoff=1 fil_type=hpf_2p resonance=99", &Region::resonance, 0},
  };
  for (const auto& [opcodes, field, value] : cases) EXPECT_FLOAT_EQ(region(opcodes).*field, value) << opcodes;
  EXPECT_EQ(region("cutoff=1").cutoff, 10);

  // Fractions are cut off and values out of range stop at the nearest end. A plain cast of 1e30 or
  // -3 from floating point to unsigned would be undefined.
  const auto counted = region("group=1e30 off_by=-3 seq_length=2.9 seq_position=0");
  EXPECT_THAT(std::tie(counted.group, counted.off_by, counted.seq_length, counted.seq_position),
              FieldsAre(0xFFFFFFFF, 0, 2, 1));
}

TEST_F(Sfz, KeepsKeysAndVelocitiesInRange) {
  const auto ranges = [&](const char* opcodes) {
    const auto r = region(opcodes);
    return std::tuple(r.lokey, r.hikey, r.pitch_keycenter, r.lovel, r.hivel);
  };
  // Swapped limits are put in order. Velocity starts at 1, not 0.
  EXPECT_THAT(ranges("lokey=70 hikey=60 lovel=0 hivel=900"), FieldsAre(60, 70, 60, 1, 127));
  // c4 is 60, and the offsets add -12 + 1, giving 49; d4 goes from 62 to 51. They apply although
  // <control> comes after the region, and hikey overrides the upper end that key set.
  EXPECT_THAT(ranges("key=c4 hikey=d4 <control> octave_offset=-1 note_offset=1"),
              FieldsAre(49, 51, 49, 1, 127));
  // Twelve times this octave offset does not fit an int, so the sum must not wrap before it is
  // limited to 127.
  EXPECT_THAT(ranges("key=2147483647 <control> octave_offset=2147483647"), FieldsAre(127, 127, 127, 1, 127));
  EXPECT_THAT(ranges("sample=more/looped.wav pitch_keycenter=sample lovel=9.9"),
              FieldsAre(0, 127, 72, 9, 127));
}

TEST_F(Sfz, KeepsPositionsInsideTheSample) {
  const auto positions = [&](const char* opcodes) {
    const auto r = region(opcodes);
    return std::tuple(r.offset, r.loop_start, r.loop_end, r.end, r.loop_mode);
  };
  using enum LoopMode;
  // The offset stops at the last frame, 999, so that at least one frame is left to play, and the
  // loop start moves up with it.
  EXPECT_THAT(positions("offset=1e30 end=1e30 loop_mode=one_shot"),
              FieldsAre(999, 999, 1000, 1000, one_shot));
  // Ends in the file name the last frame, while a region's ends lie one past it: 499 becomes 500.
  EXPECT_THAT(positions("end=499 loopstart=-4 loopmode=loop_sustain"), FieldsAre(0, 0, 500, 500, while_held));
  // A loop of the single frame 100 is too short to keep, so the region plays without one.
  EXPECT_THAT(positions("loop_start=100 loop_end=100 loop_mode=loop_continuous"),
              FieldsAre(0, 100, 101, 1000, none));
  // An unknown mode leaves the choice to the sample, whose own loop then plays; a release trigger
  // turns that loop off.
  EXPECT_THAT(positions("sample=more\\looped.wav loop_mode=odd"), FieldsAre(0, 10, 100, 500, continuous));
  EXPECT_THAT(positions("sample=/more/looped.wav trigger=release"), FieldsAre(0, 10, 100, 500, none));
  EXPECT_THAT(positions("sample=*saw"), FieldsAre(0, 0, 2048, 2048, continuous));
}

TEST_F(Sfz, LoadsEachSampleOnceAndReportsThoseItCannot) {
  // The default_path at the very end still applies to the samples named before it. Of the four
  // looped.wav regions, hikey=-1 and end=-1 each remove one.
  const auto instrument =
      must(load(file(R"(<group> sample=looped.wav <region> <region> <region> hikey=-1 <region> end=-1
                                            <group> sample=gone.wav <region> <region> <region> sample=*odd
                                            <group> <region> <control> default_path=more\)")));
  const auto& regions = instrument.presets.at(0).regions;
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0].sample, regions[1].sample);
  EXPECT_EQ(regions[0].sample_rate, 22050);
  EXPECT_THAT(std::tie(instrument.name, instrument.sample_bytes), FieldsAre("Top", 1000));
  // The three skipped are the two with gone.wav and the one with *odd. The missing file is
  // reported once for both its regions, *odd gets no line of its own, and the region without a
  // sample is not counted.
  EXPECT_THAT(instrument.warnings,
              ElementsAre("3 region(s) skipped: sample not loaded",
                          StartsWith("gone.wav: read " + path::join(folder.path(), "more", "gone.wav"))));

  EXPECT_EQ(error_of(load(file("<region>"))), "no playable regions");
  EXPECT_EQ(error_of(load(file("<region> sample=gone.wav"))),
            "no playable regions (1 region(s) skipped: sample not loaded)");
}

TEST(SfzKey, IsANumberOrANoteName) {
  // A note is (octave + 1) * 12 plus its step, so C#4 is 61 and c-1 is 0. In "bb3" the second b is
  // a flat; in "b3" there is none. A huge octave stops at the largest int instead of overflowing.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {" +7 ", 7}, {"C#4", 61}, {"bb3", 58}, {"b3", 59}, {"c-1", 0}, {"g2147483647", 2147483647},
      {"x5", {}},  {"", {}},    {"c", {}},   {"6.5", {}}};
  for (const auto& [text, key] : cases) EXPECT_EQ(parse_key_value(text), key) << text;
}

TEST(SfzWaveform, HasItsShape) {
  const std::pair<const char*, std::array<float, 3>> quarters[] = {{"sine", {0, 1, -1}},
                                                                   {"saw", {-1, -0.5f, 0.5f}},
                                                                   {"tri", {-1, 0, 0}},
                                                                   {"square", {1, 1, -1}},
                                                                   {"silence", {}}};
  for (const auto& [name, expected] : quarters) {
    // A cycle has 2,048 values, so 0, 512 and 1536 are its start, first quarter and third quarter.
    // The saw rises evenly from -1: at 512 it is -1 + 2 * 512 / 2048 = -0.5.
    const auto cycle = builtin_waveform(name).value();
    EXPECT_EQ((std::array{cycle[0], cycle[512], cycle[1536]}), expected) << name;
  }
  // Pins the first noise value, so noise must come out the same on each run. The scaling maps 32
  // unsigned bits onto -1 up to just below 1.
  EXPECT_FLOAT_EQ(builtin_waveform("noise").value()[0], 0x87985AA5 * 0x1p-31 - 1);
}

}  // namespace
}  // namespace zov::synth::sfz
