// Comma text: a list of texts written on one line, the form in which the
// variable store is saved and in which plug-ins and the installer hand-off
// file exchange variables.
//
// Writing joins the entries with ","; an entry holding a space, a control
// character (codes 1 to 32), a double quote or a comma is written between
// double quotes with inner quotes doubled, an empty entry as nothing, and a
// list of exactly one empty entry as two double quotes.
//
// Reading skips codes 1 to 32 before and after each entry. A quoted entry runs
// to its closing quote (a doubled quote stands for one; an unterminated quote
// takes the rest of the text); an unquoted entry runs up to the next code 1 to
// 32 or ",". A "," separates entries and a "," at the end adds an empty entry.
//
// Every list of texts survives writing and reading back, including entries
// with NUL bytes (unquoted NULs are kept as they are); such entries cannot
// pass through interfaces that take NUL-terminated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brennic {

std::string writeCommaText(const std::vector<std::string>& entries);
std::vector<std::string> readCommaText(std::string_view text);

}  // namespace brennic
