#pragma once
// One RAII owner for every kind of Windows handle. Each kind supplies a traits
// type with its invalid value and its close function; closing keeps the
// thread's last error so a failure path can still report what went wrong.

#include <windows.h>

#include <utility>

namespace brennic::platform {

template <typename Traits>
class ScopedHandle {
 public:
  using Handle = typename Traits::Handle;

  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.release()) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~ScopedHandle() { reset(); }

  [[nodiscard]] bool valid() const { return !Traits::isInvalid(handle_); }
  explicit operator bool() const { return valid(); }
  [[nodiscard]] Handle get() const { return handle_; }

  // Closes the owned handle (if any) and takes ownership of |handle|.
  void reset(Handle handle = Traits::invalid()) {
    if (handle_ == handle) return;
    if (!Traits::isInvalid(handle_)) {
      const DWORD lastError = ::GetLastError();
      Traits::close(handle_);
      ::SetLastError(lastError);
    }
    handle_ = handle;
  }

  [[nodiscard]] Handle release() { return std::exchange(handle_, Traits::invalid()); }

 private:
  Handle handle_ = Traits::invalid();
};

struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle invalid() { return nullptr; }
  static bool isInvalid(Handle h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
  static void close(Handle h) { ::CloseHandle(h); }
};

struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle invalid() { return INVALID_HANDLE_VALUE; }
  static bool isInvalid(Handle h) { return h == INVALID_HANDLE_VALUE || h == nullptr; }
  static void close(Handle h) { ::FindClose(h); }
};

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle invalid() { return nullptr; }
  static bool isInvalid(Handle h) { return h == nullptr; }
  static void close(Handle h) { ::RegCloseKey(h); }
};

struct ModuleTraits {
  using Handle = HMODULE;
  static Handle invalid() { return nullptr; }
  static bool isInvalid(Handle h) { return h == nullptr; }
  static void close(Handle h) { ::FreeLibrary(h); }
};

using ScopedKernelHandle = ScopedHandle<KernelHandleTraits>;
using ScopedFindHandle = ScopedHandle<FindHandleTraits>;
using ScopedRegistryKey = ScopedHandle<RegistryKeyTraits>;
using ScopedModule = ScopedHandle<ModuleTraits>;

}  // namespace brennic::platform
