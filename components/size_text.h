#pragma once
// Byte counts as the component dialogs show them: "1,048,575 bytes",
// "1,024 KB", "5,120 MB". The unit words are messages 6 to 8 of the message
// table, read when the text is made.

#include <cstdint>
#include <string>

namespace brennic {

// Below 1,048,576 (negative numbers included) the number with "bytes"; below
// 1,073,741,824 the number divided by 1024, rounded down, with "KB";
// otherwise divided by 1,048,576 with "MB". Digits are grouped by three with
// ",", a negative number gets a leading "-", and one blank precedes the unit.
std::string SizeText(std::int64_t bytes);

}  // namespace brennic
