#include "ui/win32/flash_player_win32.h"

#include <ole2.h>
#include <oleauto.h>

#include <array>
#include <optional>

#include "platform/file_version.h"
#include "platform/scoped_handle.h"
#include "platform/system_library.h"
#include "ui/runtime/flash_movie.h"

namespace brennic::ui {
namespace {

// The Shockwave Flash control.
constexpr CLSID kFlashClass = {
    0xD27CDB6C, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr DISPID kMovieProperty = 102;
constexpr DISPID kLoopProperty = 106;
constexpr int kFullyLoaded = 100;
constexpr char kPlayerFile[] = "flash.ocx";

using Version = std::array<std::uint16_t, 4>;

std::string systemFolder() {
  char buffer[MAX_PATH];
  const UINT length = ::GetSystemDirectoryA(buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::string(buffer, length) + "\\";
}

// The highest version among the system folder's "*flash*.ocx" files.
std::optional<Version> highestSystemPlayerVersion() {
  const std::string folder = systemFolder();
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + "*flash*.ocx").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<Version> highest;
  do {
    const auto version = platform::readFileVersion(folder + found.cFileName);
    if (version && (!highest || *version > *highest)) highest = version;
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return highest;
}

template <class Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() { reset(); }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  void** out() {
    reset();
    return reinterpret_cast<void**>(&pointer_);
  }
  void reset() {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }

 private:
  Interface* pointer_ = nullptr;
};

// The container side the control needs to show itself inside the frame: a
// client site that activates it in place in the frame's window, which is
// also the frame window of the in-place protocol. It lives as long as the
// player and counts no references. COM interfaces release through Release(),
// never a destructor, so theirs are not virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class FlashSite final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
 public:
  explicit FlashSite(HWND frame) : frame_(frame) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == IID_IOleClientSite) {
      *object = static_cast<IOleClientSite*>(this);
    } else if (id == IID_IOleWindow || id == IID_IOleInPlaceSite) {
      *object = static_cast<IOleInPlaceSite*>(this);
    } else if (id == IID_IOleInPlaceUIWindow || id == IID_IOleInPlaceFrame) {
      *object = static_cast<IOleInPlaceFrame*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (both in-place interfaces)
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    *window = frame_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame,
                                             IOleInPlaceUIWindow** document, LPRECT position,
                                             LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
    *frame = this;
    *document = nullptr;
    ::GetClientRect(frame_, position);
    ::GetClientRect(frame_, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = frame_;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

  // IOleInPlaceUIWindow, IOleInPlaceFrame
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

 private:
  HWND frame_;
};
#pragma GCC diagnostic pop

std::wstring wide(const std::string& text) {
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), length);
  result.resize(result.size() - 1);
  return result;
}

}  // namespace

// One frame's player control, active in place in the frame's window.
class FlashPlayer {
 public:
  explicit FlashPlayer(HWND frame) : frame_(frame), site_(frame) {}
  ~FlashPlayer() { close(); }
  FlashPlayer(const FlashPlayer&) = delete;
  FlashPlayer& operator=(const FlashPlayer&) = delete;

  HRESULT create() {
    HRESULT result = ::CoCreateInstance(kFlashClass, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                        object_.out());
    if (FAILED(result)) return result;
    object_->SetClientSite(&site_);
    RECT client;
    ::GetClientRect(frame_, &client);
    result = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site_, 0, frame_, &client);
    if (FAILED(result)) return result;
    return object_->QueryInterface(IID_IDispatch, dispatch_.out());
  }

  bool setMovie(const std::string& movie) {
    BSTR path = ::SysAllocString(wide(movie).c_str());
    VARIANT value;
    ::VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = path;
    const bool set = put(kMovieProperty, value);
    ::SysFreeString(path);
    return set;
  }

  void setLoop(bool loop) {
    VARIANT value;
    ::VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = loop ? VARIANT_TRUE : VARIANT_FALSE;
    (void)put(kLoopProperty, value);
  }

  [[nodiscard]] std::optional<int> percentLoaded() {
    VARIANT result;
    ::VariantInit(&result);
    if (!callByName(L"PercentLoaded", &result)) return std::nullopt;
    VARIANT number;
    ::VariantInit(&number);
    const bool converted = SUCCEEDED(::VariantChangeType(&number, &result, 0, VT_I4));
    ::VariantClear(&result);
    if (!converted) return std::nullopt;
    return number.lVal;
  }

  // Places the control in the frame: filling it, or at its top left corner.
  void place(std::optional<SIZE> movieSize) {
    ComPointer<IOleInPlaceObject> inPlace;
    if (FAILED(object_->QueryInterface(IID_IOleInPlaceObject, inPlace.out()))) return;
    RECT position;
    ::GetClientRect(frame_, &position);
    if (movieSize) position = {0, 0, movieSize->cx - 2, movieSize->cy - 2};
    inPlace->SetObjectRects(&position, &position);
  }

  // The player starts at a click in its window.
  void start() {
    ComPointer<IOleWindow> window;
    HWND player = nullptr;
    if (SUCCEEDED(object_->QueryInterface(IID_IOleWindow, window.out()))) {
      window->GetWindow(&player);
    }
    if (player != nullptr) ::PostMessageA(player, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  }

  void stop() {
    VARIANT ignored;
    ::VariantInit(&ignored);
    (void)callByName(L"Stop", &ignored);
    ::VariantClear(&ignored);
  }

 private:
  bool put(DISPID property, VARIANT& value) {
    if (!dispatch_) return false;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{&value, &named, 1, 1};
    return SUCCEEDED(dispatch_->Invoke(property, IID_NULL, LOCALE_USER_DEFAULT,
                                       DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr,
                                       nullptr));
  }

  bool callByName(const wchar_t* name, VARIANT* result) {
    if (!dispatch_) return false;
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
      return false;
    }
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return SUCCEEDED(dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                                       result, nullptr, nullptr));
  }

  void close() {
    dispatch_.reset();
    if (object_) {
      object_->Close(OLECLOSE_NOSAVE);
      object_->SetClientSite(nullptr);
      object_.reset();
    }
  }

  HWND frame_;
  FlashSite site_;
  ComPointer<IOleObject> object_;
  ComPointer<IDispatch> dispatch_;
};

namespace {

// Registers the setup's player over the system's: copied into the system
// folder under the player's name and registered there. Any failure leaves it
// unregistered.
bool registerPlayer(const FlashSettings& settings) {
  if (!settings.autoRegister) return false;
  const std::string installed = systemFolder() + kPlayerFile;
  if (!::CopyFileA((settings.supportFolder + kPlayerFile).c_str(), installed.c_str(), FALSE)) {
    return false;
  }
  const platform::ScopedModule library = platform::loadLibraryByPath(installed);
  if (!library) return false;
  using RegisterFunction = HRESULT(STDAPICALLTYPE*)();
  const auto registerServer =
      platform::procAddress<RegisterFunction>(library.get(), "DllRegisterServer");
  return registerServer != nullptr && SUCCEEDED(registerServer());
}

// A player for the frame: registered first when the setup's is newer than
// every one of the system's, registered and tried again when creating fails.
std::unique_ptr<FlashPlayer> createPlayer(HWND frame, const FlashSettings& settings) {
  const auto bundled = platform::readFileVersion(settings.supportFolder + kPlayerFile);
  const auto installed = highestSystemPlayerVersion();
  if (bundled && (!installed || *bundled > *installed)) (void)registerPlayer(settings);
  auto player = std::make_unique<FlashPlayer>(frame);
  if (FAILED(player->create())) {
    (void)registerPlayer(settings);
    player = std::make_unique<FlashPlayer>(frame);
    if (FAILED(player->create())) return nullptr;
  }
  return player;
}

std::optional<SIZE> movieSize(const std::string& movie) {
  const platform::ScopedKernelHandle file(::CreateFileA(movie.c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string header(kFlashRectangleOffset + kFlashRectangleBytes, '\0');
  DWORD read = 0;
  if (!::ReadFile(file.get(), header.data(), static_cast<DWORD>(header.size()), &read, nullptr) ||
      read != header.size()) {
    return std::nullopt;
  }
  const auto size = FlashFrameSize(std::string_view(header).substr(kFlashRectangleOffset));
  if (!size) return std::nullopt;
  return SIZE{size->width, size->height};
}

void setClientSize(HWND frame, SIZE size) {
  RECT bounds{0, 0, size.cx, size.cy};
  ::AdjustWindowRectEx(&bounds, static_cast<DWORD>(::GetWindowLongPtrA(frame, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrA(frame, GWL_EXSTYLE)));
  ::SetWindowPos(frame, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

FlashPlayers::FlashPlayers() = default;

FlashPlayers::~FlashPlayers() {
  players_.clear();
  if (oleInitialized_) ::OleUninitialize();
}

bool FlashPlayers::play(HWND frame, const std::string& movie, const FlashSettings& settings) {
  players_.erase(frame);
  if (!oleInitialized_) oleInitialized_ = SUCCEEDED(::OleInitialize(nullptr));
  const auto loads = [&movie](FlashPlayer& candidate) {
    return candidate.setMovie(movie) && candidate.percentLoaded() >= kFullyLoaded;
  };
  std::unique_ptr<FlashPlayer> player = createPlayer(frame, settings);
  if (player && !loads(*player)) {
    player.reset();
    (void)registerPlayer(settings);
    player = std::make_unique<FlashPlayer>(frame);
    if (FAILED(player->create()) || !loads(*player)) player.reset();
  }
  if (!player) return false;

  const std::optional<SIZE> size = movieSize(movie);
  if (settings.autoSize && size) setClientSize(frame, *size);
  player->place(settings.autoScale ? std::nullopt : size);
  player->setLoop(settings.loop);
  player->start();
  players_[frame] = std::move(player);
  return true;
}

void FlashPlayers::stop(HWND frame) {
  const auto found = players_.find(frame);
  if (found == players_.end()) return;
  found->second->stop();
  players_.erase(found);
}

}  // namespace brennic::ui
