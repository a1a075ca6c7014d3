#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "npc/villagers/EmotionGraphics.h"
#include "npc/villagers/IdeologySet.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
namespace ui {
class Text;
}
} // namespace engine
class NPC_Animation;

// The speech of a villager: three kinds of bubble over its head (conversation, quick, quest; one at
// a time), its emotion animations, and its conversations, drawn from its current ideology and
// spoken line by line through the hub's dialogue box. The current ideology is kept in the save.
class NPC_DialogsSystem final : public engine::Component {
public:
    enum class TypeOfDialog : std::int32_t { Conversation, Quick, Quest };

    std::shared_ptr<IdeologySet> ideologySet; // may be none
    std::shared_ptr<EmotionGraphics> emotionGraphics;
    engine::Ref<engine::SpriteRenderer> conversationGlobeRenderer;
    engine::Ref<engine::SpriteRenderer> ConversationGraphicRenderer;
    engine::Ref<engine::SpriteRenderer> quickGlobeRenderer;
    engine::Ref<engine::SpriteRenderer> quickGraphicRenderer;
    engine::Ref<engine::Object> bubbleParentObject;
    std::vector<engine::Ref<engine::Object>> questGlobeObjects; // the shapes for 1, 2 and 3 items
    std::vector<engine::Ref<engine::SpriteRenderer>> questGraphicRenderers;
    std::vector<engine::Ref<engine::Object>> checkMarkObjects;
    std::vector<engine::Ref<engine::ui::Text>> qntTextMeshes;
    engine::Ref<engine::ParticleSystem> happyParticles; // may be none
    engine::Ref<NPC_Animation> animations;
    engine::Ref<engine::Object> mainDialogTransform; // carries every bubble; turned towards the hero
    TypeOfDialog dialogType = TypeOfDialog::Conversation;
    std::string npcName;
    std::string currentIdeologyID;
    IdeologySet::Ideology currentIdeology;
    bool hasFoundSaveData = false;

    static constexpr float ScaredSeconds = 2.0f;
    static constexpr float ArrowDelay = 0.2f;
    static constexpr float LineGap = 0.4f;

    const std::shared_ptr<EmotionGraphics>& currentEmotionGraphics() const { return emotionGraphics; }
    engine::ParticleSystem* HappyParticle() const { return happyParticles.Get(); }

    void DisplayConversationBubble(std::shared_ptr<engine::Sprite> sprite);
    void DisplayQuickBubble(std::shared_ptr<engine::Sprite> sprite,
                            EmotionGraphics::EmotionType emotion = EmotionGraphics::EmotionType::None);
    // One slot per asked item; a count outside 1 to 3 shows the parent alone.
    void DisplayQuestBubble(int count, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                            const std::vector<int>& amounts);
    void MarkQuesItemAsCompleted(int position);
    void HideQuestBubble();
    void HideQuickBubble();
    void HideConversationBubble();
    void DoEmotionAnimation(EmotionGraphics::EmotionType emotion);
    void ChangeTypeOfConversation(TypeOfDialog type) { dialogType = type; }
    bool HasIdeology() const { return ideologySet != nullptr; }

    void SetUp(const std::string& name);
    void ReadSaveData();
    void WritteSaveData();
    int GetIdeologyIndex(const std::string& id) const;
    void ChangeIdeology(const std::string& id);
    // One conversation of the current ideology, at random; in the story's night chapters only a
    // scared bubble.
    engine::Routine StartConversation();

private:
    bool HasIdeologies() const { return ideologySet && !ideologySet->Ideologys.empty(); }
    const IdeologySet::Ideology* IdeologyAt(int index) const;
    void FaceTheHero();
};
