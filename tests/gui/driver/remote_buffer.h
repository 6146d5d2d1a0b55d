#pragma once
// Memory inside the process that owns a window: the common controls' messages
// (list view, tree view, folder browser) carry pointers that the system does
// not copy between processes, so their structures live in the owner's
// address space. The driver and its target must have the same bitness.

#include <windows.h>

#include <cstddef>

#include "platform/scoped_handle.h"

namespace brennic::gui {

class RemoteBuffer {
 public:
  // |size| bytes of zeroed, writable memory in the process of |window|.
  RemoteBuffer(HWND window, std::size_t size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  // The address as the owning process sees it, |offset| bytes in.
  [[nodiscard]] LPARAM address(std::size_t offset = 0) const {
    return reinterpret_cast<LPARAM>(static_cast<char*>(base_) + offset);
  }
  void write(const void* data, std::size_t size, std::size_t offset = 0);
  void read(void* data, std::size_t size, std::size_t offset = 0) const;

 private:
  platform::ScopedKernelHandle process_;
  void* base_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace brennic::gui
