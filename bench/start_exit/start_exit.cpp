// Preloaded into a program by `zov_bench start`: the program starts as it always does, its libraries loaded
// and bound and its static objects built, and then it leaves, through exit, where its main would begin.
#include <dlfcn.h>

namespace {

using Main = int(int, char**, char**);
using Start = int(Main*, int, char**, void (*)(), void (*)(), void (*)(), void*);

int leave_at_once(int, char**, char**) {
  return 0;
}

}  // namespace

extern "C" int __libc_start_main(Main*, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*rtld_fini)(), void* stack_end) {
  auto* const start = reinterpret_cast<Start*>(dlsym(RTLD_NEXT, "__libc_start_main"));
  return start(leave_at_once, argc, argv, init, fini, rtld_fini, stack_end);
}
