// Does to a package what the engine's installer run does, through the real
// msi.dll, so packages built by brennic-pack can be proven before the engine
// side exists:
//
//   msi_probe edit PACKAGE NAME=VALUE...   writes the pairs into the Property
//       table (insert, then update, in order), and sets the summary word
//       count to 8 (long names, uncompressed source, no elevation)
//   msi_probe install PACKAGE SOURCEFOLDER TARGETDIR
//   msi_probe remove PACKAGE SOURCEFOLDER
//       runs MsiInstallProductA with the engine's command line (no user
//       interface) and prints "command <line>" and "result <code>"
//   msi_probe state PRODUCTCODE
//       prints "state <MsiQueryProductStateA>"
//
// Exit code: 0 when every step succeeded, 1 otherwise, 2 for bad arguments.
#include <windows.h>
// msi.dll's headers need the Windows types first.
#include <msi.h>
#include <msiquery.h>
#include <wtypes.h>

#include <cstdio>
#include <string>
#include <vector>

#include "installer/command_line.h"
#include "installer/database_statements.h"
#include "installer/installer_properties.h"

namespace {

constexpr int kWordCountProperty = 15;
constexpr int kWordCountForRun = 8;

class MsiHandle {
 public:
  MsiHandle() = default;
  MsiHandle(const MsiHandle&) = delete;
  MsiHandle& operator=(const MsiHandle&) = delete;
  ~MsiHandle() {
    if (handle_ != 0) MsiCloseHandle(handle_);
  }
  MSIHANDLE* out() { return &handle_; }
  MSIHANDLE get() const { return handle_; }

 private:
  MSIHANDLE handle_ = 0;
};

// Failures of single statements are expected (an insert of an existing
// name) and ignored, as the engine does.
void execute(MSIHANDLE database, const std::string& sql) {
  MsiHandle view;
  if (MsiDatabaseOpenViewA(database, sql.c_str(), view.out()) != ERROR_SUCCESS) return;
  MsiViewExecute(view.get(), 0);
  MsiViewClose(view.get());
}

int edit(const std::string& package, const std::vector<std::string>& pairs) {
  brennic::PendingPropertyList pending;
  for (const std::string& pair : pairs) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) return 2;
    pending.set(pair.substr(0, equals), pair.substr(equals + 1));
  }
  MsiHandle database;
  if (MsiOpenDatabaseA(package.c_str(), MSIDBOPEN_DIRECT, database.out()) != ERROR_SUCCESS) {
    std::printf("cannot open %s\n", package.c_str());
    return 1;
  }
  for (const auto& [name, value] : pending.entries()) {
    execute(database.get(), brennic::propertyInsertStatement(name, value));
    execute(database.get(), brennic::propertyUpdateStatement(name, value));
  }
  {
    MsiHandle summary;
    if (MsiGetSummaryInformationA(database.get(), nullptr, 1, summary.out()) != ERROR_SUCCESS ||
        MsiSummaryInfoSetPropertyA(summary.get(), kWordCountProperty, VT_I4, kWordCountForRun,
                                   nullptr, nullptr) != ERROR_SUCCESS ||
        MsiSummaryInfoPersist(summary.get()) != ERROR_SUCCESS) {
      std::printf("cannot set the word count\n");
      return 1;
    }
  }
  return MsiDatabaseCommit(database.get()) == ERROR_SUCCESS ? 0 : 1;
}

std::string folderOf(const std::string& path) {
  return path.substr(0, path.find_last_of('\\') + 1);
}

int run(const std::string& package, brennic::InstallerRunKind kind, const std::string& source,
        const std::string& target) {
  brennic::CommandLineRequest request;
  request.kind = kind;
  request.installLocation = target;
  request.sourceFolder = source;
  request.packageFolder = folderOf(package);
  request.mediaPackagePath = brennic::mediaPackagePath(source);
  request.sourceNeedsQuotes = source.find(' ') != std::string::npos;
  request.packageFolderNeedsQuotes = request.packageFolder.find(' ') != std::string::npos;
  const std::string commandLine = brennic::installerCommandLine(request);
  std::printf("command %s\n", commandLine.c_str());
  MsiSetInternalUI(INSTALLUILEVEL_NONE, nullptr);
  const UINT result = MsiInstallProductA(package.c_str(), commandLine.c_str());
  std::printf("result %u\n", result);
  return brennic::outcomeOfResult(result) == brennic::InstallerOutcome::kFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "edit") {
    return edit(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  }
  if (args.size() == 4 && args[0] == "install") {
    return run(args[1], brennic::InstallerRunKind::kInstall, args[2], args[3]);
  }
  if (args.size() == 3 && args[0] == "remove") {
    return run(args[1], brennic::InstallerRunKind::kRemove, args[2], "");
  }
  if (args.size() == 2 && args[0] == "state") {
    std::printf("state %d\n", static_cast<int>(MsiQueryProductStateA(args[1].c_str())));
    return 0;
  }
  std::printf("usage: msi_probe edit|install|remove|state ...\n");
  return 2;
}
