/*
 * Scans the arguments left to right, and the first help request or unknown option decides the exit
 * status; the argc/argv form only copies its strings and calls the stream form.
 */
#include "usage/tool_usage.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

namespace tools {
namespace {

// "-3" is a number and "-" alone names standard input; neither is an option.
bool looksLikeOption(const std::string& argument) {
  // The size test guards argument[1]; the cast is needed because isdigit is undefined for negative
  // char values.
  return argument.size() > 1 && argument[0] == '-' && std::isdigit(static_cast<unsigned char>(argument[1])) == 0;
}

}  // namespace

std::optional<int> answerUsage(std::span<const std::string> arguments, std::string_view usage,
                               std::initializer_list<std::string_view> options, std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      out << usage;
      return 0;
    }
    if (std::find(options.begin(), options.end(), argument) != options.end()) {
      // Together with the loop's own step this skips two words, so in --size --help the second is
      // not seen as a request.
      ++i;  // its value
    } else if (looksLikeOption(argument)) {
      err << "unknown option \"" << argument << "\"\n" << usage;
      return 2;
    }
  }
  return std::nullopt;
}

std::optional<int> answerUsage(int argc, char** argv, std::string_view usage,
                               std::initializer_list<std::string_view> options) {
  // min drops the program name, yet leaves an empty range when argc is 0.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  return answerUsage(arguments, usage, options, std::cout, std::cerr);
}

}  // namespace tools
