// A host who installs the program again in another folder keeps the data folder, whose settings still name
// the files that came with the program in the folder it stood in before. Such a path means the same file of
// the folder that the program is in now.
//
// The folders that the program has run from are remembered in the data folder, newest first. Data of a
// version that did not remember them still names our own default bank at its place in the program's folder,
// which tells where that folder was; that is read only until the folders are remembered. A stored path is
// followed only when nothing is there any more and the same place holds something in the program's folder
// now: a second copy of the program, still installed, keeps what points into it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::config {
struct Settings;
}

namespace zov::songdb {
struct Song;
}

namespace zov::player {

struct Folders;

struct ProgramMove {
  std::string now;                  // the program's folder
  std::vector<std::string> before;  // folders that it ran from earlier, newest first

  // Where a stored path into an earlier folder leads now; nothing for any other path.
  std::optional<std::string> here(std::string_view stored) const;
};

// From the data folder's memory and the settings just read.
ProgramMove find_program_move(const Folders& folders, const config::Settings& settings);
// Keeps the program's folder at the head of the memory, when there is a data folder.
void remember_program_folder(const Folders& folders, const ProgramMove& move);

// Every path that the settings keep, as a file or folder of the host's or of the program's.
void for_each_stored_path(config::Settings& settings, const std::function<void(std::string&)>& visit);
void follow_program(config::Settings& settings, const ProgramMove& move);
// A song kept outside the catalogue, as in the show to put back.
void follow_program(songdb::Song& song, const ProgramMove& move);

}  // namespace zov::player
