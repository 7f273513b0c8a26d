// A verb of zov_bench is one file in this folder that defines a `Verb`.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "zov_base/result.h"

namespace zov::bench {

// One member of the JSON object that a verb prints.
struct Figure {
  std::string name;
  std::variant<std::nullptr_t, double, std::size_t, std::string> value;
};
using Figures = std::vector<Figure>;
using Arguments = std::span<const std::string>;

struct Verb {
  using Run = Result<Figures> (*)(Arguments);
  // `usage` names the arguments, such as "BANK SONG.mid [SECONDS]"; their number is checked against it.
  Verb(std::string_view name, std::string_view usage, Run run);

  std::string_view name;
  std::string_view usage;
  Run run;
};

// Processor time of the whole process so far.
double cpu_seconds();
// The memory of the process that is in RAM now.
std::size_t resident_bytes();
// The median wall time of `runs` calls.
double median_ms(int runs, const std::function<void()>& work);

}  // namespace zov::bench
