#pragma once
// The instance data file of a cached product instance, which is also the
// format of saved feature selections. ANSI text, CR LF line ends:
//
//   component names               one per line, then "$"
//   component states              "TRUE"/"FALSE", one per name, then "$"
//   deleted components            then "$"
//   hidden components             then "$"
//   choice-disabled components    then "$"
//   component sizes               name and size lines, then "$"
//   TARGETDIR, ALLUSERS, STARTMENU
//   data folder (short form)      an empty line in a feature-selection file
//   persisted variables           name, value; ... in the order first persisted
//   "ZETH64WOW", 64-bit mode      "Win32", "x64" or "ia64"
//   "OVERRIDECACHE", its value
//
// A file is complete only with its trailer and the line end after it: one
// that ends earlier was cut short and is refused as a whole. Every line break inside a text is
// written as "$NEWLINE$" (which expands back to CR LF), so no value can split a line.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "components/component_lists.h"

namespace brennic {

// A damaged (cut short, malformed) or unreadable instance data file. Nothing
// of such a file has been applied.
class InstanceDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kSixtyFourBitMarker = "ZETH64WOW";
inline constexpr std::string_view kCacheOverrideName = "OVERRIDECACHE";

using VariableValues = std::vector<std::pair<std::string, std::string>>;

struct InstanceData {
  SavedComponentLists components;
  std::string targetFolder;  // TARGETDIR
  std::string allUsers;      // ALLUSERS
  std::string startMenu;     // STARTMENU
  std::string dataFolder;    // short form; empty in a feature-selection file
  VariableValues persisted;  // name and value, in the order first persisted
  std::string sixtyFourBitMode;
  // The pair after the mode: normally OVERRIDECACHE and its value; set as a
  // variable, never persisted.
  std::pair<std::string, std::string> trailer;
  bool operator==(const InstanceData&) const = default;
};

// The file's text. A name list entry, state or size pair that is exactly "$"
// cannot be kept apart from the list ends and is left out; a persisted
// variable named "ZETH64WOW" would read as the trailer and is left out too.
std::string formatInstanceData(const InstanceData& data);

// Reads a whole file's text (CR LF, LF or CR line ends). Throws
// InstanceDataError when the text is cut short or malformed: a last line
// without its line end, fewer than six
// lists, names and states of different lengths, an odd number of size lines,
// the four lines after the lists missing, an empty or unpaired variable
// name, no trailer, an unknown 64-bit mode, or anything but empty lines after
// the trailer.
InstanceData parseInstanceData(std::string_view text);

// The refreshed text of an existing file: its lines up to and including the
// sixth "$" line and the four lines after it unchanged, then the persisted
// variables and the trailer as given. Only that leading part of the old text
// must be intact; anything after it is dropped. Throws InstanceDataError when
// the leading part is cut short.
std::string refreshInstanceDataText(std::string_view existing, const VariableValues& persisted,
                                    std::string_view sixtyFourBitMode,
                                    const std::pair<std::string, std::string>& trailer);

}  // namespace brennic
