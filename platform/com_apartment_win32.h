#pragma once
// COM on the calling thread for as long as the owner lives. A thread that had
// COM already (in another mode too) keeps it: only what this object started
// is undone.

#include <objbase.h>

namespace brennic::platform {

class ComApartment {
 public:
  explicit ComApartment(DWORD mode = COINIT_APARTMENTTHREADED)
      : owned_(SUCCEEDED(::CoInitializeEx(nullptr, mode))) {}
  ~ComApartment() {
    if (owned_) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool owned_;
};

}  // namespace brennic::platform
