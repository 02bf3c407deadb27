#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace sol::tool {

// Runs the tool with its arguments (without the program name): the first
// names the command. Returns the process exit status.
int runTool(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace sol::tool
