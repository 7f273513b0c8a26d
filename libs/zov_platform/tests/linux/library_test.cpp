/*
 * Checks library naming, loading and symbol lookup against the C maths library, and that a missing
 * symbol or library gives null.
 */
#include "zov_platform/library.h"

#include <gmock/gmock.h>

namespace zov::platform {
namespace {

TEST(Library, LoadsByItsVersionedNameAndFindsWhatItExports) {
  EXPECT_EQ(versioned_library("avformat", 59), "libavformat.so.59");
  // Asks for libm.so.6, the name that glibc gives it.
  void* const maths = load_library(versioned_library("m", 6));
  ASSERT_NE(maths, nullptr);
  auto* const cosine = reinterpret_cast<double (*)(double)>(library_symbol(maths, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0), 1);
  EXPECT_EQ(library_symbol(maths, "no_such_function"), nullptr);
  EXPECT_EQ(load_library(versioned_library("no_such_library", 1)), nullptr);
}

}  // namespace
}  // namespace zov::platform
