// The player's list of sound devices, as `zov_karaoke --list` prints it, from a small part of the build: what
// scripts/run shows for `--list` while the player is not built yet.
#include <cstdio>

#include "app/device_list.h"

int main() {
  const std::string text = zov::player::device_list(zov::synth::audio::system_backend());
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
