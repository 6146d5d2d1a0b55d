// System functions the dialog view binds at run time: the engine binds no
// library at load time that the system does not preload (comctl32, uxtheme,
// dwmapi and shcore are loaded from the system folder when first needed),
// and newer calls (per-monitor dots per inch) are used where the system has
// them.
#pragma once

#include <windows.h>
// The image list and theme types build on <windows.h>.
#include <commctrl.h>
#include <uxtheme.h>

namespace brennic::ui {

// Registers the common control classes; false when comctl32 is missing.
bool initCommonControls();

// The image list functions of comctl32 (nullptr when it is missing).
struct ImageListFunctions {
  HIMAGELIST(WINAPI* create)(int, int, UINT, int, int);
  int(WINAPI* add)(HIMAGELIST, HBITMAP, HBITMAP);
  BOOL(WINAPI* destroy)(HIMAGELIST);
  BOOL(WINAPI* draw)(HIMAGELIST, int, HDC, int, int, UINT);
  BOOL(WINAPI* getIconSize)(HIMAGELIST, int*, int*);
};
const ImageListFunctions* imageLists();

// The visual-style functions of uxtheme (nullptr when it is missing).
struct ThemeFunctions {
  HTHEME(WINAPI* open)(HWND, LPCWSTR);
  HRESULT(WINAPI* close)(HTHEME);
  HRESULT(WINAPI* drawBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*);
};
const ThemeFunctions* themes();

// The dots per inch of a monitor, of the monitor a window is on, and of the
// system; the system's when a monitor's cannot be asked.
int monitorDpi(HMONITOR monitor);
int windowDpi(HWND window);
int systemDpi();

// The window rectangle around a client area at a given dots per inch.
RECT windowRectForClient(const RECT& client, DWORD style, DWORD extendedStyle, int dpi);

// Turns the whole client area of a window into glass when the desktop
// composes its windows; false when it does not (then nothing changes).
bool extendGlassIntoClient(HWND window);

}  // namespace brennic::ui
