// Writes a patch package for an installed product: a patch storage whose
// summary names the product as its target and carries the patch code, with
// one empty transform (the tools here make no real ones), so that applying it
// changes no file but registers the patch with the product.
//
//   patch_package_maker OUT.msp PRODUCT-CODE PATCH-CODE
#include <windows.h>
// After windows.h, which they need.
#include <msi.h>
#include <msiquery.h>
#include <objbase.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kTemplate = 7;
constexpr UINT kLastAuthor = 8;  // the patch's transforms
constexpr UINT kRevisionNumber = 9;
constexpr UINT kWordCount = 15;
constexpr UINT kCharCount = 16;  // a transform's validation flags
constexpr INT kPatchWordCount = 1;
// The storage class of a patch package.
constexpr CLSID kPatchClass = {
    0x000C1086, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr wchar_t kTransformName[] = L"empty";

// An empty database: its storage becomes the patch's one transform, which
// changes nothing.
bool writeDatabase(const char* path, const char* product, const char* patchCode,
                   const char* transforms) {
  MSIHANDLE database = 0;
  if (MsiOpenDatabaseA(path, MSIDBOPEN_CREATE, &database) != ERROR_SUCCESS) return false;
  MSIHANDLE summary = 0;
  bool written = MsiGetSummaryInformationA(database, nullptr, 4, &summary) == ERROR_SUCCESS;
  if (product != nullptr) {
    written = written && MsiSummaryInfoSetPropertyA(summary, kTemplate, VT_LPSTR, 0, nullptr,
                                                    product) == ERROR_SUCCESS;
    written = written && MsiSummaryInfoSetPropertyA(summary, kLastAuthor, VT_LPSTR, 0, nullptr,
                                                    transforms) == ERROR_SUCCESS;
    written = written && MsiSummaryInfoSetPropertyA(summary, kRevisionNumber, VT_LPSTR, 0, nullptr,
                                                    patchCode) == ERROR_SUCCESS;
    written = written && MsiSummaryInfoSetPropertyA(summary, kWordCount, VT_I4, kPatchWordCount,
                                                    nullptr, nullptr) == ERROR_SUCCESS;
  } else {
    // A transform that asks for no validation applies to any product.
    written = written && MsiSummaryInfoSetPropertyA(summary, kCharCount, VT_I4, 0, nullptr,
                                                    nullptr) == ERROR_SUCCESS;
  }
  written = written && MsiSummaryInfoPersist(summary) == ERROR_SUCCESS;
  if (summary != 0) MsiCloseHandle(summary);
  written = written && MsiDatabaseCommit(database) == ERROR_SUCCESS;
  MsiCloseHandle(database);
  return written;
}

bool toWide(const char* path, wchar_t (&wide)[MAX_PATH]) {
  return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) != 0;
}

// Gives the package the patch's storage class and the transform storage.
bool makePatch(const char* path, const char* transformPath) {
  wchar_t widePath[MAX_PATH];
  wchar_t wideTransform[MAX_PATH];
  if (!toWide(path, widePath) || !toWide(transformPath, wideTransform)) return false;
  if (FAILED(CoInitialize(nullptr))) return false;
  IStorage* storage = nullptr;
  IStorage* transform = nullptr;
  IStorage* copy = nullptr;
  bool made = SUCCEEDED(StgOpenStorage(widePath, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                       nullptr, 0, &storage)) &&
              SUCCEEDED(StgOpenStorage(wideTransform, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                       nullptr, 0, &transform)) &&
              SUCCEEDED(storage->CreateStorage(
                  kTransformName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &copy)) &&
              SUCCEEDED(transform->CopyTo(0, nullptr, nullptr, copy)) &&
              SUCCEEDED(copy->Commit(STGC_DEFAULT)) && SUCCEEDED(storage->SetClass(kPatchClass)) &&
              SUCCEEDED(storage->Commit(STGC_DEFAULT));
  if (copy != nullptr) copy->Release();
  if (transform != nullptr) transform->Release();
  if (storage != nullptr) storage->Release();
  CoUninitialize();
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: patch_package_maker OUT.msp PRODUCT-CODE PATCH-CODE\n");
    return 2;
  }
  const std::string transform = std::string(argv[1]) + ".mst";
  DeleteFileA(argv[1]);
  DeleteFileA(transform.c_str());
  const bool made = writeDatabase(transform.c_str(), nullptr, nullptr, nullptr) &&
                    writeDatabase(argv[1], argv[2], argv[3], ":empty") &&
                    makePatch(argv[1], transform.c_str());
  DeleteFileA(transform.c_str());
  if (!made) {
    std::fprintf(stderr, "patch_package_maker: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
