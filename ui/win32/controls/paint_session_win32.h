#pragma once
// One WM_PAINT's device context, ended however the drawing leaves.

#include <windows.h>

namespace brennic::ui {

class PaintSession {
 public:
  explicit PaintSession(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {
    ::GetClientRect(window, &client_);
  }
  ~PaintSession() { ::EndPaint(window_, &paint_); }
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

  [[nodiscard]] HDC dc() const { return dc_; }
  [[nodiscard]] const RECT& client() const { return client_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
  RECT client_{};
};

}  // namespace brennic::ui
