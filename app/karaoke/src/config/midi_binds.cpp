/*
 * Learning one binding can remove two others: one that shares its trigger, another its action.
 */
#include "config/midi_binds.h"

namespace zov::config {

void learn(std::vector<Bind>& binds, Bind bind) {
  std::erase_if(binds,
                [&](const Bind& old) { return old.trigger == bind.trigger || old.action == bind.action; });
  binds.push_back(bind);
}

}  // namespace zov::config
