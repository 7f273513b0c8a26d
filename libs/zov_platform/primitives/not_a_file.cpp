/*
 * Makes the error for paths that are not regular files, whose message is looked up each time it is
 * asked for, so words named later also serve errors made earlier.
 */
#include <atomic>
#include <string>

#include "zov_platform/primitives.h"

namespace zov::primitives {
namespace {

std::atomic<NotAFileWords> words = nullptr;

class FileKindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override {
    const NotAFileWords named = words.load(std::memory_order_acquire);
    return named ? named() : "not a regular file";
  }
};

}  // namespace

void name_not_a_file(NotAFileWords named) {
  words.store(named, std::memory_order_release);
}

std::error_code not_a_file_error() {
  // Error codes compare categories by address, so all of them must share this one object.
  static const FileKindCategory category;
  return {1, category};
}

}  // namespace zov::primitives
