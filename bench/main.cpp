/*
 * Runs the verb named by the first argument and prints its figures as one JSON object. Each `Verb`
 * enters a shared list as it is constructed, and `run` searches that list. When none fits, the
 * usage text goes to stderr and the exit code is 1.
 */
#include <algorithm>

#include "bench.h"
#include "zov_base/overloaded.h"
#include "zov_base/text.h"
#include "zov_base/time.h"
#include "zov_json/json.h"

namespace zov::bench {
namespace {

// A static inside the function exists from the first call, so verbs in other files can register in
// whatever order those files are initialised.
std::vector<const Verb*>& verbs() {
  static std::vector<const Verb*> all;
  return all;
}

// Each '[' makes one name optional: "MARKS [SONG.zov]" has two names and one bracket, so 1 or 2
// arguments pass, and 0 or 3 do not.
bool takes(const Verb& verb, std::size_t count) {
  const auto names = verb.usage.empty() ? std::vector<std::string_view>{} : split(verb.usage, ' ');
  const std::size_t optional = std::ranges::count(verb.usage, '[');
  return count <= names.size() && count + optional >= names.size();
}

Result<Figures> run(Arguments arguments) {
  std::ranges::sort(verbs(), {}, &Verb::name);
  std::string usage = "usage:";
  for (const auto* verb : verbs()) {
    // A known verb with a wrong number of arguments also falls through to the usage text.
    if (!arguments.empty() && arguments[0] == verb->name && takes(*verb, arguments.size() - 1)) {
      return verb->run(arguments.subspan(1));
    }
    usage += fmt::format("\n  zov_bench {} {}", verb->name, verb->usage);
  }
  return fail(usage);
}

std::string to_json(const Figures& figures) {
  json::Writer out;
  out.begin_object();
  for (const auto& figure : figures) {
    out.key(figure.name);
    std::visit(
        Overloaded{[&](std::nullptr_t) { out.null(); }, [&](const auto& value) { write_value(out, value); }},
        figure.value);
  }
  out.end_object();
  return out.take();
}

}  // namespace

Verb::Verb(std::string_view name, std::string_view usage, Run run) : name(name), usage(usage), run(run) {
  // The list keeps the address, so a verb must outlive every call of `run`, as a namespace-scope
  // constant does.
  verbs().push_back(this);
}

double median_ms(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  for (auto& time : times) {
    const double start = steady_seconds();
    work();
    time = (steady_seconds() - start) * 1000;
  }
  std::ranges::sort(times);
  // For an even count this is the upper of the two middle times: 90 runs give index 45. `runs`
  // must be at least 1.
  return times[times.size() / 2];
}

}  // namespace zov::bench

int main(int argc, char** argv) {
  const auto figures = zov::bench::run(std::vector<std::string>(argv + 1, argv + argc));
  if (!figures) {
    fmt::print(stderr, "{}\n", figures.error().message);
    return 1;
  }
  fmt::print("{}\n", zov::bench::to_json(*figures));
}
