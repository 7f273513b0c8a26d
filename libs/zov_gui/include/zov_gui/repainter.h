// Wakes the window from any thread. A copy may outlive the window.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace zov::gui {

class Repainter {
 public:
  Repainter();

  // Asks for a frame, now or within a delay in seconds. The earliest request wins.
  void request(double delay = 0) const;
  void operator()() const { request(); }

  // For the runner: `wake` is called on the asking thread. Set an empty one before the loop goes away.
  void on_request(std::function<void()> wake) const;
  // For the context: the shortest delay asked for since the last call.
  std::optional<double> take() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zov::gui
