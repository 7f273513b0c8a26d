// The packer's run: one SoundFont, or every one in a folder, made into sound banks and read back.
#pragma once

#include <set>

#include "zov_base/path.h"
#include "zov_sfpack/sfpack.h"
#include "zov_toolshell/batch.h"

namespace zov::packer {

// A larger source is written without being read back, since that would hold it in memory three times.
inline constexpr std::uint64_t read_back_limit = 512ull * 1024 * 1024;

struct SfJob {
  std::vector<std::string> files;
  std::string root;                 // what the sources' subfolders are measured from
  sfpack::SoundBankInfo info;       // its name is each file's own
  std::optional<std::string> dest;  // none for beside each source
  bool skip_existing = true;
};

// The banks that one run has written, so that a.sf2 and a.sf3 do not end in one bank unnoticed, nor, where
// names are not case-sensitive, A.sf2 and a.sf3.
using Written = std::set<std::string, path::KeyOrder>;

toolshell::ReportRow convert_soundfont(const SfJob& job, std::string_view source, Written& written);
std::string bank_path(const SfJob& job, std::string_view source);

// The body of the run's thread.
void run_job(const SfJob& job, const toolshell::RunLink& link);

// The SoundFonts below a folder in path order; no folder is entered twice, however it is linked.
std::vector<std::string> collect_soundfonts(std::string_view folder, bool recurse);

// What the window shows and studio.txt keeps.
struct PackChoices {
  std::string source;
  std::string dest;
  std::string author = "ZOVELTA";
  std::string copyright = "© ZOVELTA · ใช้ได้กับโปรแกรม ZOVELTA KARAOKE เท่านั้น";
  std::string version = "1.0";
  std::string note;
  bool skip_existing = true;
  bool recurse = true;
};

Result<SfJob, toolshell::Refusal> prepare_job(const PackChoices& choices);

}  // namespace zov::packer
