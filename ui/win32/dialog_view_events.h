// What a shown dialog's controls report: the user's input, one event at a
// time, on the thread that runs the dialogs. Changes made through the view's
// own operations (setting a text, checking a box, selecting an item) are not
// reported; the runtime runs its handlers itself where it needs them.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/model/control_kinds.h"

namespace brennic::ui {

enum class ControlEventKind : std::uint8_t {
  kClick,       // buttons, labels, images, check boxes, radio buttons, list and combo picks
  kChange,      // edited text, a moved track bar, another folder, drive, file or tree node
  kClickCheck,  // an item of a check list box was checked or unchecked (`item`)
  kKeyUp,       // a key was released in a masked edit or a tree view (`key`)
  kMouseUp,     // a mouse button was released over a shape or a tree view (`x`, `y`)
  kScrolled,    // a watched memo or rich edit was scrolled (scroll bar or wheel)
};

struct ControlEvent {
  std::string_view control;  // the component's name
  ControlKind kind;
  ControlEventKind event;
  int key = 0;  // kKeyUp: the virtual key code (93 is the context-menu key)
  int x = 0;    // kMouseUp: the screen position of the pointer
  int y = 0;
  bool overIcon = false;  // kMouseUp of a tree view: released over a node's icon
  int item = -1;          // kClickCheck: the item whose check changed
};

class DialogEventSink {
 public:
  virtual ~DialogEventSink() = default;

  virtual void controlEvent(const ControlEvent& event) = 0;
  // A link of a page viewer was clicked, with its address as written in the
  // page. True when the sink handled it; otherwise the viewer follows it
  // itself (another local page, or a place in this one).
  virtual bool hotSpotClick(std::string_view control, std::string_view url) = 0;
  // A loaded page asks to be replaced by `url` after `delaySeconds`.
  virtual void metaRefresh(std::string_view control, int delaySeconds, std::string_view url) = 0;
  // The user asked to close the form (its close box, Alt+F4). True lets it
  // be hidden; the view never destroys the form by itself.
  virtual bool closeQuery() = 0;
  // A command of the form's system menu (SC_MINIMIZE, or an item the
  // runtime added). True when the sink handled it; otherwise the system
  // carries it out.
  virtual bool systemCommand(unsigned command) = 0;
};

}  // namespace brennic::ui
