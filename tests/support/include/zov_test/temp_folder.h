// A scratch folder that lasts as long as one test.
#pragma once

#include <string>

#include "zov_base/bytes.h"

namespace zov::test {

// A path below `base`, whose folders are not made, longer than `characters`: Thai names, as a host names the
// folders of artists and albums.
std::string long_folder(std::string_view base, std::size_t characters);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view relative) const;

  // Writes a file, with the folders on its way, and returns its path.
  std::string write(std::string_view relative, ByteSpan contents) const;
  std::string write(std::string_view relative, std::string_view contents) const;
  // The file's contents; empty when it cannot be read.
  std::string read(std::string_view relative) const;

 private:
  std::string path_;
};

}  // namespace zov::test
