#include "media/archive_library.h"

namespace brennic {

const ArchiveLibrary& archiveLibrary() {
  static const ArchiveLibrary linked{&OpenListArchive, &CloseListArchive, &ExtractArchive,
                                     &GetLastArchiveError};
  return linked;
}

}  // namespace brennic
