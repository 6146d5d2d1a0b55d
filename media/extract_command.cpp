#include "media/extract_command.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

#include "localization/message_table.h"
#include "media/seven_zip_wrap.h"
#include "script/handler_context.h"
#include "script/path_text.h"
#include "script/variable_manager.h"
#include "script/worker_runner.h"
#include "system/system_view.h"

namespace brennic {

namespace {

inline constexpr std::string_view kSuccessText = "SUCCESS";

struct DirectExtraction {
  std::string archive;
  std::string destination;
  std::string password;
  bool overwrite = false;
  bool keepPaths = false;
};

// The wrapper's password slot and overwrite answer are process-wide, so
// extractions never overlap: one that starts while an abandoned one still
// runs waits on its worker thread for that one's end.
std::mutex gExtractionMutex;

// The library calls the progress callback on the thread that extracts, and
// gives it no context: the worker's control is found through the thread.
thread_local WorkerControl* tExtractingWorker = nullptr;

std::int32_t VEK_CALL publishExtractionProgress(const char* path, std::uint64_t done,
                                                std::uint64_t total) {
  WorkerControl* control = tExtractingWorker;
  if (control == nullptr) return 1;
  const std::int64_t percentage = extractionPercentage(done, total);
  std::string text(filePart(path != nullptr ? path : ""));
  text += ", " + std::to_string(percentage) + messageText(kMsgPercentComplete);
  control->publishProgress(text, 0, 100, percentage);
  return control->stopRequested() ? 0 : 1;
}

// The worker's body: "SUCCESS" or the wrapper's error text.
std::string extractOnWorker(const DirectExtraction& request, WorkerControl& control) {
  const std::lock_guard<std::mutex> lock(gExtractionMutex);
  tExtractingWorker = &control;
  std::string error;
  const bool extracted =
      ExtractArchiveFiles(request.archive, request.password, request.destination, request.keepPaths,
                          request.overwrite, error, nullptr, publishExtractionProgress);
  tExtractingWorker = nullptr;
  return extracted ? std::string(kSuccessText) : error;
}

std::string foldedPath(const HandlerContext& context, int k) {
  return viewPath(collapseDoubledBackslashes(context.expandedParameter(k), LeadingPair::kKeep));
}

// 1 archive, 2 destination folder (both expanded, doubled backslashes folded
// with a leading pair kept; the destination is created with its parents),
// 3 result variable (optional: "SUCCESS" or the error text), 4 password
// (expanded), 5 overwrite flag, 6 keep-paths flag. Failures never raise: they
// show in the result variable only.
void extractSevenZipArchiveCommand(HandlerContext& context) {
  DirectExtraction request;
  request.archive = foldedPath(context, 1);
  request.destination = foldedPath(context, 2);
  request.password = context.expandedParameter(4);
  request.overwrite = IsTrue(context.parameter(5));
  request.keepPaths = IsTrue(context.parameter(6));

  // The worker owns what it uses: the wait may give up on it (worker_runner.h).
  auto outcome = std::make_shared<std::string>();
  const WorkerResult result =
      RunWorker(context.run(), context.host(),
                [request = std::move(request), outcome](WorkerControl& control) {
                  *outcome = extractOnWorker(request, control);
                });
  context.setResult(context.parameter(3), result.completed() ? *outcome : result.errorText);
}

constexpr std::array kCommands = {
    CommandEntry{"Extract 7Zip Archive", extractSevenZipArchiveCommand,
                 CommandFlag::kUses64BitView},
};

}  // namespace

std::span<const CommandEntry> mediaCommands() { return kCommands; }

std::int64_t extractionPercentage(std::uint64_t done, std::uint64_t total) {
  if (total == 0 || done >= total) return 100;
  // done < total: the quotient is below 100 and done × 100 only overflows
  // for totals beyond any disk.
  const std::uint64_t hundredths = total <= std::numeric_limits<std::uint64_t>::max() / 100
                                       ? done * 100 / total
                                       : done / (total / 100);
  return static_cast<std::int64_t>(std::min<std::uint64_t>(hundredths + 1, 100));
}

}  // namespace brennic
