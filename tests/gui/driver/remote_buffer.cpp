#include "tests/gui/driver/remote_buffer.h"

#include <string>

#include "tests/gui/driver/driver_error.h"

namespace brennic::gui {
namespace {

[[noreturn]] void fail(const char* what) {
  throw DriverError(kExitFailed,
                    std::string(what) + " (error " + std::to_string(::GetLastError()) + ")");
}

}  // namespace

RemoteBuffer::RemoteBuffer(HWND window, std::size_t size) : size_(size) {
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  process_.reset(::OpenProcess(
      PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION, FALSE,
      processId));
  if (!process_) fail("cannot open the window's process");
  base_ = ::VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (base_ == nullptr) fail("cannot allocate memory in the window's process");
}

RemoteBuffer::~RemoteBuffer() {
  if (base_ != nullptr) ::VirtualFreeEx(process_.get(), base_, 0, MEM_RELEASE);
}

void RemoteBuffer::write(const void* data, std::size_t size, std::size_t offset) {
  if (offset + size > size_) throw DriverError(kExitFailed, "remote write out of range");
  SIZE_T written = 0;
  if (!::WriteProcessMemory(process_.get(), static_cast<char*>(base_) + offset, data, size,
                            &written) ||
      written != size) {
    fail("cannot write into the window's process");
  }
}

void RemoteBuffer::read(void* data, std::size_t size, std::size_t offset) const {
  if (offset + size > size_) throw DriverError(kExitFailed, "remote read out of range");
  SIZE_T copied = 0;
  if (!::ReadProcessMemory(process_.get(), static_cast<char*>(base_) + offset, data, size,
                           &copied) ||
      copied != size) {
    fail("cannot read from the window's process");
  }
}

}  // namespace brennic::gui
