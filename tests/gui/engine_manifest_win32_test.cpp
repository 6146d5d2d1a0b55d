// The engine's manifest as the system's loader reads it from brennic.exe: an
// activation context made from the engine's resource 1 redirects comctl32.dll
// and the standard window classes to version 6 of the common controls, and
// carries the DPI, long-path and run-level settings. This program has no
// manifest of its own, so without that context nothing is redirected.
// (Wine's comctl32 reports version 5.81 through DllGetVersion in any context:
// under Wine, version 6 is the redirection of the DLL and of its classes.)

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "gtest/gtest.h"
#include "platform/scoped_handle.h"

namespace {

constexpr wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
constexpr wchar_t kCommonControlsPrefix[] = L"Microsoft.Windows.Common-Controls,";

std::wstring widePath(const char* path) { return std::wstring(path, path + std::strlen(path)); }

// The identity of the assembly that redirects |dll| in the active context
// ("Name,processorArchitecture=...,version=..."), empty when none does.
std::wstring redirectingAssembly(const wchar_t* dll) {
  ACTCTX_SECTION_KEYED_DATA found{};
  found.cbSize = sizeof found;
  if (!::FindActCtxSectionStringW(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, nullptr,
                                  ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, dll, &found)) {
    return {};
  }
  alignas(8) char buffer[4096] = {};
  DWORD index = found.ulAssemblyRosterIndex;
  SIZE_T written = 0;
  const BOOL queried =
      ::QueryActCtxW(0, found.hActCtx, &index, AssemblyDetailedInformationInActivationContext,
                     buffer, sizeof buffer, &written);
  ::ReleaseActCtx(found.hActCtx);
  if (!queried) return L"<unknown assembly>";
  return reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer)
      ->lpAssemblyEncodedAssemblyIdentity;
}

bool classIsRedirected(const wchar_t* className) {
  ACTCTX_SECTION_KEYED_DATA found{};
  found.cbSize = sizeof found;
  return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION,
                                    className, &found) != FALSE;
}

class EngineActivationContext : public ::testing::Test {
 protected:
  void SetUp() override {
    ACTCTXW description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = enginePath_.c_str();
    description.lpResourceName = MAKEINTRESOURCEW(1);
    context_ = ::CreateActCtxW(&description);
    ASSERT_NE(context_, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
  }
  void TearDown() override {
    if (context_ != INVALID_HANDLE_VALUE) ::ReleaseActCtx(context_);
  }

  std::wstring setting(const wchar_t* settingsNamespace, const wchar_t* name) {
    wchar_t value[128] = {};
    SIZE_T written = 0;
    if (!::QueryActCtxSettingsW(0, context_, settingsNamespace, name, value, std::size(value),
                                &written)) {
      return L"<none: error " + std::to_wstring(::GetLastError()) + L">";
    }
    return value;
  }

  const std::wstring enginePath_ = widePath(BRENNIC_ENGINE_PATH);
  HANDLE context_ = INVALID_HANDLE_VALUE;
};

TEST(EngineManifest, TheEngineCarriesTheManifestFileAsResourceOne) {
  std::ifstream file(BRENNIC_MANIFEST_PATH, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(file)), {});
  ASSERT_FALSE(expected.empty());
  const brennic::platform::ScopedModule engine(
      ::LoadLibraryExW(widePath(BRENNIC_ENGINE_PATH).c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_TRUE(engine.valid());
  HRSRC resource = ::FindResourceW(engine.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(resource, nullptr);
  const auto* bytes =
      static_cast<const char*>(::LockResource(::LoadResource(engine.get(), resource)));
  EXPECT_EQ(std::string(bytes, ::SizeofResource(engine.get(), resource)), expected);
}

TEST_F(EngineActivationContext, RedirectsToVersionSixOfTheCommonControls) {
  EXPECT_EQ(redirectingAssembly(L"comctl32.dll"), L"") << "redirected without the engine's context";
  EXPECT_FALSE(classIsRedirected(L"Button"));

  ULONG_PTR cookie = 0;
  ASSERT_TRUE(::ActivateActCtx(context_, &cookie));
  const std::wstring assembly = redirectingAssembly(L"comctl32.dll");
  const bool buttons = classIsRedirected(L"Button");
  const bool edits = classIsRedirected(L"Edit");
  ::DeactivateActCtx(0, cookie);

  EXPECT_EQ(assembly.rfind(kCommonControlsPrefix, 0), 0u)
      << std::string(assembly.begin(), assembly.end());
  EXPECT_NE(assembly.find(L"version=\"6."), std::wstring::npos)
      << std::string(assembly.begin(), assembly.end());
  EXPECT_TRUE(buttons);
  EXPECT_TRUE(edits);
}

TEST_F(EngineActivationContext, CarriesTheDpiAndLongPathSettings) {
  EXPECT_EQ(setting(kSettings2005, L"dpiAware"), L"true/pm");
  EXPECT_EQ(setting(kSettings2016, L"dpiAwareness"), L"PerMonitorV2, PerMonitor");
  EXPECT_EQ(setting(kSettings2016, L"longPathAware"), L"true");
}

TEST_F(EngineActivationContext, AsksForNoElevation) {
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
  SIZE_T written = 0;
  ASSERT_TRUE(::QueryActCtxW(0, context_, nullptr, RunlevelInformationInActivationContext,
                             &runLevel, sizeof runLevel, &written))
      << "error " << ::GetLastError();
  EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_EQ(runLevel.UiAccess, 0u);
}

}  // namespace
