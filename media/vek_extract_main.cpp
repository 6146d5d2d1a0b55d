// vek_extract ARCHIVE DESTINATION [PASSWORD]
// Extracts a whole archive the way the engine does (through SevenZipWrap and
// the archive library beside this program); used by the extraction benchmark
// and for trying archives by hand.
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
  if (!brennic::ExtractArchiveFiles(argv[1], password, argv[2], true, true, error)) {
    std::fprintf(stderr, "vek_extract: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
