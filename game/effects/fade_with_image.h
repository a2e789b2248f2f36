#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
class RichTextLabel;
}  // namespace engine

/// Keeps the label on its object as opaque as an image: the words of a thought bubble or a hint
/// fade in and out with the picture they are written on, instead of standing alone while it
/// fades. The label's own alpha is the most it shows.
class FadeWithImage : public engine::Component {
 public:
  /// The image whose opacity the label follows; empty: the image of the parent object.
  engine::Ref<engine::ui::Image> image;

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  // Gives the label the image's opacity (times its own), when that differs from what it shows.
  void follow();

  engine::RichTextLabel* label_ = nullptr;
  float ownAlpha_ = 1;
};

/// Makes `FadeWithImage` placeable in scene files.
void registerFadeWithImage(engine::Registry& reg);
