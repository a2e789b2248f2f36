#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "app/check/locks.h"
#include "engine/base/quote.h"
#include "engine/reflect/registry.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/teleport.h"

namespace check {
namespace {

std::string itemText(ItemName item) { return engine::quote(enumName(item)); }

// The route search: what a player can reach from a new game, as a least fixed point over scenes
// reached, objects that can be shown, items picked up and locks opened. Everything it derives
// stays true (items and opened locks are kept across scenes, scenes can be entered again), so
// the facts only grow and the search ends. What the content reveals in ways the search does not
// model (effects, puzzles' follow-ups other than a shown object) counts as reachable: the search
// reports only what no play can get past.
class RouteSearch {
 public:
  RouteSearch(const CheckedContent& content, CheckReport& report) : content_(content), report_(report) {}

  void run() {
    collect();
    settle();
    reportDeadEnds();
    reportUsedTwice();
    reportUnreachedScenes();
  }

 private:
  struct Node {
    const engine::GameObject* object;
    int parent;
    size_t scene;
    // The lock whose first child this object is: shown only once it is open.
    int firstChildOf = -1;
    // Authored hidden and shown by callback lists of these objects (`GameObject.SetActive(true)`).
    std::vector<int> shownBy;
    bool available = false;
  };
  struct LockNode {
    const Interactive* interactive;
    int node;
    Lock lock;
    bool open;
  };

  void collect() {
    for (size_t s = 0; s < content_.scenes().size(); ++s) {
      const CheckedScene& scene = content_.scenes()[s];
      if (!scene.scene) continue;
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        const int index = static_cast<int>(nodes_.size());
        const auto parent = object.parent() ? nodeOf_.at(object.parent()) : -1;
        nodes_.push_back({&object, parent, s, -1, {}, false});
        nodeOf_.emplace(&object, index);
        if (parent >= 0 && lockAt_.count(parent) && locks_[lockAt_.at(parent)].lock.revealsFirstChild &&
            object.siblingIndex() == 0)
          nodes_.back().firstChildOf = lockAt_.at(parent);
        if (const auto* interactive = object.getComponent<Interactive>()) {
          Lock lock = lockOf(*interactive);
          if (!lock.opensWith.empty() || lock.revealsFirstChild) {
            lockAt_.emplace(index, static_cast<int>(locks_.size()));
            locks_.push_back({interactive, index, std::move(lock), interactive->isDone});
          }
        }
      });
    }
    for (const Node& node : nodes_)
      for (const auto& component : node.object->components()) {
        if (const auto* manager = component->as<TransitionManager>(); manager && !manager->startScene.empty())
          startScene_ = manager->startScene;
        callbacks(*component, nodeOf_.at(node.object));
      }
    // The scenes a play starts in: the persistent scene and the menu, then the new game's first.
    reach(0, nullptr);
    const size_t menu = sceneIndex(TransitionManager::kMenuScene);
    if (menu != kNone) reach(menu, nullptr);
    if (const size_t first = sceneIndex(startScene_); first != kNone && reach(first, nullptr) && menu != kNone)
      via_[first] = menu;
  }

  // Records which objects the component's callback lists show.
  void callbacks(const engine::Component& component, int owner) {
    for (const engine::GameObject* shown : objectsShownBy(content_.registry(), component)) {
      auto target = nodeOf_.find(shown);
      if (target != nodeOf_.end() && !shown->activeSelf()) nodes_[target->second].shownBy.push_back(owner);
    }
  }

  static constexpr size_t kNone = static_cast<size_t>(-1);

  size_t sceneIndex(std::string_view name) const {
    for (size_t s = 0; s < content_.scenes().size(); ++s)
      if (content_.scenes()[s].name == name) return s;
    return kNone;
  }

  bool reach(size_t scene, const engine::GameObject* teleport) {
    if (reached_.count(scene)) return false;
    reached_.insert(scene);
    if (teleport) via_[scene] = nodes_[nodeOf_.at(teleport)].scene;
    return true;
  }

  bool shown(const Node& node) const {
    if (!reached_.count(node.scene)) return false;
    if (node.parent >= 0 && !nodes_[node.parent].available) return false;
    if (node.firstChildOf >= 0 && !locks_[node.firstChildOf].open) return false;
    if (node.shownBy.empty()) return true;
    for (int owner : node.shownBy) {
      auto lock = lockAt_.find(owner);
      if (nodes_[owner].available && (lock == lockAt_.end() || locks_[lock->second].open)) return true;
    }
    return false;
  }

  void settle() {
    bool changed = true;
    while (changed) {
      changed = false;
      for (Node& node : nodes_)
        if (!node.available && shown(node)) node.available = changed = true;
      for (const Node& node : nodes_) {
        if (!node.available) continue;
        if (const Item* item = node.object->getComponent<Item>()) changed |= held_.insert(item->itemName).second;
        if (const Teleport* teleport = node.object->getComponent<Teleport>())
          if (const size_t to = sceneIndex(teleport->sceneToGO); to != kNone) changed |= reach(to, node.object);
      }
      for (LockNode& lock : locks_) {
        if (lock.open || !nodes_[lock.node].available) continue;
        for (ItemName item : lock.lock.opensWith)
          if (held_.count(item)) lock.open = changed = true;
      }
    }
  }

  // "S2_Study/Desk": an object as the runner's paths name it.
  std::string where(const Node& node) const { return content_.scenes()[node.scene].name + "/" + pathOf(*node.object); }

  // "Menu → S1_Hall → S2_Study": the scenes a play passes through to reach `scene`.
  std::string route(size_t scene) const {
    std::vector<size_t> chain{scene};
    for (auto it = via_.find(scene); it != via_.end() && chain.size() <= content_.scenes().size();
         it = via_.find(it->second))
      chain.push_back(it->second);
    std::string text;
    for (auto s = chain.rbegin(); s != chain.rend(); ++s)
      text += (text.empty() ? "" : " → ") + content_.scenes()[*s].name;
    return text;
  }

  // Whether `node` lies at or below the object of node `ancestor`.
  bool inside(const Node& node, int ancestor) const {
    for (int at = nodeOf_.at(node.object); at >= 0; at = nodes_[at].parent)
      if (at == ancestor) return true;
    return false;
  }

  void reportDeadEnds() {
    for (const LockNode& lock : locks_) {
      const Node& node = nodes_[lock.node];
      if (lock.open || !node.available || lock.lock.opensWith.empty()) continue;
      std::string needs, pickUps;
      bool allInside = true;
      for (ItemName item : lock.lock.opensWith) {
        needs += (needs.empty() ? "" : " or ") + itemText(item);
        for (const Node& other : nodes_)
          if (const Item* pick = other.object->getComponent<Item>(); pick && pick->itemName == item) {
            pickUps += (pickUps.empty() ? "" : ", ") + where(other);
            allInside = allInside && inside(other, lock.node);
          }
      }
      const CheckedScene& scene = content_.scenes()[node.scene];
      const std::string why = pickUps.empty() ? "no pick-up in the content gives it"
                              : allInside     ? "its pick-ups lie behind this very lock (" + pickUps + ")"
                                              : "no pick-up of it can be reached on the way (" + pickUps + ")";
      report_.add(scene.file, locationOf(*lock.interactive),
                  "dead end on the way " + route(node.scene) + ": " + where(node) + " needs " + needs + ", but " + why);
    }
  }

  // An accepted item leaves the inventory, and all pick-ups of one item share one state: an item
  // that is the only key of two locks opens one of them.
  void reportUsedTwice() {
    std::map<ItemName, const LockNode*> only;
    for (const LockNode& lock : locks_) {
      if (lock.lock.opensWith.size() != 1 || lock.interactive->isDone) continue;
      auto [first, added] = only.emplace(lock.lock.opensWith[0], &lock);
      if (added) continue;
      const Node& node = nodes_[lock.node];
      const Node& earlier = nodes_[first->second->node];
      report_.add(content_.scenes()[node.scene].file, locationOf(*lock.interactive),
                  "dead end: " + where(earlier) + " and " + where(node) + " both need " +
                      itemText(lock.lock.opensWith[0]) + ", which is used up by the first it opens");
    }
  }

  void reportUnreachedScenes() {
    for (size_t s = 1; s < content_.scenes().size(); ++s) {
      const CheckedScene& scene = content_.scenes()[s];
      if (!scene.scene || reached_.count(s)) continue;
      report_.add(scene.file, "",
                  startScene_.empty() ? "no route from a new game reaches this scene: no TransitionManager names a "
                                        "startScene"
                                      : "no route from a new game reaches this scene (from startScene " +
                                            engine::quote(startScene_) + " through teleports)");
    }
    for (const Node& node : nodes_)
      if (const Teleport* teleport = node.object->getComponent<Teleport>(); teleport && teleport->sceneToGO.empty())
        report_.add(content_.scenes()[node.scene].file, locationOf(*teleport, "sceneToGO"),
                    "the teleport leads nowhere: sceneToGO is empty");
  }

  const CheckedContent& content_;
  CheckReport& report_;
  std::vector<Node> nodes_;
  std::unordered_map<const engine::GameObject*, int> nodeOf_;
  std::vector<LockNode> locks_;
  std::unordered_map<int, int> lockAt_;
  std::set<ItemName> held_;
  std::set<size_t> reached_;
  // The scene a reached scene was first entered from.
  std::map<size_t, size_t> via_;
  std::string startScene_;
};

}  // namespace

void checkRoutes(const CheckedContent& content, CheckReport& report) { RouteSearch(content, report).run(); }

}  // namespace check
