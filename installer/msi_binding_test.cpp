#include "installer/msi_binding.h"

#include <gtest/gtest.h>

#include "script/handler_context.h"

namespace brennic {
namespace {

constexpr char kUnknownProduct[] = "{5D3A1F00-0000-4000-8000-00000000B1E7}";

TEST(MsiBinding, AnswersForAProductThatIsNotInstalled) {
  EXPECT_EQ(MsiQueryProductState(kUnknownProduct), -1);  // unknown product
  EXPECT_EQ(MsiGetProductInfo(kUnknownProduct, "PackageCode"), std::nullopt);
}

TEST(MsiBinding, MissingFunctionIsARuntimeErrorNamingIt) {
  try {
    bindMsiFunction("MsiNoSuchFunctionA");
    FAIL() << "bound a function msi.dll does not export";
  } catch (const ScriptRuntimeError& error) {
    EXPECT_STREQ(error.what(), "Function not found: msi.dll.MsiNoSuchFunctionA");
  }
}

}  // namespace
}  // namespace brennic
