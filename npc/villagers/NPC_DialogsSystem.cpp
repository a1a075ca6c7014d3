#include "npc/villagers/NPC_DialogsSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include <cmath>

namespace {
void Hide(const engine::Ref<engine::Object>& bubble) {
    if (engine::Object* target = bubble.Get()) target->SetActive(false);
}
} // namespace

void NPC_DialogsSystem::DisplayConversationBubble(std::shared_ptr<engine::Sprite> sprite) {
    Hide(questBubble);
    Hide(quickBubble);
    engine::Object* bubble = conversationBubble.Get();
    if (!bubble) {
        engine::Log::Warning("NPC_DialogsSystem has no conversationBubble set; nothing to show.",
                             &GetObject());
        return;
    }
    if (const PlayerController* hero = PlayerController::Instance()) {
        // The bubble's tail points at the hero, so it flips when he stands to the right.
        const bool heroOnRight = hero->GetTransform().Position().x > GetTransform().Position().x;
        engine::Vector3 scale = bubble->transform.LocalScale();
        scale.x = heroOnRight ? -std::fabs(scale.x) : std::fabs(scale.x);
        bubble->transform.SetLocalScale(scale);
    }
    bubble->SetActive(true);
    if (engine::SpriteRenderer* image = conversationImage.Get()) image->sprite = std::move(sprite);
}

void NPC_DialogsSystem::HideConversationBubble() {
    Hide(conversationBubble);
}
