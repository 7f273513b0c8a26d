// The way into and out of each of our programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zov::platform {

// The whole of `main`. Runs `body` on the UTF-8 arguments (without the program's name), turns a panic
// into exit code 101, and sees to it that no worker is still running when the statics are destroyed.
int run_program(int argc, char** argv, const std::function<int(std::vector<std::string>)>& body);

// Lets a windowed program print to the console that it was started from.
void attach_console();

}  // namespace zov::platform
