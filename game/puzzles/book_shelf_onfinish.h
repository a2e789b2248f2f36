#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class Registry;
}

/// The book shelf: its first five children are the tappable places; once the shelf is finished
/// they take no more taps and the real book appears.
class BookShelfOnfinish : public engine::Component {
 public:
  /// Hidden when the shelf wakes, shown once the shelf is finished.
  engine::Ref<engine::GameObject> realbook;

  /// Disables the box colliders of children 0 to 4, in order, then shows `realbook`.
  void onbookfinish();

 protected:
  void awake() override;

 private:
  bool reportedRealbook = false;
  bool reportedPlaces = false;
};

/// Makes `BookShelfOnfinish` placeable in scene files.
void registerBookShelfOnfinish(engine::Registry& reg);
