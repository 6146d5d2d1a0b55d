#include "localization/message_table.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "localization/language_table.h"
#include "platform/file_contents.h"
#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::array<std::string_view, kMessageCount> kDefaults = {
    "",
    "Please install the common controls update from Microsoft before attempting to install "
    "this product.",
    "Setup resource not found",
    "Setup resource decompression failure",
    "Setup database not found",
    "Runtime error in install: ",
    "bytes",
    "KB",
    "MB",
    "Attempting to get value of undefined variable ",
    "Attempting to set value of undefined variable ",
    "Copying: ",
    "Unable to copy installation data to local folders",
    "Downloading Web Media: ",
    "Unable to download installation data from the web",
    "Extracting Web Media: ",
    "Unable to extract installation data downloaded from the web",
    "Please locate your original setup sources to continue operation",
    "Original setup sources required to complete operation, sources not found",
    "General setup failure",
    "Runtime error in setup script:",
    "% complete",
    "bytes received",
    "Are you sure you want to cancel?",
    "Fatal Error",
    "Error",
    "Warning",
    "Message",
    "Files in Use",
    "Out of Disk Space",
    // 30 + download status code
    "",
    "Locating resource",
    "Connecting to",
    "Redirecting to",
    "Beginning data transfer",
    "Transferring data",
    "Finishing data transfer",
    "Beginning component download",
    "Installing components",
    "Finishing component download",
    "Resuming broken download",
    "Requesting data",
    "CLASSID available",
    "Download data recognized",
    "Saving download information",
    "Beginning synchronous operation",
    "Finishing synchronous operation",
    "Beginning data upload",
    "Uploading data",
    "Finishing data upload",
    "Protocol CLASSID",
    "Encoding",
    "Download data recognized and verified",
    "Class install location",
    "Decoding",
    "Loading data handler",
    "Content disposition attach",
    "Download data filtered",
    "CLSID can instantiate",
    "COM services unavailable",
    "Direct bind",
    "Unrecognized download data",
    "Detecting proxy information",
    "Accept ranges",
    // 64
    "A previously executed setup still has pending operations on the system. Please restart "
    "your computer before attempting to install this product.",
    "Unable to play Flash movie",
    "Brennic Wizard",
    "Brennic is preparing the Brennic Wizard which will install this application. Please wait.",
    "Retry Download?",
    "Downloading of installation data from the web has failed. Would you like to try again?",
    " Proxy Information (optional) ",
    "Proxy &Server:",
    "Proxy &Port:",
    "If you choose No, setup will exit. However, you will be able to resume your download from "
    "where it left off when you re-run setup.",
    "&Yes",
    "&No",
    "Retry Extraction?",
    "Extraction of installation data downloaded from the web has failed. What would you like to "
    "do?",
    "&Download a fresh copy of the installation data.",
    "Try to &extract the existing download data again.",
    "If you choose Cancel, setup will exit. Your existing download data will be preserved.",
    "&OK",
    "&Cancel",
    "Proxy &User:",
    "Proxy Pass&word:",
    "Downloading of installation data from the web has failed. Please make sure you are "
    "connected to the Internet.",
    "Would you like to:",
    "Try to &resume the broken download?",
    "Download a &new copy of the data instead?",
    "If you choose Cancel, setup will exit. However, you will be able to resume your download "
    "from where it left off when you re-run setup.",
    "Select Setup Language",
    "Please select the language to use during the installation:",
    "Will be &installed on local hard drive",
    "&Entire feature will be installed on local hard drive",
    "Entire feature will be &unavailable",
};

// Where each line of a translation block goes: runs of block lines mapped to
// runs of messages. Block lines 91 to 111 carry texts the engine no longer has.
struct BlockRun {
  int firstLine;  // 1-based block line
  int lastLine;
  int firstMessage;
};
constexpr BlockRun kBlockRuns[] = {
    {1, 22, 1},   {23, 39, 66}, {40, 40, 23}, {41, 42, 83},   {43, 48, 24},
    {49, 53, 85}, {54, 88, 30}, {89, 90, 90}, {112, 112, 65}, {113, 115, 92},
};

using Block = std::array<std::string, kTranslationBlockLines>;

// A message file is small; a line longer than this means the file is not one.
constexpr std::size_t kMaxLineLength = 64 * 1024;

enum class LineRead { kLine, kEnd, kTooLong };

// Hands out the lines of a file's text one at a time.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  // One text line without its line end (CR LF or LF).
  LineRead readLine(std::string& line) {
    if (rest_.empty()) return LineRead::kEnd;
    const std::size_t end = std::min(rest_.find('\n'), rest_.size());
    if (end > kMaxLineLength) return LineRead::kTooLong;
    line.assign(rest_.substr(0, end));
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineRead::kLine;
  }

  // Reads a whole block; stops where the text ends inside it.
  LineRead readBlock(Block& block) {
    for (auto& line : block) {
      LineRead read = readLine(line);
      if (read != LineRead::kLine) return read;
    }
    return LineRead::kLine;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::string_view DefaultMessageText(int number) {
  if (number < 0 || number >= kMessageCount) return {};
  return kDefaults[number];
}

std::vector<std::string> TranslationBlockLines(const std::function<std::string(int)>& message) {
  std::vector<std::string> lines(kTranslationBlockLines);
  for (const BlockRun& run : kBlockRuns) {
    for (int line = run.firstLine; line <= run.lastLine; ++line) {
      lines[line - 1] = message(run.firstMessage + line - run.firstLine);
    }
  }
  return lines;
}

MessageTable::MessageTable() { reset(); }

void MessageTable::reset() {
  std::unique_lock lock(mutex_);
  for (int i = 0; i < kMessageCount; ++i) texts_[i] = kDefaults[i];
}

std::string MessageTable::text(int number) const {
  if (number < 0 || number >= kMessageCount) return {};
  std::shared_lock lock(mutex_);
  return texts_[number];
}

LoadOutcome MessageTable::loadFile(const std::string& path, std::string_view userLanguageName) {
  const platform::FileContents file = platform::readFileContents(path);
  if (file.status != platform::FileReadStatus::kRead) return {"cannot open message file " + path};
  LoadOutcome outcome = loadText(file.bytes, userLanguageName);
  if (!outcome) outcome.error += ": " + path;
  return outcome;
}

LoadOutcome MessageTable::loadText(std::string_view text, std::string_view userLanguageName) {
  // Read everything first, then apply the chosen block in one step: readers
  // on other threads never see half a language.
  LineReader in(text);
  std::optional<Block> chosen;
  Block block;
  LineRead read = in.readBlock(block);
  if (read == LineRead::kLine) chosen = block;
  std::string name;
  while (read == LineRead::kLine) {
    read = in.readLine(name);
    if (read != LineRead::kLine) break;
    read = in.readBlock(block);
    if (read != LineRead::kLine) break;
    chosen = block;
    if (equalsIgnoringAsciiCase(name, userLanguageName)) break;
  }
  if (read == LineRead::kTooLong) return {"message file has an overlong line"};
  if (!chosen) return {"message file holds no complete translation block"};

  std::unique_lock lock(mutex_);
  for (const BlockRun& run : kBlockRuns) {
    for (int line = run.firstLine; line <= run.lastLine; ++line) {
      texts_[run.firstMessage + line - run.firstLine] = std::move((*chosen)[line - 1]);
    }
  }
  return {};
}

MessageTable& processMessageTable() {
  static MessageTable table;
  return table;
}

std::string messageText(int number) { return processMessageTable().text(number); }

LoadOutcome LoadMessageFile(const std::string& path) {
  return processMessageTable().loadFile(path, UserLanguageName());
}

}  // namespace brennic
