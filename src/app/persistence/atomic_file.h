#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sol {

// Replaces `target` so that it holds either its old content or all of the
// new one, whatever happens meanwhile: the content goes to a temporary file
// in the same folder, is flushed to the disk, and is then renamed over the
// target. A failure is reported on stderr, the old file stays, and false is
// returned.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view content);

// The two halves of writeFileAtomically. The first writes and flushes the
// temporary file beside the target and returns its path; the second renames
// it over the target.
std::optional<std::filesystem::path> writeTemporarySibling(const std::filesystem::path& target,
                                                           std::string_view content);
bool replaceWithTemporary(const std::filesystem::path& temporary,
                          const std::filesystem::path& target);

}  // namespace sol
