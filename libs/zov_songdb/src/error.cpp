#include "zov_songdb/error.h"

#include "zov_base/utf8.h"

namespace zov::songdb {

tl::unexpected<SongDbError> fail_on(std::string_view subject, SongDbError::Kind kind,
                                    std::string_view reason) {
  return fail_with(SongDbError{{fmt::format("{}: {}", utf8::lossy(subject), reason)}, kind});
}

}  // namespace zov::songdb
