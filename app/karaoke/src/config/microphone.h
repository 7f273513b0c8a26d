// The live input as it is kept between runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zov::config {

struct MicSettings {
  static std::vector<std::vector<float>> default_strips();

  bool enabled = false;  // the input was open when last saved
  std::optional<std::string> device;
  // The singer's strip, then the instrument's. A file may hold more, fewer or shorter ones.
  std::vector<std::vector<float>> strips = default_strips();
  bool feature = true;                       // off hides the live input altogether
  bool auto_on = false;                      // the singer's strip switches itself on at a voice
  std::vector<bool> start_on{false, false};  // per strip: on when the player starts

  bool operator==(const MicSettings&) const = default;
};

}  // namespace zov::config
