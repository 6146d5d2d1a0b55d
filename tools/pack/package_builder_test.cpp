#include "tools/pack/package_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "tools/pack/script_source.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The smallest image the image-end reader accepts: one section whose raw
// data ends at the end of the file.
std::string tinyEngine() {
  std::string bytes(0x400, '\0');
  auto put = [&](std::size_t at, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'M';
  bytes[1] = 'Z';
  put(60, 0x80, 4);
  bytes.replace(0x80, 4, std::string("PE\0\0", 4));
  put(0x84 + 2, 1, 2);     // one section
  put(0x84 + 16, 224, 2);  // optional header size
  put(0x98, 0x10b, 2);     // PE32
  const std::size_t section = 0x98 + 224;
  put(section + 16, 0x200, 4);  // SizeOfRawData
  put(section + 20, 0x200, 4);  // PointerToRawData
  return bytes;
}

class PackageBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() /
        ("brennic_pack_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "res" / "sub");
    writeAll(root_ / "engine.exe", tinyEngine());
    writeAll(root_ / "res" / "welcome.dfm", "object Form1");
    writeAll(root_ / "res" / "sub" / "nested.txt", "x");
    writeAll(root_ / "product.msi", "msi bytes");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  const CompiledScript script_ = compileSource("[script]\nSet Variable | A | 1\n", "t.src");
};

TEST_F(PackageBuilderTest, WritesEngineWithScriptAndRequestedPiecesOnly) {
  PackageOptions options;
  options.engine = root_ / "engine.exe";
  options.outputDir = root_ / "out";
  options.stem = "norla";
  options.resourceFolder = root_ / "res";
  options.msi = root_ / "product.msi";
  buildPackage(script_, options);

  EXPECT_EQ(readAll(root_ / "out" / "norla.exe"), tinyEngine() + script_.serialize());
  const std::string archive = readAll(root_ / "out" / "norla.res");
  EXPECT_EQ(archive.substr(0, 6), std::string("7z\xBC\xAF\x27\x1C", 6));
  EXPECT_EQ(readAll(root_ / "out" / "norla.msi"), "msi bytes");
  for (const char* absent : {"norla.msp", "vek.lib", "setup.bmp", "data"}) {
    EXPECT_FALSE(fs::exists(root_ / "out" / absent)) << absent;
  }
  // The archive stores paths relative to the resource folder.
  ASSERT_EQ(runProgram({"7zz", "x", "-y", "-bso0", "-o" + (root_ / "x").string(),
                        (root_ / "out" / "norla.res").string()},
                       root_),
            0);
  EXPECT_EQ(readAll(root_ / "x" / "sub" / "nested.txt"), "x");

  // A second run without the archive and database leaves them out.
  options.resourceFolder.reset();
  options.msi.reset();
  buildPackage(script_, options);
  EXPECT_FALSE(fs::exists(root_ / "out" / "norla.res"));
  EXPECT_FALSE(fs::exists(root_ / "out" / "norla.msi"));
}

TEST_F(PackageBuilderTest, RejectsBadInputs) {
  PackageOptions options;
  options.engine = root_ / "engine.exe";
  options.outputDir = root_ / "out";
  writeAll(root_ / "setup.exe", tinyEngine() + "appended");
  writeAll(root_ / "text.exe", "not an image");
  const auto variants = std::vector<std::function<void(PackageOptions&)>>{
      [&](PackageOptions& o) { o.engine = root_ / "setup.exe"; },
      [&](PackageOptions& o) { o.engine = root_ / "text.exe"; },
      [&](PackageOptions& o) { o.engine = root_ / "missing.exe"; },
      [&](PackageOptions& o) { o.resourceFolder = root_ / "missing"; },
      [&](PackageOptions& o) { o.msi = root_ / "missing.msi"; },
      [&](PackageOptions& o) {
        o.msi = root_ / "product.msi";
        o.wxs = root_ / "product.wxs";
      },
      [&](PackageOptions& o) { o.stem = "../escape"; },
  };
  for (std::size_t i = 0; i < variants.size(); ++i) {
    PackageOptions o = options;
    variants[i](o);
    EXPECT_THROW(buildPackage(script_, o), PackageError) << i;
  }
}

constexpr std::string_view kDialog =
    "object F: TPoolTemplate\r\n  Caption = 'Welcome'\r\n"
    "  object Label1: TLabel\r\n    Caption = 'Hello'\r\n  end\r\nend\r\n";

TEST_F(PackageBuilderTest, ShipsCheckedDialogsAtTheArchiveRoot) {
  fs::create_directories(root_ / "dialogs");
  writeAll(root_ / "dialogs" / "welcome.dfm", std::string(kDialog));
  writeAll(root_ / "dialogs" / "welcome.dfm.vekf", "");
  writeAll(root_ / "dialogs" / "-finish.dfm", std::string(kDialog));
  writeAll(root_ / "dialogs" / "-finish.dfm.vekf",
           "IF (Label1.Caption = )  THEN  Label1.Visible := False;\r\n");
  fs::remove(root_ / "res" / "welcome.dfm");
  PackageOptions options;
  options.engine = root_ / "engine.exe";
  options.outputDir = root_ / "out";
  options.resourceFolder = root_ / "res";
  options.dialogsFolder = root_ / "dialogs";
  buildPackage(script_, options);
  ASSERT_EQ(runProgram({"7zz", "x", "-y", "-bso0", "-o" + (root_ / "x").string(),
                        (root_ / "out" / "setup.res").string()},
                       root_),
            0);
  for (const char* name : {"welcome.dfm", "welcome.dfm.vekf", "-finish.dfm", "-finish.dfm.vekf"}) {
    EXPECT_EQ(readAll(root_ / "x" / name), readAll(root_ / "dialogs" / name)) << name;
  }
  EXPECT_EQ(readAll(root_ / "x" / "sub" / "nested.txt"), "x");

  // Dialogs alone make the archive too.
  options.resourceFolder.reset();
  buildPackage(script_, options);
  EXPECT_TRUE(fs::exists(root_ / "out" / "setup.res"));
}

TEST_F(PackageBuilderTest, RefusesDialogsTheEngineCouldNotShow) {
  PackageOptions options;
  options.engine = root_ / "engine.exe";
  options.outputDir = root_ / "out";
  options.resourceFolder = root_ / "res";
  options.dialogsFolder = root_ / "dialogs";
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
  };
  const Case cases[] = {
      {{{"a.dfm", std::string(kDialog)}}, "dialog a.dfm has no rule file a.dfm.vekf"},
      {{{"a.dfm.vekf", ""}}, "rule file a.dfm.vekf has no definition a.dfm"},
      {{{"a.dfm", "object F: TPoolTemplate\n  object G: TStringGrid\n  end\nend\n"},
        {"a.dfm.vekf", ""}},
       "dialog a.dfm:2: unknown control class TStringGrid"},
      {{{"a.dfm", "object F: TPoolTemplate\n  Caption = 'open\nend\n"}, {"a.dfm.vekf", ""}},
       "dialog a.dfm:2: unterminated string"},
      {{{"readme.txt", "x"}}, "readme.txt is neither a definition"},
      {{{"welcome.dfm", std::string(kDialog)}, {"welcome.dfm.vekf", ""}},
       "dialog file welcome.dfm is also in the resource folder"},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_ / "dialogs");
    fs::create_directories(root_ / "dialogs");
    for (const auto& [name, bytes] : c.files) writeAll(root_ / "dialogs" / name, bytes);
    try {
      buildPackage(script_, options);
      ADD_FAILURE() << c.message;
    } catch (const PackageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace brennic::pack
