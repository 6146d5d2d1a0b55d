#include "system/sixty_four_bit_mode.h"

#include <mutex>

namespace brennic {
namespace {

struct ModeState {
  std::mutex lock;
  std::string mode{kModeWin32};
};

ModeState& state() {
  static ModeState instance;
  return instance;
}

}  // namespace

std::string sixtyFourBitMode() {
  std::lock_guard guard(state().lock);
  return state().mode;
}

void setSixtyFourBitMode(std::string_view mode) {
  std::lock_guard guard(state().lock);
  state().mode = mode;
}

void resetSixtyFourBitMode() { setSixtyFourBitMode(kModeWin32); }

bool isSixtyFourBitModeOn() { return sixtyFourBitMode() != kModeWin32; }

std::string chooseSixtyFourBitMode(std::string_view current, std::string_view win32,
                                   std::string_view ia64, std::string_view x64) {
  std::string_view mode = current;
  if (win32 == "TRUE") mode = kModeWin32;
  if (ia64 == "TRUE") mode = kModeIa64;
  if (x64 == "TRUE") mode = kModeX64;
  return std::string(mode);
}

}  // namespace brennic
