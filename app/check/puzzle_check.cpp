#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "app/check/field_reader.h"
#include "app/check/locks.h"
#include "engine/base/quote.h"
#include "engine/ui/button.h"
#include "game/interaction/changepic.h"
#include "game/puzzles/puzzle_piece_button.h"
#include "game/puzzles/sequence_equal_jig_saw.h"
#include "game/puzzles/tile_rotator.h"
#include "game/puzzles/tile_rotator_manager.h"

namespace check {
namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// A keypad entry grows by the decimal text of each pressed button and is judged when it is as
// long as the answer, so an answer opens only if it is a concatenation of button texts.
bool typeable(const std::string& answer, const std::vector<std::string>& buttons) {
  std::vector<bool> reached(answer.size() + 1, false);
  reached[0] = true;
  for (size_t at = 0; at < answer.size(); ++at) {
    if (!reached[at]) continue;
    for (const std::string& b : buttons)
      if (!b.empty() && answer.compare(at, b.size(), b) == 0) reached[at + b.size()] = true;
  }
  return reached[answer.size()];
}

// A swap puzzle's text is its tiles' numbers joined in their order, so the answer must split
// into every tile's text exactly once. Searched over (position, tiles used), trying one tile of
// each text at a step. Past kSearchedTiles tiles, tiles of one width are compared chunk by chunk
// and tiles of mixed widths only by their characters, which keeps the check small for any content.
class Arrangement {
 public:
  explicit Arrangement(std::vector<std::string> tiles) : tiles_(std::move(tiles)) {}

  bool spells(const std::string& answer) {
    if (tiles_.size() > kSearchedTiles) return sameWidth() ? sameChunks(answer) : sameCharacters(answer);
    failed_.clear();
    return search(answer, 0, 0);
  }

 private:
  static constexpr size_t kSearchedTiles = 16;

  bool search(const std::string& answer, size_t at, uint32_t used) {
    if (used == (1u << tiles_.size()) - 1) return at == answer.size();
    if (!failed_.insert({at, used}).second) return false;
    std::set<std::string_view> tried;
    for (size_t i = 0; i < tiles_.size(); ++i)
      if (!(used & (1u << i)) && tried.insert(tiles_[i]).second &&
          answer.compare(at, tiles_[i].size(), tiles_[i]) == 0 &&
          search(answer, at + tiles_[i].size(), used | (1u << i)))
        return true;
    return false;
  }

  bool sameWidth() const {
    for (const std::string& t : tiles_)
      if (t.size() != tiles_[0].size()) return false;
    return true;
  }

  // Tiles of one width split the answer one way only.
  bool sameChunks(const std::string& answer) const {
    const size_t width = tiles_[0].size();
    if (width == 0 || answer.size() != width * tiles_.size()) return false;
    std::vector<std::string> chunks, tiles = tiles_;
    for (size_t at = 0; at < answer.size(); at += width) chunks.push_back(answer.substr(at, width));
    std::sort(chunks.begin(), chunks.end());
    std::sort(tiles.begin(), tiles.end());
    return chunks == tiles;
  }

  // For many tiles of mixed widths, the necessary condition that the answer has exactly the
  // tiles' characters.
  bool sameCharacters(std::string answer) const {
    std::string all;
    for (const std::string& t : tiles_) all += t;
    std::sort(all.begin(), all.end());
    std::sort(answer.begin(), answer.end());
    return all == answer;
  }

  std::vector<std::string> tiles_;
  std::set<std::pair<size_t, uint32_t>> failed_;
};

// A tile turns by (angle + 90) rem 360, the remainder taking the dividend's sign: after the
// first turn its angle stays within (-360, 360), and from there eight turns visit every angle
// it can ever take.
bool turnsTo(int start, int target) {
  if (start == target) return true;
  long long angle = (static_cast<long long>(start) + 90) % 360;
  for (int turn = 0; turn < 8; ++turn, angle = (angle + 90) % 360)
    if (angle == target) return true;
  return false;
}

class PuzzleCheck {
 public:
  PuzzleCheck(const CheckedContent& content, CheckReport& report) : content_(content), report_(report) {}

  void run() {
    for (const CheckedScene& scene : content_.scenes()) {
      if (!scene.scene) continue;
      scene_ = &scene;
      forEachObject(*scene.scene, [&](const engine::GameObject& object) {
        for (const auto& component : object.components()) {
          const FieldReader fields(content_.registry(), *component);
          if (fields.has("buttons") && fields.has("answers")) keypad(*component, fields);
          if (fields.has("tiles") && fields.has("correctString")) swap(*component, fields);
          if (const auto* manager = component->as<TileRotatorManager>()) rotator(*manager);
          if (const auto* pieces = component->as<SequenceEqualJigSaw>()) pieceOrder(*pieces);
          if (const auto* picture = component->as<Changepic>()) changepic(*picture);
        }
      });
    }
  }

 private:
  void add(const engine::Component& component, std::string_view field, const std::string& problem) {
    report_.add(scene_->file, locationOf(component, field), problem);
  }

  // The numbers of a list of numbered elements (keypad buttons, swap tiles); false after
  // reporting an empty entry.
  bool numbers(const engine::Component& puzzle, const FieldReader& fields, std::string_view list,
               std::vector<std::string>& out) {
    const std::vector<const engine::Component*> elements = fields.components(list);
    for (size_t i = 0; i < elements.size(); ++i) {
      if (!elements[i]) {
        add(puzzle, std::string(list) + "[" + std::to_string(i) + "]", "the entry names no element");
        return false;
      }
      out.push_back(std::to_string(FieldReader(content_.registry(), *elements[i]).integer("value").value_or(0)));
    }
    return true;
  }

  void keypad(const engine::Component& puzzle, const FieldReader& fields) {
    const std::vector<std::string> answers = fields.texts("answers");
    const std::vector<std::string> hints = fields.texts("hints");
    if (answers.empty()) return add(puzzle, "answers", "a keypad needs at least one answer: it can never open");
    if (hints.size() < answers.size())
      add(puzzle, "hints",
          "has " + std::to_string(hints.size()) + " hints for " + std::to_string(answers.size()) + " answers");
    std::vector<std::string> buttons;
    if (!numbers(puzzle, fields, "buttons", buttons)) return;
    for (size_t i = 0; i < answers.size(); ++i) {
      const std::string at = "answers[" + std::to_string(i) + "]";
      if (answers[i].empty())
        add(puzzle, at, "an empty answer is never equalled: the keypad can never open");
      else if (!typeable(answers[i], buttons))
        add(puzzle, at,
            engine::quote(answers[i]) + " cannot be typed with the buttons' numbers (" + joined(buttons) + ")");
    }
  }

  void swap(const engine::Component& puzzle, const FieldReader& fields) {
    const std::vector<const engine::Component*> tiles = fields.components("tiles");
    if (tiles.empty()) return add(puzzle, "tiles", "a swap puzzle needs tiles");
    std::vector<std::string> texts;
    if (!numbers(puzzle, fields, "tiles", texts)) return;
    // A swap moves list entries and sibling places together, so they must agree from the start.
    const engine::GameObject* parent = tiles[0]->gameObject()->parent();
    for (size_t i = 0; i < tiles.size(); ++i) {
      const engine::GameObject& tile = *tiles[i]->gameObject();
      if (tile.parent() != parent || tile.siblingIndex() != static_cast<int>(i)) {
        add(puzzle, "tiles[" + std::to_string(i) + "]",
            pathOf(tile) + " must be child " + std::to_string(i) + " of the tiles' common parent");
        return;
      }
    }
    const std::string answer = fields.text("correctString").value_or("");
    if (!Arrangement(texts).spells(answer))
      add(puzzle, "correctString",
          engine::quote(answer) + " is no arrangement of the tiles' numbers (" + joined(texts) + ")");
  }

  void rotator(const TileRotatorManager& manager) {
    for (size_t i = 0; i < manager.tiles.size(); ++i) {
      const std::string at = "tiles[" + std::to_string(i) + "]";
      const TileRotator* tile = manager.tiles[i].get();
      if (!tile) {
        add(manager, at, "the entry names no tile");
        continue;
      }
      if (!tile->gameObject()->getComponent<engine::ui::Button>())
        add(manager, at, pathOf(*tile->gameObject()) + " has no Button: it can never be turned");
      else if (!turnsTo(tile->currentAngle, tile->targetAngle))
        add(manager, at,
            pathOf(*tile->gameObject()) + " turns from " + std::to_string(tile->currentAngle) +
                " in quarter turns and never reaches its target " + std::to_string(tile->targetAngle));
    }
  }

  // The puzzle collects, when it wakes, the shown objects tagged "PuzzlePiece" that carry a
  // piece, in the scene's order; it tests only after a swap, so it needs two pieces.
  void pieceOrder(const SequenceEqualJigSaw& puzzle) {
    std::vector<int> numbersShown;
    forEachObject(*scene_->scene, [&](const engine::GameObject& object) {
      const auto* piece = object.getComponent<PuzzlePieceButton>();
      if (!piece || !object.compareTag("PuzzlePiece") || !shownAsAuthored(object)) return;
      numbersShown.push_back(piece->initialNumber);
      if (!object.getComponent<engine::ui::Button>())
        add(*piece, "initialNumber", pathOf(object) + " has no Button: it can never be chosen");
    });
    if (numbersShown.size() < 2)
      return add(puzzle, "correctOrder",
                 "the puzzle finds " + std::to_string(numbersShown.size()) +
                     " shown pieces tagged \"PuzzlePiece\"; it tests only after a swap of two");
    if (puzzle.correctOrder.size() < numbersShown.size())
      return add(puzzle, "correctOrder",
                 "has " + std::to_string(puzzle.correctOrder.size()) + " entries for " +
                     std::to_string(numbersShown.size()) + " pieces");
    std::vector<int> wanted(puzzle.correctOrder.begin(), puzzle.correctOrder.begin() + numbersShown.size());
    std::vector<int> have = numbersShown;
    std::sort(wanted.begin(), wanted.end());
    std::sort(have.begin(), have.end());
    if (wanted != have) {
      std::vector<std::string> order, texts;
      for (int n : puzzle.correctOrder) order.push_back(std::to_string(n));
      for (int n : numbersShown) texts.push_back(std::to_string(n));
      add(puzzle, "correctOrder", "[" + joined(order) + "] is no order of the pieces' numbers (" + joined(texts) + ")");
    }
  }

  // A picture puzzle is solved only by an item whose slot shows the right picture.
  void changepic(const Changepic& picture) {
    if (lockOf(picture).opensWith.empty())
      add(picture, "Spriteright", "no slot with an item shows the right picture: it can never be solved");
  }

  static bool shownAsAuthored(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
      if (!o->activeSelf()) return false;
    return true;
  }

  const CheckedContent& content_;
  CheckReport& report_;
  const CheckedScene* scene_ = nullptr;
};

}  // namespace

void checkPuzzles(const CheckedContent& content, CheckReport& report) { PuzzleCheck(content, report).run(); }

}  // namespace check
