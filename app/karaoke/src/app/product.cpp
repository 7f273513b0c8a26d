/*
 * Turns four build macros into functions; each must be defined, if only as an empty string, for
 * this to compile.
 */
#include "app/product.h"

namespace zov::player {

std::string_view site_address() {
  return ZOV_SITE;
}

std::string_view release_key() {
  return ZOV_RELEASE_KEY;
}

std::string_view contact_address() {
  return ZOV_CONTACT_PAGE;
}

std::string_view shop_address() {
  return ZOV_SHOP_PAGE;
}

}  // namespace zov::player
