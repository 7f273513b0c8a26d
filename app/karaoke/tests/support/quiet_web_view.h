// A web view for tests: it shows nothing and answers nothing, and it has failed once its text is set.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/media.h"

namespace zov::player {

struct QuietWebView : WebView {
  explicit QuietWebView(std::shared_ptr<std::optional<std::string>> failed = nullptr)
      : failed(std::move(failed)) {}
  void set_bounds(ViewBounds) override {}
  void navigate(const std::string&) override {}
  void evaluate(const std::string&) override {}
  std::vector<std::string> take_results() override { return {}; }
  std::vector<std::string> take_messages() override { return {}; }
  bool escape_down() const override { return false; }
  std::optional<std::string> failure() const override { return failed ? *failed : std::nullopt; }
  std::shared_ptr<std::optional<std::string>> failed;
};

}  // namespace zov::player
