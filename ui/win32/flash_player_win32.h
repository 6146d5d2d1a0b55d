// Flash frames' players: the Shockwave Flash control created inside a frame's
// window, registered from the setup's own "flash.ocx" when the system's is
// older or missing, and freed when the frame stops.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "ui/runtime/dialog_platform.h"

namespace brennic::ui {

class FlashPlayer;

class FlashPlayers {
 public:
  FlashPlayers();
  ~FlashPlayers();
  FlashPlayers(const FlashPlayers&) = delete;
  FlashPlayers& operator=(const FlashPlayers&) = delete;

  // Plays `movie` in the frame, replacing the frame's player; false when no
  // player could be created or loaded.
  bool play(HWND frame, const std::string& movie, const FlashSettings& settings);
  // Stops the frame's player and frees it.
  void stop(HWND frame);

 private:
  std::map<HWND, std::unique_ptr<FlashPlayer>> players_;
  bool oleInitialized_ = false;
};

}  // namespace brennic::ui
