// The engine's own texts: one numbered table with English defaults that a
// message file can replace for a language.
//
// Every window, progress text and error of the engine reads its text from here
// at the moment it shows it, so a table replaced during the run takes effect
// from then on. Reads are safe from any thread; only the script's thread loads
// files.
#pragma once

#include <array>
#include <functional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

inline constexpr int kMessageCount = 95;

// Message numbers used by the engine's code.
inline constexpr int kMsgCommonControlsMissing = 1;
inline constexpr int kMsgSetupResourceNotFound = 2;
inline constexpr int kMsgSetupResourceDecompressionFailure = 3;
inline constexpr int kMsgSetupDatabaseNotFound = 4;
inline constexpr int kMsgRuntimeErrorInInstall = 5;
inline constexpr int kMsgBytes = 6;
inline constexpr int kMsgKilobytes = 7;
inline constexpr int kMsgMegabytes = 8;
inline constexpr int kMsgGetUndefinedVariable = 9;
inline constexpr int kMsgSetUndefinedVariable = 10;
inline constexpr int kMsgCopying = 11;
inline constexpr int kMsgMediaCopyFailed = 12;
inline constexpr int kMsgDownloadingWebMedia = 13;
inline constexpr int kMsgWebDownloadFailed = 14;
inline constexpr int kMsgExtractingWebMedia = 15;
inline constexpr int kMsgWebExtractionFailed = 16;
inline constexpr int kMsgLocateOriginalSources = 17;
inline constexpr int kMsgOriginalSourcesNotFound = 18;
inline constexpr int kMsgGeneralSetupFailure = 19;
// 20, the prefix of a script runtime error, is named by the interpreter that
// shows it (script/interpreter.h).
inline constexpr int kMsgPercentComplete = 21;
inline constexpr int kMsgBytesReceived = 22;
inline constexpr int kMsgConfirmCancel = 23;
inline constexpr int kMsgFatalError = 24;
inline constexpr int kMsgError = 25;
inline constexpr int kMsgWarning = 26;
inline constexpr int kMsgMessage = 27;
inline constexpr int kMsgFilesInUse = 28;
inline constexpr int kMsgOutOfDiskSpace = 29;
// Download status n of the system's URL download callback shows message
// kMsgDownloadStatusBase + n, for n from 0 to kMaxDownloadStatus.
inline constexpr int kMsgDownloadStatusBase = 30;
inline constexpr int kMaxDownloadStatus = 33;
inline constexpr int kMsgPendingOperations = 64;
inline constexpr int kMsgFlashMovieFailed = 65;
inline constexpr int kMsgPreparingCaption = 66;
inline constexpr int kMsgPreparingLabel = 67;
inline constexpr int kMsgRetryDownloadCaption = 68;
inline constexpr int kMsgRetryDownloadQuestion = 69;
inline constexpr int kMsgProxyInformation = 70;
inline constexpr int kMsgProxyServer = 71;
inline constexpr int kMsgProxyPort = 72;
inline constexpr int kMsgRetryDownloadNoHint = 73;
inline constexpr int kMsgYesButton = 74;
inline constexpr int kMsgNoButton = 75;
inline constexpr int kMsgRetryExtractionCaption = 76;
inline constexpr int kMsgRetryExtractionQuestion = 77;
inline constexpr int kMsgDownloadFreshCopy = 78;
inline constexpr int kMsgExtractAgain = 79;
inline constexpr int kMsgRetryExtractionCancelHint = 80;
inline constexpr int kMsgOkButton = 81;
inline constexpr int kMsgCancelButton = 82;
inline constexpr int kMsgProxyUser = 83;
inline constexpr int kMsgProxyPassword = 84;
inline constexpr int kMsgResumeDownloadFailed = 85;
inline constexpr int kMsgWouldYouLikeTo = 86;
inline constexpr int kMsgResumeBrokenDownload = 87;
inline constexpr int kMsgDownloadNewCopy = 88;
inline constexpr int kMsgResumeCancelHint = 89;
inline constexpr int kMsgSelectLanguageCaption = 90;
inline constexpr int kMsgSelectLanguageLabel = 91;
inline constexpr int kMsgInstallOnLocalDrive = 92;
inline constexpr int kMsgInstallEntireFeature = 93;
inline constexpr int kMsgEntireFeatureUnavailable = 94;

// Lines of one translation block in a message file.
inline constexpr int kTranslationBlockLines = 115;

// The English default of a message; empty outside 0..94.
std::string_view DefaultMessageText(int number);

// The 115 lines of a translation block that sets every message 1 to 94 to
// message(number); the lines the engine skips are left empty. Loading the
// block back with MessageTable::loadFile gives the same texts.
std::vector<std::string> TranslationBlockLines(const std::function<std::string(int)>& message);

// Outcome of loading a file: an empty error means success.
struct LoadOutcome {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

class MessageTable {
 public:
  MessageTable();  // holds the English defaults

  // The current text of a message; the empty text for a number outside 0..94.
  std::string text(int number) const;

  // Replaces messages 1 to 94 from a message file: its first translation
  // block, then each language section in turn, stopping at the first section
  // whose name equals userLanguageName case-insensitively. The last complete
  // block read wins. A block cut short by the end of the file, or a file that
  // cannot be read at all, changes nothing of its own: the table keeps the
  // texts of the last complete block (or its previous texts). Message 0 is
  // never replaced. On failure the table is untouched.
  // |path| is system code page text.
  LoadOutcome loadFile(const std::string& path, std::string_view userLanguageName);
  // The same for the text of a message file already read.
  LoadOutcome loadText(std::string_view text, std::string_view userLanguageName);

  // Back to the English defaults.
  void reset();

 private:
  mutable std::shared_mutex mutex_;
  std::array<std::string, kMessageCount> texts_;
};

// The table of the process.
MessageTable& processMessageTable();

// Message `number` of the process table. The text, not the name: <windows.h>
// defines GetMessage as a macro, so the entry point that links is
// messageText(); GetMessage is an inline alias that survives the macro.
std::string messageText(int number);
inline std::string GetMessage(int number) { return messageText(number); }

// Loads a message file into the process table, choosing the section of the
// user's Windows language (LanguageNameOf(LocaleLanguageId(true, false))).
LoadOutcome LoadMessageFile(const std::string& path);

}  // namespace brennic
