#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

// A villager's bubbles over its head: quest, quick and conversation; only one shows at a time.
class NPC_DialogsSystem final : public engine::Component {
public:
    engine::Ref<engine::Object> questBubble;
    engine::Ref<engine::Object> quickBubble;
    engine::Ref<engine::Object> conversationBubble;
    engine::Ref<engine::SpriteRenderer> conversationImage; // the picture inside the conversation bubble

    void DisplayConversationBubble(std::shared_ptr<engine::Sprite> sprite);
    void HideConversationBubble();
};
