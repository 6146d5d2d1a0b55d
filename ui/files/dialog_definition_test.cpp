#include "ui/files/dialog_definition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace brennic::ui {
namespace {

std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(BRENNIC_UI_TESTDATA) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Bytes of a literal that holds NULs.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

const DialogValue& valueOf(const DialogObject& object, std::string_view name) {
  const DialogProperty* property = object.findProperty(name);
  if (property == nullptr) throw std::runtime_error("no property " + std::string(name));
  return property->value;
}

// Every value form of the text grammar, on classes the form model would refuse.
constexpr std::string_view kAllValueForms =
    "inherited Form2: TForm2 [0]\n"
    "  Caption = 'Caf'#233' '#8364' ''q'''\n"
    "  Plain = 'Caf'#233\n"
    "  Joined = 'one' +\n"
    "    'two'#13#10 +\n"
    "    'three'\n"
    "  Price = 1.5c\n"
    "  Ratio = 0.25s\n"
    "  When = 45000.5d\n"
    "  Scale = 1.5E10\n"
    "  Big = 5000000000\n"
    "  Mask = $FF\n"
    "  Negative = -$10\n"
    "  Small = -7\n"
    "  Link = nil\n"
    "  Empty = Null\n"
    "  Flag = TRUE\n"
    "  Options = [a, b,c]\n"
    "  Nothing = []\n"
    "  Items.Strings = ()\n"
    "  Mixed = (1 'two' three (4))\n"
    "  Panels = <\n"
    "    item [2]\n"
    "      Width = 50\n"
    "    end\n"
    "    item\n"
    "    end>\n"
    "  Blob = {\n"
    "    0102\n"
    "    FF}\n"
    "  inline Frame1: TFrame1\n"
    "  end\n"
    "  object TLabel\n"
    "  end\n"
    "end\n";

TEST(DialogDefinitionTest, ReadsEveryValueFormOfTheTextForm) {
  const DialogObject root = readDialogText(kAllValueForms, "forms.dfm");
  EXPECT_EQ(root.keyword, DialogObjectKeyword::kInherited);
  EXPECT_EQ(root.name, "Form2");
  EXPECT_EQ(root.className, "TForm2");
  EXPECT_EQ(root.childPosition, 0);

  EXPECT_EQ(valueOf(root, "caption"), DialogValue::wideString(u"Caf\u00e9 \u20ac 'q'"));
  EXPECT_EQ(valueOf(root, "Plain"), DialogValue::string("Caf\xE9"));
  EXPECT_EQ(valueOf(root, "Joined"), DialogValue::string("onetwo\r\nthree"));
  EXPECT_EQ(valueOf(root, "Price"), DialogValue::currency(15000));
  EXPECT_EQ(valueOf(root, "Ratio"), DialogValue::single(0.25f));
  EXPECT_EQ(valueOf(root, "When"), DialogValue::date(45000.5));
  EXPECT_EQ(valueOf(root, "Scale"), DialogValue::floating(1.5e10));
  EXPECT_EQ(valueOf(root, "Big"), DialogValue::integer(5000000000));
  EXPECT_EQ(valueOf(root, "Mask"), DialogValue::integer(255));
  EXPECT_EQ(valueOf(root, "Negative"), DialogValue::integer(-16));
  EXPECT_EQ(valueOf(root, "Small"), DialogValue::integer(-7));
  EXPECT_EQ(valueOf(root, "Link"), DialogValue::nil());
  EXPECT_EQ(valueOf(root, "Empty"), DialogValue::null());
  EXPECT_EQ(valueOf(root, "Flag"), DialogValue::boolean(true));
  EXPECT_EQ(valueOf(root, "Options"), DialogValue::set({"a", "b", "c"}));
  EXPECT_EQ(valueOf(root, "Nothing"), DialogValue::set({}));
  EXPECT_EQ(valueOf(root, "Items.Strings"), DialogValue::list({}));
  EXPECT_EQ(valueOf(root, "Mixed"),
            DialogValue::list({DialogValue::integer(1), DialogValue::string("two"),
                               DialogValue::identifier("three"),
                               DialogValue::list({DialogValue::integer(4)})}));
  const auto& items = valueOf(root, "Panels").collectionItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].order, 2);
  EXPECT_EQ(items[0].properties,
            (std::vector<DialogProperty>{{"Width", DialogValue::integer(50)}}));
  EXPECT_FALSE(items[1].order);
  EXPECT_TRUE(items[1].properties.empty());
  EXPECT_EQ(valueOf(root, "Blob"), DialogValue::binary("\x01\x02\xFF"));

  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].keyword, DialogObjectKeyword::kInline);
  EXPECT_EQ(root.children[0].name, "Frame1");
  EXPECT_EQ(root.children[1].name, "");
  EXPECT_EQ(root.children[1].className, "TLabel");
  EXPECT_EQ(root.children[1].sourcePosition, 33u);
}

TEST(DialogDefinitionTest, ReadsTheBinaryFormAsItIsLaidOut) {
  // Assembled by hand from the format, not by our writer.
  const std::string bytes = bytesOf(
      "TPF0"
      "\xF3\x02\x05"  // inherited, child position int8 5
      "\x06TForm1\x05"
      "Form1"
      "\x04Left\x03\x2C\x01"  // int16 300
      "\x07"
      "Caption\x06\x02Hi"  // short string
      "\x0A"
      "Font.Style\x0B\x06"
      "fsBold\x00"                                             // set
      "\x07Visible\x08"                                        // false
      "\x05Price\x10\x98\x3A\x00\x00\x00\x00\x00\x00"          // currency 1.5
      "\x05Scale\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"  // extended 1.5
      "\x04Wide\x12\x02\x00\x00\x00\xAC\x20\x41\x00"           // wide string "\u20acA"
      "\x05"
      "Ascii\x12\x01\x00\x00\x00\x41\x00"     // wide but ASCII: plain
      "\x04Utf8\x14\x02\x00\x00\x00\xC3\xA9"  // UTF-8 "\u00e9"
      "\x0DItems.Strings\x01\x06\x01"
      "a\x0C\x01\x00\x00\x00"
      "b\x00"  // list
      "\x04"
      "Data\x0A\x02\x00\x00\x00\xDE\xAD"  // binary
      "\x04"
      "Cols\x0E\x02\x07\x01\x05Width\x02\x32\x00\x00"  // collection
      "\x00"
      "\x06TLabel\x06Label1"
      "\x03Tag\x02\xFF"
      "\x00\x00"
      "\x00");
  const DialogObject root = readDialogBinary(bytes, "b.dfm");
  EXPECT_EQ(root.keyword, DialogObjectKeyword::kInherited);
  EXPECT_EQ(root.childPosition, 5);
  EXPECT_EQ(root.className, "TForm1");
  EXPECT_EQ(valueOf(root, "Left"), DialogValue::integer(300));
  EXPECT_EQ(valueOf(root, "Caption"), DialogValue::string("Hi"));
  EXPECT_EQ(valueOf(root, "Font.Style"), DialogValue::set({"fsBold"}));
  EXPECT_EQ(valueOf(root, "Visible"), DialogValue::boolean(false));
  EXPECT_EQ(valueOf(root, "Price"), DialogValue::currency(15000));
  EXPECT_EQ(valueOf(root, "Scale"), DialogValue::floating(1.5));
  EXPECT_EQ(valueOf(root, "Wide"), DialogValue::wideString(u"\u20acA"));
  EXPECT_EQ(valueOf(root, "Ascii"), DialogValue::string("A"));
  EXPECT_EQ(valueOf(root, "Utf8"), DialogValue::wideString(u"\u00e9"));
  EXPECT_EQ(valueOf(root, "Items.Strings"),
            DialogValue::list({DialogValue::string("a"), DialogValue::string("b")}));
  EXPECT_EQ(valueOf(root, "Data"), DialogValue::binary("\xDE\xAD"));
  const auto& columns = valueOf(root, "Cols").collectionItems();
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(columns[0].order, 7);
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(valueOf(root.children[0], "Tag"), DialogValue::integer(-1));
}

TEST(DialogDefinitionTest, TextAndBinaryOfOneDialogGiveTheSameDefinition) {
  for (const std::string& text : {readFixture("welcome.dfm"), std::string(kAllValueForms)}) {
    const DialogObject fromText = readDialogDefinition(text, "t.dfm");
    const std::string binary = writeDialogBinary(fromText);
    EXPECT_EQ(detectDialogStorageForm(binary), DialogStorageForm::kBinary);
    const DialogObject fromBinary = readDialogDefinition(binary, "b.dfm");
    EXPECT_EQ(fromBinary, fromText);
    // And back: the text writer's output reads to the same definition and
    // converts to the same bytes.
    const DialogObject again = readDialogDefinition(writeDialogText(fromBinary), "t2.dfm");
    EXPECT_EQ(again, fromText);
    EXPECT_EQ(writeDialogBinary(again), binary);
  }
}

TEST(DialogDefinitionTest, WritesTheToolkitTextLayout) {
  const DialogObject root = readDialogText(
      "object F: TF\n Items.Strings = ('a' 'b')\n Style = [x, y]\n"
      " L = (1)\n C = <item [1] W = 2 end>\n B = {AB}\n object L1: TLabel end end",
      "f.dfm");
  EXPECT_EQ(writeDialogText(root),
            "object F: TF\r\n"
            "  Items.Strings = (\r\n"
            "    'a'\r\n"
            "    'b')\r\n"
            "  Style = [x, y]\r\n"
            "  L = (\r\n"
            "    1)\r\n"
            "  C = <\r\n"
            "    item [1]\r\n"
            "      W = 2\r\n"
            "    end>\r\n"
            "  B = {\r\n"
            "    AB}\r\n"
            "  object L1: TLabel\r\n"
            "  end\r\n"
            "end\r\n");
}

TEST(DialogDefinitionTest, ReadsUtf8TextFilesAsWideStrings) {
  const DialogObject root = readDialogText(
      "\xEF\xBB\xBFobject F: TF\n A = 'Caf\xC3\xA9'\n B = 'x'#233\n C = 'y'\nend", "u.dfm");
  EXPECT_EQ(valueOf(root, "A"), DialogValue::wideString(u"Caf\u00e9"));
  EXPECT_EQ(valueOf(root, "B"), DialogValue::wideString(u"x\u00e9"));
  EXPECT_EQ(valueOf(root, "C"), DialogValue::string("y"));
}

TEST(DialogDefinitionTest, MalformedTextNamesTheLineAndReason) {
  struct Case {
    std::string text;
    std::size_t line;
    std::string reason;
  };
  const Case cases[] = {
      {"", 1, "the definition is empty"},
      {"object F: TF\n  Caption = 'open\nend\n", 2, "unterminated string"},
      {"object F: TF\n  A = 1\n", 3, "a property, a component or \"end\" expected"},
      {"object F: TF\n  A = {0G}\nend", 2, "invalid character in binary data"},
      {"object F: TF\n  A = {0}\nend", 2, "binary data has an odd number of hexadecimal digits"},
      {"object F: TF\n  A = 99999999999999999999\nend", 2, "integer out of range"},
      {"object F: TF\n  A = $12345678901234567\nend", 2, "hexadecimal number out of range"},
      {"object F: TF\n  A = #70000\nend", 2, "character code out of range"},
      {"object F: TF\n  A = 1e999\nend", 2, "floating-point number out of range"},
      {"object F: TF\n  A = 'x' +\nend", 3, "a string after \"+\" expected"},
      {"object F: TF\n  A = (Null)\nend", 2, "Null cannot be a list item"},
      {"object F: TF\n  A = <item [9999999999] end>\nend", 2, "item order out of range"},
      {"object F: TF\nend\nend", 3, "unexpected text after the end of the form"},
      {"object F: TF\n  A = 5x\nend", 2, "invalid number"},
      {"object F: TF\n  A = ;\nend", 2, "unexpected character (code 59)"},
      {"thing F: TF\nend", 1, "\"object\" expected"},
      {"\xFF\xFEo", 1, "UTF-16 text definitions are not supported; save it as UTF-8"},
  };
  for (const Case& c : cases) {
    try {
      readDialogDefinition(c.text, "bad.dfm");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DialogFormatError& e) {
      EXPECT_EQ(e.source(), "bad.dfm");
      EXPECT_EQ(e.place(), DialogFormatError::Place::kLine);
      EXPECT_EQ(e.position(), c.line) << c.text;
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(DialogDefinitionTest, DeepNestingIsRefusedNotRecursedInto) {
  std::string text = "object F: TF\n";
  for (int i = 0; i < 200; ++i) text += "object A: TPanel\n";
  EXPECT_THROW(readDialogText(text, "deep.dfm"), DialogFormatError);
  std::string lists = "object F: TF\n A = ";
  lists.append(100000, '(');
  EXPECT_THROW(readDialogText(lists, "deep.dfm"), DialogFormatError);
  std::string binary = "TPF0";
  for (int i = 0; i < 100000; ++i) binary += bytesOf("\x02TA\x00\x00");
  EXPECT_THROW(readDialogBinary(binary, "deep.dfm"), DialogFormatError);
}

TEST(DialogDefinitionTest, TruncatedOrCorruptBinaryNamesTheOffset) {
  const DialogObject root = readDialogText(readFixture("welcome.dfm"), "welcome.dfm");
  const std::string binary = writeDialogBinary(root);
  // Every truncation is an error, never a crash or a partial form.
  for (std::size_t length = 0; length < binary.size(); ++length) {
    EXPECT_THROW(readDialogDefinition(binary.substr(0, length), "cut.dfm"), DialogFormatError)
        << length;
  }
  struct Case {
    std::string bytes;
    std::size_t offset;
    std::string reason;
  };
  const Case cases[] = {
      {bytesOf("TPF0\x02TF\x01"
               "F\x01"
               "A\x16"),
       11, "unknown value type 22"},
      {bytesOf("TPF0\x02TF\x01"
               "F\x01"
               "A\x0A\xFF\xFF\xFF\x7F\x00"),
       12, "the length of binary data exceeds the definition"},
      {bytesOf("TPF0\x02TF\x01"
               "F\x01"
               "A\x12\x00\x00\x00\x40"),
       12, "the length of a wide string exceeds the definition"},
      {bytesOf("TPF0\x02"
               "1F\x00\x00\x00"),
       4, "invalid class name \"1F\""},
      {bytesOf("TPF0\xF8\x02TF\x00\x00\x00"), 4, "unknown component flags"},
      {bytesOf("TPF0\x02TF\x00\x01"
               "A\x05\x00\x00\x00\x00\x00\x00\x00\x00\xFF\x7F"),
       10, "not a finite number"},
  };
  for (const Case& c : cases) {
    try {
      readDialogBinary(c.bytes, "bad.dfm");
      ADD_FAILURE() << "accepted case " << c.reason;
    } catch (const DialogFormatError& e) {
      EXPECT_EQ(e.place(), DialogFormatError::Place::kOffset);
      EXPECT_EQ(e.position(), c.offset) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(DialogDefinitionTest, ReadingAFileNamesItWithoutItsFolder) {
  const auto path = std::filesystem::temp_directory_path() / "brennic_ui_missing" / "gone.dfm";
  try {
    readDialogDefinitionFile(path.string());
    ADD_FAILURE();
  } catch (const DialogFormatError& e) {
    EXPECT_EQ(e.source(), "gone.dfm");
  }
  const DialogObject welcome =
      readDialogDefinitionFile(std::string(BRENNIC_UI_TESTDATA) + "/welcome.dfm");
  EXPECT_EQ(welcome.className, "TPoolTemplate");
  EXPECT_EQ(welcome.children.size(), 8u);
}

}  // namespace
}  // namespace brennic::ui
