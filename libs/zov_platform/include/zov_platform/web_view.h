// A web page shown over a part of one of our windows, by whatever the system offers for it. What it
// reports is taken on the UI thread, when the owner asks; nothing here ever waits for the page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov::platform {

// Logical pixels of the window that holds the view.
struct ViewBounds {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ViewBounds&) const = default;
};

class WebView {
 public:
  virtual ~WebView() = default;
  virtual void set_bounds(ViewBounds bounds) = 0;
  virtual void navigate(const std::string& address) = 0;
  // Runs a script in the page's top frame; its value comes back through `take_results`, as JSON.
  virtual void evaluate(const std::string& script) = 0;
  virtual std::vector<std::string> take_results() = 0;
  // What the page's scripts posted to the program, each a whole text.
  virtual std::vector<std::string> take_messages() = 0;
  // Whether Escape is held down now, seen from the view, which keeps the keyboard while it has the focus.
  virtual bool escape_down() const = 0;
  // Why a view that was made has stopped showing its page, once it has.
  virtual std::optional<std::string> failure() const { return std::nullopt; }
};

struct WebViewRequest {
  std::uintptr_t parent = 0;  // the system's window
  std::string address;
  std::string start_script;  // runs in the top frame of every page, before the page's own
  bool autoplay = false;     // media may start without a click
  ViewBounds bounds;
  // Asked of every address that a page would open, also for a new window, which opens in the same view.
  // Null lets all pass. Nothing is ever downloaded.
  std::function<bool(const std::string& address)> allow;
  // Over the web engine's own text, on the page that a page which cannot load leaves, in the user's language;
  // without it, the engine's own page shows.
  std::string failure_heading;
};

// The system's own web view, through the programs in `program_folder`. The error is the text to show.
Result<std::unique_ptr<WebView>> open_web_view(const std::string& program_folder,
                                               const WebViewRequest& request);

}  // namespace zov::platform
