/*
 * Turns one puzzle tile by a quarter on each click and passes the verdict on to the manager.
 * Start-up finds the picture and button on the tile's own object and binds RotateTile to the
 * button. The integer currentAngle is the state that counts: the picture is set from it, and the
 * manager compares it with targetAngle.
 */
#include "game/puzzles/tile_rotator.h"

#include <cstdint>

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"
#include "game/puzzles/tile_rotator_manager.h"

void TileRotator::start() {
  tileImage = gameObject()->getComponent<engine::ui::Image>();
  tileButton = gameObject()->getComponent<engine::ui::Button>();
  if (tileButton)
    tileButton->onClick.addListener(engine::Callback::bind<&TileRotator::RotateTile>(this));
  else
    reportMissing(*this, "TileRotator", "tileButton");
}

// A turn takes 270 to 0 and 450 to 180, so the result stays between -359 and 359. The manager
// compares plain integers, so 270 and -90 are different angles to it.
void TileRotator::RotateTile() {
  // C++'s remainder takes the dividend's sign, as the turning rule wants: -180 goes to -90. The
  // sum is taken in 64 bits, so that no authored angle can overflow it.
  currentAngle = static_cast<int>((int64_t{currentAngle} + 90) % 360);
  if (tileImage)
    tileImage->transform().setLocalEulerAngles({0, 0, static_cast<float>(currentAngle)});
  else
    reportMissing(reportedImage, *this, "TileRotator", "tileImage");
  if (SoundManager::instance) SoundManager::instance->PlaySound(Globals::sound_Click, 1);
  // The check comes after the angle is updated, because CheckAllTiles reads currentAngle from this
  // tile too.
  if (TileRotatorManager* manager = TileRotatorManager::Instance.get())
    manager->CheckAllTiles();
  else
    reportMissing(reportedManager, *this, "TileRotator", "TileRotatorManager.Instance");
  engine::log::info("Rotator!");
}

void registerTileRotator(engine::Registry& reg) {
  reg.component<TileRotator>("TileRotator")
      .field<&TileRotator::currentAngle>("currentAngle",
                                         "The tile's angle in degrees: as authored at start, then its present one.")
      .field<&TileRotator::targetAngle>("targetAngle", "The angle in degrees that counts as correct.")
      .field<&TileRotator::tileImage>("tileImage", "The tile's picture, taken from the same object at start-up.")
      .field<&TileRotator::tileButton>("tileButton", "The tile's button, taken from the same object at start-up.");
}
