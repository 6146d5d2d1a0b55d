#pragma once
// The system services of the system text commands: path forms, the process
// environment and temporary files. Paths go through the current file-system
// view (system/system_view.h). None of these throws.

#include <string>
#include <string_view>

namespace brennic {

// The system's short (8.3) form of an existing path; empty when the path does
// not exist or the form cannot be had.
std::string shortPathForm(std::string_view path);

// Each component of |path|, from the drive down, replaced by the name the file
// system stores (long name, stored letter case); |path| itself when any
// component does not exist.
std::string longPathForm(std::string_view path);

// The system's expansion of "%" + name + "%": an undefined name comes back
// unchanged, percent signs included.
std::string expandEnvironmentName(std::string_view name);

// Every entry ("NAME=value") of the process environment, joined by
// "$NEWLINE$".
std::string environmentEntries();

// Creates a new empty file with a unique name beginning with "vek" in
// |folder| and gives its full path; empty when none can be created.
std::string createTemporaryFile(std::string_view folder);

}  // namespace brennic
