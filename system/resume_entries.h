#pragma once
// Resume entries: "Reboot and Resume" leaves a value in the "Run" key so the
// setup starts again after the next log-on; every run of the script removes
// it first, so the entry starts the setup exactly once.

#include <string>
#include <string_view>

namespace brennic {

inline constexpr std::string_view kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The value name: the 8 characters after the product code's opening brace
// (its first group of hexadecimal digits). Empty when the product code is too
// short to have them: then there is no entry to write or remove, and the
// key's default value is never touched.
std::string resumeValueName(std::string_view productCode);

// The value data: the setup path in double quotes, then a blank and the
// command line when it is not empty.
std::string resumeValueData(std::string_view setupPath, std::string_view commandLine);

// Deletes the product's resume entry from the "Run" key of the current user,
// then from that of the machine (each key opened for writing, created when
// missing). Failures are ignored. Windows only.
void clearResumeEntries(std::string_view productCode);

}  // namespace brennic
