#include "components/size_text.h"

#include "localization/message_table.h"

namespace brennic {
namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = 1024 * kKilobyte;
constexpr std::int64_t kGigabyte = 1024 * kMegabyte;

std::string groupedDigits(std::int64_t number) {
  // The magnitude as unsigned, so the most negative number has one too.
  std::uint64_t magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::string reversed;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) reversed += ',';
    reversed += static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  if (number < 0) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::string SizeText(std::int64_t bytes) {
  if (bytes < kMegabyte) return groupedDigits(bytes) + " " + messageText(kMsgBytes);
  if (bytes < kGigabyte) return groupedDigits(bytes / kKilobyte) + " " + messageText(kMsgKilobytes);
  return groupedDigits(bytes / kMegabyte) + " " + messageText(kMsgMegabytes);
}

}  // namespace brennic
