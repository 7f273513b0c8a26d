// Short messages on the karaoke screen: the only way in which the running player tells the user of a result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zov::player {

struct Host;

struct Toast {
  std::string text;  // translated
  double time = 0;   // when it was pushed, on the UI clock; once `showing`, when it began to show
  bool error = false;
  std::string kind;      // of the lasting failure that it tells of, if any
  bool showing = false;  // whether a frame after the one that pushed it has come

  double lifetime() const { return error ? 7.0 : 3.5; }
};

struct Toasts {
  // A toast is stamped with `clock`, the UI clock, and asks the host for a frame.
  Toasts(const Host& host, const double& clock) : host(host), clock(clock) {}

  const Host& host;
  const double& clock;
  std::vector<Toast> shown;          // oldest first
  std::vector<std::string> failing;  // the kinds of repeated failure already told of
};

// Each takes a Thai text, or what `trf` made of one.
void notify(Toasts& toasts, std::string_view text);
void notify_error(Toasts& toasts, std::string_view text);
// For a failure that the maker may need to know of too.
void report_error(Toasts& toasts, std::string_view text);
// For a failure that the player meets again and again while it lasts, as a sound card that is tried again
// every 5 seconds while it is gone: told of once, and again only after `failure_ended` for its kind, which
// also takes back a toast of it that is still shown, so that no toast says what is no longer true.
void report_failure(Toasts& toasts, std::string_view kind, std::string_view text);
void failure_ended(Toasts& toasts, std::string_view kind);
// Takes back a toast that has turned out untrue, given by the Thai text it was shown with.
void withdraw(Toasts& toasts, std::string_view text);

// A toast's time on the screen begins with the first frame after the one that pushed it: a long frame, as a
// busy machine's or one that opens a damaged catalogue, would otherwise spend it before the toast could be
// seen.
void expire_toasts(Toasts& toasts, double now);

}  // namespace zov::player
