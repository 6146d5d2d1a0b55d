#include <objbase.h>

#include <cstdio>

#include "installer/database_statements.h"
#include "installer/msi_binding.h"
#include "installer/package_edits.h"

namespace brennic {
namespace {

constexpr UINT kSummaryTemplate = 7;
constexpr UINT kSummaryRevisionNumber = 9;
constexpr UINT kSummaryWordCount = 15;
constexpr INT kWordCountNoElevation = 8;
constexpr std::size_t kTemplateBuffer = 260;
constexpr std::size_t kRecordStringBuffer = 10240;
constexpr UINT kSummaryUpdateCount = 1;

ScopedMsiHandle openDatabase(const std::string& package, LPCSTR mode) {
  MSIHANDLE handle = 0;
  if (msi::OpenDatabase(package.c_str(), mode, &handle) != ERROR_SUCCESS) return {};
  return ScopedMsiHandle(handle);
}

ScopedMsiHandle openView(MSIHANDLE database, std::string_view sql) {
  MSIHANDLE view = 0;
  const std::string text(sql);
  if (database == 0 || msi::DatabaseOpenView(database, text.c_str(), &view) != ERROR_SUCCESS) {
    return {};
  }
  return ScopedMsiHandle(view);
}

// A statement whose result is ignored: a failing one (an insert of an
// existing key) leaves the next one to run.
void execute(MSIHANDLE database, std::string_view sql, MSIHANDLE parameters = 0) {
  ScopedMsiHandle view = openView(database, sql);
  if (!view) return;
  msi::ViewExecute(view.get(), parameters);
  msi::ViewClose(view.get());
}

ScopedMsiHandle record(std::initializer_list<std::string_view> fields) {
  ScopedMsiHandle parameters(msi::CreateRecord(static_cast<UINT>(fields.size())));
  UINT field = 1;
  for (std::string_view text : fields) {
    msi::RecordSetString(parameters.get(), field++, std::string(text).c_str());
  }
  return parameters;
}

std::string recordString(MSIHANDLE row, UINT field) {
  std::string buffer(kRecordStringBuffer, '\0');
  DWORD size = static_cast<DWORD>(buffer.size());
  if (msi::RecordGetString(row, field, buffer.data(), &size) != ERROR_SUCCESS) return {};
  buffer.resize(size < buffer.size() ? size : buffer.size() - 1);
  return buffer;
}

// Runs a query and hands every fetched row to `visit`; rows are written back
// by the visitor through its view. False when the query could not run.
template <typename Visit>
bool forEachRow(MSIHANDLE database, std::string_view sql, MSIHANDLE parameters, Visit visit) {
  ScopedMsiHandle view = openView(database, sql);
  if (!view || msi::ViewExecute(view.get(), parameters) != ERROR_SUCCESS) return false;
  for (;;) {
    MSIHANDLE fetched = 0;
    if (msi::ViewFetch(view.get(), &fetched) != ERROR_SUCCESS) break;
    const ScopedMsiHandle row(fetched);
    visit(view.get(), row.get());
  }
  msi::ViewClose(view.get());
  return true;
}

void setSummaryText(MSIHANDLE database, UINT property, const std::string& text) {
  MSIHANDLE handle = 0;
  if (msi::GetSummaryInformation(database, nullptr, kSummaryUpdateCount, &handle) !=
      ERROR_SUCCESS) {
    return;
  }
  const ScopedMsiHandle summary(handle);
  msi::SummaryInfoSetProperty(summary.get(), property, VT_LPSTR, 0, nullptr, text.c_str());
  msi::SummaryInfoPersist(summary.get());
}

void regenerateComponentIds(const std::string& package) {
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  forEachRow(database.get(), kSelectComponentIds, 0, [](MSIHANDLE view, MSIHANDLE row) {
    msi::RecordSetString(row, 1, newGuidText().c_str());
    msi::ViewModify(view, MSIMODIFY_UPDATE, row);
  });
  if (database) msi::DatabaseCommit(database.get());
}

}  // namespace

std::string newGuidText() {
  GUID guid{};
  ::CoCreateGuid(&guid);
  char text[39];
  std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0],
                guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
  return text;
}

bool writePendingProperties(const std::string& package, const PendingPropertyList& pending,
                            const InstanceIdentityEdit& identity) {
  if (identity.regenerateComponentIds) regenerateComponentIds(package);
  if (pending.empty()) return false;
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  bool rewritten = false;
  const auto& entries = pending.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 == entries.size() && identity.newInstance) {
      setSummaryText(database.get(), kSummaryRevisionNumber, identity.revisionCode);
      execute(database.get(), productCodeUpdateStatement(identity.productCode));
      rewritten = true;
    }
    execute(database.get(), propertyInsertStatement(entries[i].first, entries[i].second));
    execute(database.get(), propertyUpdateStatement(entries[i].first, entries[i].second));
  }
  if (database) msi::DatabaseCommit(database.get());
  return rewritten;
}

void adaptPlatform(const std::string& package, const std::string& sixtyFourBitMode) {
  bool platformReplaced = false;
  {
    ScopedMsiHandle database = openDatabase(package, msi::direct());
    MSIHANDLE handle = 0;
    if (!database || msi::GetSummaryInformation(database.get(), nullptr, kSummaryUpdateCount,
                                                &handle) != ERROR_SUCCESS) {
      return;
    }
    ScopedMsiHandle summary(handle);
    char buffer[kTemplateBuffer] = {};
    DWORD size = sizeof buffer;
    UINT type = 0;
    msi::SummaryInfoGetProperty(summary.get(), kSummaryTemplate, &type, nullptr, nullptr, buffer,
                                &size);
    const auto adaptation = adaptPlatformTemplate(buffer, sixtyFourBitMode);
    if (!adaptation) return;
    msi::SummaryInfoSetProperty(summary.get(), kSummaryTemplate, VT_LPSTR, 0, nullptr,
                                adaptation->templateText.c_str());
    msi::SummaryInfoPersist(summary.get());
    summary.reset();
    msi::DatabaseCommit(database.get());
    platformReplaced = adaptation->platformReplaced;
  }
  if (!platformReplaced) return;
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  forEachRow(database.get(), kSelectComponentAttributes, 0, [&](MSIHANDLE view, MSIHANDLE row) {
    const int attributes = msi::RecordGetInteger(row, 1);
    msi::RecordSetInteger(row, 1, adaptComponentAttributes(attributes, sixtyFourBitMode));
    msi::ViewModify(view, MSIMODIFY_UPDATE, row);
  });
  if (database) msi::DatabaseCommit(database.get());
}

void markNoElevationNeeded(const std::string& package) {
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  MSIHANDLE handle = 0;
  if (!database || msi::GetSummaryInformation(database.get(), nullptr, kSummaryUpdateCount,
                                              &handle) != ERROR_SUCCESS) {
    return;
  }
  ScopedMsiHandle summary(handle);
  msi::SummaryInfoSetProperty(summary.get(), kSummaryWordCount, VT_I4, kWordCountNoElevation,
                              nullptr, nullptr);
  msi::SummaryInfoPersist(summary.get());
  summary.reset();
  msi::DatabaseCommit(database.get());
}

void applyShortcutEdits(const std::string& package, const std::vector<ShortcutEdit>& edits) {
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  for (const ShortcutEdit& edit : edits) {
    execute(database.get(), kUpdateShortcutName, record({edit.name, edit.key}).get());
    execute(database.get(), kUpdateShortcutDescription, record({edit.description, edit.key}).get());
  }
  if (database) msi::DatabaseCommit(database.get());
}

void applyProgIdEdits(const std::string& package, const std::vector<ProgIdEdit>& edits) {
  ScopedMsiHandle database = openDatabase(package, msi::direct());
  for (const ProgIdEdit& edit : edits) {
    execute(database.get(), kUpdateProgIdDescription,
            record({edit.description, edit.authoredProgId}).get());
    execute(database.get(), kUpdateProgIdKey, record({edit.newProgId, edit.authoredProgId}).get());
  }
  if (database) msi::DatabaseCommit(database.get());
}

RegisteredAssemblies registeredAssemblies(const std::string& package) {
  const ScopedMsiHandle database = openDatabase(package, msi::readOnly());
  if (!database) return {};
  std::vector<std::string> components;
  if (!forEachRow(database.get(), kSelectAssemblies, 0,
                  [&](MSIHANDLE, MSIHANDLE row) { components.push_back(recordString(row, 1)); })) {
    return {};
  }
  const auto collect = [&](std::string_view field, std::vector<std::string>& values) {
    for (const std::string& component : components) {
      if (!forEachRow(database.get(), kSelectAssemblyNameValue, record({component, field}).get(),
                      [&](MSIHANDLE, MSIHANDLE row) { values.push_back(recordString(row, 1)); })) {
        return false;
      }
    }
    return true;
  };
  RegisteredAssemblies found;
  if (!collect("Name", found.names) || !collect("Version", found.versions)) return {};
  return found;
}

}  // namespace brennic
