/*
 * Runs only when a scene places a SoundManager, then tries to load each clip path listed in
 * Globals and reports those that fail.
 */
#include <string>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"

namespace check {

void checkSounds(const CheckedContent& content, CheckReport& report) {
  bool placed = false;
  for (const CheckedScene& scene : content.scenes())
    if (scene.scene)
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        placed = placed || object.getComponent<SoundManager>() != nullptr;
      });
  if (!placed) return;
  for (std::string_view path : Globals::all) {
    std::string error;
    if (content.resources().check<engine::AudioClip>(path, error)) continue;
    const std::string file = content.resourceFile(path);
    // A result equal to the resources folder plus the path counts as no file found; otherwise the
    // error from the load attempt is reported.
    if (file == content.game().resources + "/" + std::string(path))
      report.add(file, "", "the game plays this clip (Globals), but the content has no file for it");
    else
      report.addLine(error);
  }
}

}  // namespace check
