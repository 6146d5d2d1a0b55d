// vek_extract ARCHIVE DESTINATION [PASSWORD]
// Extracts a whole archive the way the engine does (through SevenZipWrap and
// the archive library beside this program) and prints the time the
// extraction took, without the program's start-up; used by the extraction
// benchmark and for trying archives by hand.
#include <chrono>
#include <cstdio>
#include <string>

#include "media/seven_zip_wrap.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: vek_extract ARCHIVE DESTINATION [PASSWORD]\n");
    return 2;
  }
  std::string error;
  const std::string password = argc == 4 ? argv[3] : "";
  const auto start = std::chrono::steady_clock::now();
  if (!brennic::ExtractArchiveFiles(argv[1], password, argv[2], true, true, error)) {
    std::fprintf(stderr, "vek_extract: %s\n", error.c_str());
    return 1;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", elapsed.count());
  return 0;
}
