#pragma once
// The two windows of start-up: the splash picture (`TSetupSplash`) and the
// small "preparing" window with its progress bar (`TSetupInit`). They live
// only while start-up prepares the run; no message loop runs meanwhile, so
// they are repainted explicitly after each step.

#include <windows.h>

#include <memory>
#include <string>

namespace brennic {

class StartupWindows {
 public:
  // Shows the splash when |splashBitmapPath| names a readable bitmap, then the
  // preparing window (placed after the splash, or centred without one).
  // |caption| and |label| are the preparing window's texts.
  static std::unique_ptr<StartupWindows> show(const std::string& splashBitmapPath,
                                              const std::string& caption, const std::string& label);
  ~StartupWindows();  // hides and destroys both
  StartupWindows(const StartupWindows&) = delete;
  StartupWindows& operator=(const StartupWindows&) = delete;

  [[nodiscard]] HWND preparingWindow() const { return preparing_; }
  [[nodiscard]] HWND splashWindow() const { return splash_; }

  void setProgress(int maximum, int position);
  void advanceProgress();
  // Paints the preparing window and, while it is visible, the splash.
  void repaint();

 private:
  StartupWindows() = default;

  HWND splash_ = nullptr;
  HWND preparing_ = nullptr;
  HWND progressBar_ = nullptr;
  HBITMAP picture_ = nullptr;
  HFONT font_ = nullptr;
};

// Makes the system's progress bar class available (comctl32, loaded from the
// system folder only). False when the library cannot be loaded.
bool loadCommonControls();

}  // namespace brennic
