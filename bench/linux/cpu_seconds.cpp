#include <ctime>

#include "bench.h"

namespace zov::bench {

double cpu_seconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace zov::bench
