#pragma once
// Path texts as scripts and the engine write them: parts separated by "\",
// a drive "C:" or a network root "\\server\share" in front. Pure text work:
// nothing here looks at the file system.

#include <string>
#include <string_view>

namespace brennic {

// What happens to a pair of backslashes that opens the text.
enum class LeadingPair {
  kKeep,      // stays a pair, so network paths survive
  kCollapse,  // becomes one like every other pair
};

// Replaces each pair of consecutive backslashes by one, left to right without
// overlap ("\\\" gives "\\"). With LeadingPair::kKeep a text that began with
// two backslashes gets one put back in front.
[[nodiscard]] std::string collapseDoubledBackslashes(std::string_view text,
                                                     LeadingPair leading = LeadingPair::kKeep);

// |path| with one backslash added unless it ends with one; empty stays empty.
[[nodiscard]] std::string withTrailingBackslash(std::string_view path);
// |path| with one trailing backslash removed when it ends with one.
[[nodiscard]] std::string withoutTrailingBackslash(std::string_view path);

// The folder part: the text up to and including the last "\" or ":"; empty
// when there is neither.
[[nodiscard]] std::string_view folderPart(std::string_view path);
// The file part: the text after the last "\" or ":"; all of it when there is
// neither.
[[nodiscard]] std::string_view filePart(std::string_view path);
// The root: "C:" for a path with a drive, "\\server\share" for a network path
// (all of it when nothing follows the share); empty for other paths.
[[nodiscard]] std::string_view rootPart(std::string_view path);

}  // namespace brennic
