#pragma once

// What every tool does with its command line before anything else: --help
// (or -h) prints the usage on stdout and ends the run; an option the tool
// does not know is refused with the usage on stderr. The tools' options all
// take a value, so the word after a known option is never read as one.

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tools {

// The exit status when the arguments end the run here (0 for help, 2 for an
// unknown option), nothing when the tool goes on.
std::optional<int> answerUsage(std::span<const std::string> arguments, std::string_view usage,
                               std::initializer_list<std::string_view> options, std::ostream& out, std::ostream& err);

// The same for main's arguments, on stdout and stderr.
std::optional<int> answerUsage(int argc, char** argv, std::string_view usage,
                               std::initializer_list<std::string_view> options = {});

}  // namespace tools
