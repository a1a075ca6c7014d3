#include "npc/older/ActiveQuestIndicador.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

engine::Object& ActiveQuestIndicador::Bubble() const {
    if (engine::Object* set = bubble.Get()) return *set;
    return GetObject();
}

void ActiveQuestIndicador::ShowDialog(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* image = picture.Get()) image->sprite = std::move(sprite);
    Bubble().SetActive(true);
}

void ActiveQuestIndicador::HideDialog() {
    Bubble().SetActive(false);
    if (engine::SpriteRenderer* image = picture.Get()) image->sprite.reset();
}
