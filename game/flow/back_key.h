#pragma once

#include "engine/object/component.h"

/// The back key of a desktop game and of a phone: Escape, and the phone's back button, which the
/// platform reports as Escape. Each press goes back one step: an open conversation reads on by
/// one line, as Space does (so its `diaFinish` still runs at its end); else an open panel closes:
/// one with a close button of its own (a button whose click hides the panel it sits in) as if
/// that button were clicked, then the settings panel, then the bag; else a story scene is left
/// for the menu, saving as the menu's button does; else the player is asked whether to quit.
/// While a scene transition runs a press does nothing, as a tap does nothing behind its overlay.
class BackKey : public engine::Component {
 protected:
  void update() override;

 private:
  // Closes the topmost open panel or reads an open conversation on; false when none is open.
  bool closePanel();
};
