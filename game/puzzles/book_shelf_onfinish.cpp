/*
 * Switches the shelf from its puzzle state to its finished state by disabling colliders and
 * activating one object. A missing part is reported and the remaining steps still run; awake and
 * onbookfinish share one report flag for realbook, and the five places share another.
 */
#include "game/puzzles/book_shelf_onfinish.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"

namespace {
// The shelf's tappable places are its first five children; later children are decoration.
constexpr size_t kPlaces = 5;
}  // namespace

void BookShelfOnfinish::awake() {
  if (realbook)
    realbook->setActive(false);
  else
    reportMissing(reportedRealbook, *this, "BookShelfOnfinish", "realbook");
}

void BookShelfOnfinish::onbookfinish() {
  for (size_t i = 0; i < kPlaces; ++i) {
    engine::GameObject* place = gameObject()->child(i);
    auto* coll = place ? place->getComponent<engine::BoxCollider2D>() : nullptr;
    // A null child and a child without a box collider both end in the report, and the loop goes on
    // to the remaining places.
    if (coll)
      coll->setEnabled(false);
    else
      reportMissing(reportedPlaces, *this, "BookShelfOnfinish", "BoxCollider2D of children 0 to 4");
  }
  if (realbook)
    realbook->setActive(true);
  else
    reportMissing(reportedRealbook, *this, "BookShelfOnfinish", "realbook");
}

void registerBookShelfOnfinish(engine::Registry& reg) {
  reg.component<BookShelfOnfinish>("BookShelfOnfinish")
      .field<&BookShelfOnfinish::realbook>("realbook", "Hidden when the shelf wakes, shown once the shelf is finished.")
      .method<&BookShelfOnfinish::onbookfinish>(
          "onbookfinish", "Disables the colliders of the first five children, then shows realbook.");
}
