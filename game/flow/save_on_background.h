#pragma once

#include "engine/object/component.h"

/// Saves the game when the app goes to the background, where the system may end it without a
/// word: in a story scene its objects are recorded and the game saved, as going back to the
/// menu does; in the menu nothing is saved, so the real save is never replaced by the empty
/// state of a launch.
class SaveOnBackground : public engine::Component {
 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void OnBackgrounded();
};
