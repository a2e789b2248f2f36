#include "game/effects/fade_with_image.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "engine/text/rich_text_label.h"

void FadeWithImage::awake() {
  if (!image)
    if (engine::GameObject* parent = gameObject()->parent()) image = parent->getComponent<engine::ui::Image>();
  label_ = gameObject()->getComponent<engine::RichTextLabel>();
  if (label_) ownAlpha_ = label_->color().a;
  if (!label_ || !image)
    engine::log::error("FadeWithImage on " + engine::objectPath(*gameObject()) + " has no " +
                       (label_ ? "image to follow." : "label on its object."));
}

// Enabled together with the image (a bubble shown from a tap, a routine or a tween's end), the
// label takes its opacity before the frame is drawn, not one frame later.
void FadeWithImage::onEnable() { follow(); }

void FadeWithImage::update() { follow(); }

void FadeWithImage::follow() {
  const engine::ui::Image* followed = image.get();
  if (!label_ || !followed) return;
  engine::Color color = label_->color();
  const float alpha = followed->color().a * ownAlpha_;
  if (color.a == alpha) return;
  color.a = alpha;
  label_->setColor(color);
}

void registerFadeWithImage(engine::Registry& reg) {
  reg.component<FadeWithImage>("FadeWithImage")
      .field<&FadeWithImage::image>(
          "image", "The image whose opacity the label follows; empty: the image of the parent object.");
}
