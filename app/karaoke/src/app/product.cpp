#include "app/product.h"

namespace zov::player {

std::string_view site_address() {
  return ZOV_SITE;
}

}  // namespace zov::player
