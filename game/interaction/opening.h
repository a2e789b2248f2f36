#pragma once

#include <memory>

#include "engine/object/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
class Component;
}

/// The parts of its own object that an item-gated interactive changes when it opens: the
/// picture, the first child (its revealed content) and the collider that takes taps. They are
/// taken from the object when it wakes; a missing one is reported then, in one line, and the
/// steps that need it are skipped.
struct Opening {
  /// The object's renderer.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The object's collider.
  engine::Ref<engine::BoxCollider2D> coll;

  /// Takes the parts from `owner`'s object; writes one error line per missing part.
  void take(const engine::Component& owner, const char* className);
  /// Shows `sprite` in the renderer.
  void showPicture(const std::shared_ptr<const engine::Sprite>& sprite) const;
  /// Shows or hides the first child.
  void showContent(bool shown) const;
  /// The object takes no more taps.
  void disableTaps() const;
  /// The visible opening: the picture `sprite`, the first child shown, taps off.
  void open(const std::shared_ptr<const engine::Sprite>& sprite) const;

 private:
  engine::Ref<engine::GameObject> object;
};
