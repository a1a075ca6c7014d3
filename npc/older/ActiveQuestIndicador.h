#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include "quests/older/QuestSaveData.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class Text;
} // namespace engine::ui
class NPCController;
class PlayerRewardController;
class TweenUtilities;

// The head bubble of an older villager: its quest marker when the hero comes near, timed emotion
// icons, a coin or bank icon with an amount, the rows of items a quest asks for with their check
// marks, and the pictures of its picture lines.
class ActiveQuestIndicador final : public engine::Component {
public:
    static constexpr engine::Vector2 RestSize{0.9f, 0.9f};
    static constexpr float RowHeight = 0.6f;
    // The mirrored bubble's place and its tween 0; and tween 0 once a picture line has been read.
    static constexpr engine::Vector3 MirroredPosition{0.88f, 1.07f, 0.0f};
    static constexpr engine::Vector3 MirroredTweenFrom{0.8f, 1.07f, 0.0f};
    static constexpr engine::Vector3 AfterDialogTweenFrom{-0.8f, 1.07f, 0.0f};
    static constexpr engine::Vector3 AfterDialogTweenTo{-0.88f, 1.07f, 0.0f};

    engine::Ref<NPCController> _parentNpc;         // found among the parents when unset
    engine::Ref<engine::Object> bubble;            // the bubble root shown and hidden; this object when unset
    engine::Ref<engine::SpriteRenderer> picture;   // the main icon
    engine::Ref<engine::Object> checkMark;         // shown on a row whose item is handed and held
    engine::Ref<engine::ui::Text> textQnt;         // the amount under the icon; may be none
    engine::Ref<engine::Object> amountObject;      // the amount's own object (copied per row); may be none
    engine::Ref<engine::Object> heartImage;        // the current quest rewards hearts
    engine::Ref<TweenUtilities> tweenItem;         // its tween 0 moves the bubble; may be none
    engine::Ref<engine::Object> dialogueContainer; // the picture-line bubble; may be none
    engine::Ref<engine::SpriteRenderer> dialogueImage;     // its picture
    engine::Ref<engine::SpriteRenderer> reactionContainer; // an item picture tutorials put in the bubble
    engine::Ref<PlayerRewardController> npcReward;         // the villager's own reward pop-up; may be none
    engine::Ref<engine::ParticleSystem> happyParticule;    // a quest's completion; may be none
    engine::Ref<engine::SpriteRenderer> background;        // its size grows with the rows; may be none
    std::shared_ptr<engine::Sprite> alertExpretion, happyExpretion, bookExpretion, coinsExpretion,
        bankExpretion, questionExpretion, readExpretion, sadExpretion, scareExpretion, serioursExpretion,
        thinkingExpretion, starExpretion, starSilverExpretion;
    std::vector<engine::Ref<engine::Object>> aditionalRewards; // amount copy, then icon copy, per extra row
    engine::Vector2 backgroundSize = RestSize;

    // The picture-line bubble beside the main one; hiding it leaves the main bubble as it is.
    void DisplayDialogue(std::shared_ptr<engine::Sprite> sprite);
    void HideDialog();
    // The main icon becomes the sprite, and the bubble shows.
    void ShowCustomDialog(std::shared_ptr<engine::Sprite> sprite);
    void PlayHappyParticule();
    // Tween 0 of tweenItem, the bubble's nod at a request still unmet.
    void PlayTween();

    // Hero near: the current quest's marker (or the thinking icon), only for the villager he faces.
    void TurnButtleOn();
    void Restart();
    // Coins and Bank set their icon and amount and keep the bubble as it is; the others show for
    // showTime seconds.
    void DisplayEmotion(Enums::NpcEmotions emotion, float showTime, int money);
    void ShowQuestInfo(const std::vector<QuestInfo::ItemsRequirements>& items, bool showRotated);
    // Outside a hand-over, on the rows ShowQuestInfo just drew: a check mark on each row whose item
    // the hero's bag already holds in full, none on the others. Answers how many rows it marked.
    int MarkHeldRows(const std::vector<QuestInfo::ItemsRequirements>& items);
    void SetPlayerNPCNameToInteract();
    void CheckNPCNameToInteract();
    void ResetPlayerNPCNameToInteract();

    // None for a value outside the list.
    std::shared_ptr<engine::Sprite> EmotionSprite(Enums::NpcEmotions emotion) const;
    std::shared_ptr<engine::Sprite> MarkerSprite(Enums::TypeOfQuestImage marker) const;
    // The bubble root that is shown and hidden.
    engine::Object& Bubble() const;
    // The portrait holder of a scripted scene: the bubble's first two child objects shown, with the
    // picture in the main icon; hiding them leaves the icon as it is.
    void ShowPortrait(std::shared_ptr<engine::Sprite> sprite);
    void HidePortrait();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    NPCController* Villager();
    std::string VillagerName();
    void SetBackgroundSize(engine::Vector2 size);
    void ShowAmount(int quantity);
    void ShowMarkerOf(const std::shared_ptr<QuestSaveData>& quest);
    static bool Delivered(const QuestInfo::ItemsRequirements& entry);
    engine::Routine TimedEmotion(float seconds);
    void SetTweenPositions(engine::Vector3 from, engine::Vector3 to);

    engine::RoutineSlot emotionRoutine;
    bool timedEmotionShown = false; // a timed emotion is up and its timer has not ended
};
