#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
namespace ui {
class CanvasGroup;
class Text;
} // namespace ui
} // namespace engine
class GameData;
class InteractionSource;
class ItemData;
class NPCController;
class TweenUtilities;

// The cafeteria owner's opening requests: item after item, each in its number, shown in its
// balloon; the hero hands one over by talking to the owner with that stack selected in the bag.
// After the last the owner's own villager talk answers. Each request met is kept in the save, so a
// reload never asks for the same items again.
class Cafeteria_Raglan final : public engine::Component {
public:
    struct PhaseCafeteria {
        std::shared_ptr<ItemData> itemData;
        int numberItemsRequired = 0;
    };

    engine::Ref<NPCController> npcController;
    engine::Ref<InteractionSource> interactionSource;
    engine::Ref<engine::SpriteRenderer> fruitSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> dialogBalloon;
    std::shared_ptr<engine::Sprite> dialogBalloonWithSymbol;
    engine::Ref<engine::ui::Text> textQuantityItem;
    // A balloon in the world may show the number as pictures of digits instead (0 to 9).
    engine::Ref<engine::SpriteRenderer> quantitySprite;
    std::vector<std::shared_ptr<engine::Sprite>> digitSprites;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> head;
    std::shared_ptr<engine::Sprite> closedEyesHead;
    engine::Ref<engine::ParticleSystem> thanksParticle;
    engine::Ref<engine::Object> balloonObj;
    engine::Ref<TweenUtilities> numberTween;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::ui::CanvasGroup> canvasBlack;
    float transitionDuration = 1.0f;
    std::vector<PhaseCafeteria> itemsToAskFor;
    int phaseCafeteria = 0;
    std::shared_ptr<engine::Sprite> normalHeadSprite;

    // The save record of request `phase` met, named after this owner's object.
    std::string PhaseRecordId(int phase) const;
    bool Completed() const { return phaseCafeteria >= static_cast<int>(itemsToAskFor.size()); }

    void AssignSpritesDialog();
    void TryGiveItems();
    void CompleteQuest();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Thanks();
    engine::Routine FadeImage();
    void ReadSavedPhase();
    void SavePhaseMet(int phase);

    engine::Subscription interaction;
    engine::RoutineSlot thanksRoutine;
    engine::RoutineSlot fadeRoutine;
};
