#include "zov_platform/web_view.h"

namespace zov::platform {

// The system's web view runtime is reached only through its maker's kit, which this build does not have:
// the callers fall back to the default browser, or say that the video cannot be shown.
Result<std::unique_ptr<WebView>> open_web_view(const std::string&, const WebViewRequest&) {
  return fail("WebView2 is not part of this build");
}

}  // namespace zov::platform
