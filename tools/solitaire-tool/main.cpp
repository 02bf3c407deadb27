/*
 * Passes the words after the program name to runTool and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tool_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return sol::tool::runTool(arguments, std::cout, std::cerr);
}
