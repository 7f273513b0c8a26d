#include <string>

#include "zov_platform/primitives.h"

namespace zov::primitives {
namespace {

class FileKindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

std::error_code not_a_file_error() {
  static const FileKindCategory category;
  return {1, category};
}

}  // namespace zov::primitives
