#include <map>
#include <set>
#include <string>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "app/check/field_reader.h"
#include "app/check/locks.h"
#include "engine/base/quote.h"
#include "engine/reflect/registry.h"
#include "game/core/enums.h"
#include "engine/physics/box_collider_2d.h"
#include "game/interaction/cursor_manager.h"
#include "game/interaction/delete.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/openwithout_flash.h"
#include "game/interaction/teleport.h"
#include "game/inventory/item_data_list.h"
#include "game/scenes/active_three_objectt.h"
#include "game/scenes/s1_searchbool.h"
#include "game/scenes/search_three_object.h"

namespace check {
namespace {

std::string itemText(ItemName item) { return engine::quote(enumName(item)); }

// The first object at or below `object`, parents before children, for which `wanted` holds.
template <typename Wanted>
const engine::GameObject* findAtOrBelow(const engine::GameObject& object, const Wanted& wanted) {
  if (wanted(object)) return &object;
  for (size_t i = 0; i < object.childCount(); ++i)
    if (const engine::GameObject* found = findAtOrBelow(*object.child(i), wanted)) return found;
  return nullptr;
}

bool isPickUp(const engine::GameObject& object) { return object.getComponent<Item>() != nullptr; }

// Objects whose state the registry keeps: pick-ups and interactive objects.
bool isKept(const engine::GameObject& object) { return isPickUp(object) || object.getComponent<Interactive>(); }

class ObjectCheck {
 public:
  ObjectCheck(const CheckedContent& content, CheckReport& report) : content_(content), report_(report) {}

  void run() {
    for (const CheckedScene& scene : content_.scenes()) {
      if (!scene.scene) continue;
      shownByCalls_.clear();
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        for (const auto& component : object.components())
          for (const engine::GameObject* shown : objectsShownBy(content_.registry(), *component))
            shownByCalls_.insert(shown);
      });
      std::map<std::string, const engine::GameObject*> interactives;
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        if (object.getComponent<Interactive>()) distinctName(scene, object, interactives);
        if (const Item* item = object.getComponent<Item>()) pickUps_.emplace(item->itemName, &object);
        opener(scene, object);
        tapTag(scene, object);
        gate(scene, object);
        for (const auto& component : object.components()) catalogues(*component);
      });
    }
    catalogueCoversPickUps();
  }

 private:
  // The state registry keys interactive objects by name: two of one scene would share a state.
  void distinctName(const CheckedScene& scene, const engine::GameObject& object,
                    std::map<std::string, const engine::GameObject*>& seen) {
    auto [first, added] = seen.emplace(object.name(), &object);
    if (added) return;
    report_.add(scene.file, locationOf(object),
                "interactive object " + engine::quote(object.name()) + " has the name of the one at " +
                    locationOf(*first->second) + ": the state registry keeps one state for both");
  }

  // A tap on a collider reaches the object's clickable component only through its tag.
  void tapTag(const CheckedScene& scene, const engine::GameObject& object) {
    if (!object.getComponent<engine::BoxCollider2D>()) return;
    std::string_view wanted;
    if (object.getComponent<Teleport>())
      wanted = CursorManager::kTeleportTag;
    else if (object.getComponent<Item>())
      wanted = CursorManager::kItemTag;
    else if (object.getComponent<Interactive>())
      wanted = CursorManager::kInteractiveTag;
    else if (object.getComponent<Delete>())
      wanted = CursorManager::kDeleteTag;
    if (wanted.empty()) {
      // The four tags are named after the component each one sends taps to.
      for (std::string_view tag : {CursorManager::kTeleportTag, CursorManager::kItemTag, CursorManager::kInteractiveTag,
                                   CursorManager::kDeleteTag})
        if (object.compareTag(tag))
          report_.add(scene.file, locationOf(object) + ".tag",
                      "a tap on this object does nothing: its tag is " + engine::quote(tag) + ", but it has no " +
                          std::string(tag) + " component");
      return;
    }
    if (object.compareTag(wanted)) return;
    report_.add(scene.file, locationOf(object) + ".tag",
                "a tap on this object does nothing: its tag is " + engine::quote(object.tag()) + ", and its " +
                    std::string(wanted) + " component takes taps only under the tag " + engine::quote(wanted));
  }

  // Objects that reveal their first child when they open. A done object's restore leaves that
  // child as the scene authored it, so below a child authored hidden (that no callback list
  // shows) a pick-up cannot be taken after the scene is loaded again; one that opens without a
  // restore hides the child for good.
  void opener(const CheckedScene& scene, const engine::GameObject& object) {
    const Interactive* interactive = object.getComponent<Interactive>();
    if (!interactive || !lockOf(*interactive).revealsFirstChild) return;
    const bool forgets = interactive->as<OpenwithoutFlash>() != nullptr;
    if (object.childCount() == 0) {
      report_.add(scene.file, locationOf(object), "an opening object needs a first child: what it reveals");
      return;
    }
    const engine::GameObject& child = *object.child(0);
    const engine::GameObject* found = findAtOrBelow(child, isPickUp);
    if (!found) return;
    const std::string item = itemText(found->getComponent<Item>()->itemName);
    if (forgets)
      report_.add(scene.file, locationOf(*found),
                  "the pick-up of " + item + " is lost if it is left: " + pathOf(object) +
                      " opens without a restore, and its first child is hidden whenever the scene loads");
    else if (!child.activeSelf() && !shownByCalls_.count(&child))
      report_.add(scene.file, locationOf(*found),
                  "the pick-up of " + item + " is authored hidden in the first child of " + pathOf(object) +
                      ", which its restore as done leaves as authored: left there, it is lost");
  }

  // A find-all-three gate hides `trans` from its first frame on; authored hidden, it is also
  // hidden when the state registry restores the scene, so pick-ups and locks inside lose their
  // state.
  void gate(const CheckedScene& scene, const engine::GameObject& object) {
    const engine::Component* gate = object.getComponent<S1_Searchbool>();
    if (!gate) gate = object.getComponent<SearchThreeObject>();
    if (!gate) gate = object.getComponent<ActiveThreeObjectt>();
    if (!gate) return;
    const engine::GameObject* trans = FieldReader(content_.registry(), *gate).object("trans");
    if (!trans || trans->activeSelf()) return;
    if (const engine::GameObject* kept = findAtOrBelow(*trans, isKept))
      report_.add(scene.file, locationOf(*gate, "trans"),
                  pathOf(*trans) + " is authored hidden but holds " + pathOf(*kept) +
                      ", whose state the registry restores only on shown objects: author it shown (the gate "
                      "hides it from the first frame)");
  }

  void catalogues(const engine::Component& component) {
    const engine::ComponentType* type = content_.registry().typeOf(component);
    if (!type) return;
    for (const engine::Field& f : type->fields.all()) {
      if (f.codec->kind != engine::Codec::Kind::Resource) continue;
      const auto* list =
          dynamic_cast<const ItemDataList*>(f.codec->getResource(f.accessConst(type->selfConst(&component))));
      if (!list || !catalogues_.insert(list).second) continue;
      const std::string file = content_.resourceFile(list->resourcePath());
      for (size_t i = 0; i < list->itemDetailsList.size(); ++i)
        if (!list->itemDetailsList[i].itemSprite)
          report_.add(file, "itemDetailsList[" + std::to_string(i) + "].itemSprite",
                      "item " + itemText(list->itemDetailsList[i].itemName) + " has no picture for the bar");
    }
  }

  // The bar shows a held item by its catalogue record: one without a record shows as nothing.
  void catalogueCoversPickUps() {
    if (catalogues_.empty()) return;
    std::set<ItemName> reported;
    for (const auto& [item, object] : pickUps_) {
      bool listed = false;
      for (const ItemDataList* list : catalogues_) listed = listed || list->GetItemDetails(item) != nullptr;
      if (listed || !reported.insert(item).second) continue;
      report_.add(content_.sceneOf(*object).file, locationOf(*object),
                  "item " + itemText(item) + " is picked up here but has no record in the item catalogue");
    }
  }

  const CheckedContent& content_;
  CheckReport& report_;
  std::multimap<ItemName, const engine::GameObject*> pickUps_;
  std::set<const ItemDataList*> catalogues_;
  // The objects of the scene being checked that some callback list shows.
  std::set<const engine::GameObject*> shownByCalls_;
};

}  // namespace

void checkObjects(const CheckedContent& content, CheckReport& report) { ObjectCheck(content, report).run(); }

}  // namespace check
