#include "installer/command_line.h"

namespace brennic {
namespace {

// Built with append: GCC 12 at -O3 misreads a literal + text as an
// overlapping copy.
std::string quotedWhen(bool quote, std::string_view value) {
  if (!quote) return std::string(value);
  std::string quoted = "\"";
  quoted.append(value).append("\"");
  return quoted;
}

std::string secretItems(const CommandLineRequest& request) {
  std::string items;
  for (const auto& [name, value] : request.secretProperties) {
    items.append(name).append("=\"");
    for (char c : value) items.append(c == '"' ? 2 : 1, c);
    items.append("\" ");
  }
  return items;
}

}  // namespace

std::string installerCommandLine(const CommandLineRequest& request) {
  std::string line = request.allUsers ? "ALLUSERS=1 " : "ALLUSERS=\"\" ";
  if (request.disableRollback) line += "DISABLEROLLBACK=1 ";
  if (request.disableRestartManager) line += "MSIRESTARTMANAGERCONTROL=Disable ";
  const bool quote = request.sourceNeedsQuotes;

  if (request.kind == InstallerRunKind::kPatch) {
    return "ADDLOCAL=ALL " + line + "SRCDIR=" + quotedWhen(quote, request.patchSourceFolder) +
           " SRCDIREX=" + quotedWhen(quote, request.patchSourceFolder) + " ";
  }
  std::string prefix;
  if (request.kind == InstallerRunKind::kRemove) {
    prefix = "REMOVE=ALL ";
  } else {
    line += "ARPSYSTEMCOMPONENT=1 ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 ARPINSTALLLOCATION=\"" +
            request.installLocation + "\" ";
    if (request.productInstalled && request.kind == InstallerRunKind::kInstall) {
      prefix = request.advertisedMarker ? "ADDLOCAL=ALL ADVERTISE=\"\" "
                                        : "REINSTALL=ALL REINSTALLMODE=vomus ";
    } else if (request.productInstalled) {
      prefix = "REINSTALL=ALL REINSTALLMODE=vomus ";
    } else {
      prefix = request.kind == InstallerRunKind::kAdvertise ? "ADVERTISE=ALL " : "ADDLOCAL=ALL ";
    }
  }
  std::string sourceList = request.sourceFolder + ";" + request.packageFolder;
  sourceList =
      quotedWhen(request.sourceNeedsQuotes || request.packageFolderNeedsQuotes, sourceList);
  return prefix + line + "SRCDIR=" + quotedWhen(quote, request.sourceFolder) +
         " SOURCELIST=" + sourceList +
         " MEDIAPACKAGEPATH=" + quotedWhen(quote, request.mediaPackagePath) + " REBOOT=R " +
         secretItems(request);
}

std::string mediaPackagePath(std::string_view sourceFolder) {
  std::string_view folder = sourceFolder;
  if (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  const std::size_t lastSeparator = folder.rfind('\\');
  folder = lastSeparator == std::string_view::npos ? std::string_view()
                                                   : folder.substr(0, lastSeparator);
  std::string parent = std::string(folder) + "\\";
  if (parent.size() >= 2 && parent[1] == ':') return parent.substr(2);
  if (parent.rfind("\\\\", 0) == 0) {
    const std::size_t server = parent.find('\\', 2);
    const std::size_t share = server == std::string::npos ? server : parent.find('\\', server + 1);
    return share == std::string::npos ? "\\" : parent.substr(share);
  }
  return parent;
}

InstallerOutcome outcomeOfResult(unsigned resultCode) {
  if (resultCode == kInstallerSuccess) return InstallerOutcome::kSuccess;
  if (resultCode == kInstallerRebootInitiated || resultCode == kInstallerRebootRequired) {
    return InstallerOutcome::kSuccessReboot;
  }
  return InstallerOutcome::kFailed;
}

std::string trimmedSystemMessage(std::string_view message) {
  while (!message.empty() &&
         (static_cast<unsigned char>(message.back()) < '!' || message.back() == '.')) {
    message.remove_suffix(1);
  }
  return std::string(message);
}

std::string finalErrorText(std::string_view errorText, std::string_view lastInstallerError,
                           std::string_view generalFailure) {
  std::string text(!errorText.empty()            ? errorText
                   : !lastInstallerError.empty() ? lastInstallerError
                                                 : generalFailure);
  const std::size_t firstDot = text.find('.');
  if (firstDot != std::string::npos && firstDot + 1 == text.size()) text.pop_back();
  return text;
}

}  // namespace brennic
