#include "engine/resource_extraction.h"

#include "media/seven_zip_wrap.h"

namespace brennic {

bool extractResourceArchive(const std::string& archive, const std::string& destinationFolder) {
  std::string error;  // start-up shows its own numbered message instead
  return ExtractArchiveFiles(archive, "", destinationFolder, true, true, error);
}

}  // namespace brennic
