// What a click on a link of a dialog's HTML page does, and the file a page's
// meta refresh names. The dialog runtime acts on these; the viewer follows
// every link that is not handled here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brennic::ui {

// Only this much of a link is looked at.
inline constexpr std::size_t kHotSpotLinkLimit = 255;

enum class HotSpotKind : std::uint8_t {
  kViewer,   // left to the viewer: another file type, a secure web link, anything else
  kSound,    // a relative or file link to a .WAV file: played asynchronously
  kProgram,  // a relative or file link to an .EXE file: started with the parameters
  kShell,    // a mail or plain web link: opened with the shell's default handler
};

struct HotSpotAction {
  HotSpotKind kind = HotSpotKind::kViewer;
  // kSound and kProgram: the link's file part, still to be resolved against
  // the page shown, and the parameter text after it.
  std::string file;
  std::string parameters;
};

// A relative link (no ":" before its third character, a drive letter
// included) or a "file:" link is split at its first blank, else at its first
// "?", into a file part and parameters; its extension chooses between a sound,
// a program and the viewer. Otherwise a link holding "mailto:" or "http:" (in
// any letter case) goes to the shell.
HotSpotAction ClassifyHotSpot(std::string_view url);
// The kind of a file link by its extension (".WAV", ".EXE", any letter case),
// for the file part once the viewer resolved it against the page shown.
HotSpotKind FileLinkKind(std::string_view file);

// The file name of a meta refresh URL: each "%" with two hexadecimal digits
// becomes that character (from the second character on, stopping at the
// first "%" without two digits); a URL holding "/" then loses a leading
// "file:///" or "file://", and its "|" become ":" and its "/" become "\".
std::string DecodeMetaRefreshUrl(std::string_view url);

}  // namespace brennic::ui
