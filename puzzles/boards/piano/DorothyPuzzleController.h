#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/piano/PianoMelodies.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class GameData;
class ItemData;
class SavePuzzleController;
class TweenUtilities;

// The piano room: the missing keys are found about the room and placed on the keyboard as the
// piano opens; with three placed it plays three melodies, each to be repeated key by key. The third
// pays the caged reward. The final battle's copy plays one drawn melody, with one attempt.
class DorothyPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "dorothypuzzle";
    static constexpr float PlaceWaitSeconds = 1.5f;
    static constexpr float MelodyWaitSeconds = 2.0f;
    static constexpr float NoteSeconds = 1.5f;
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float AfterPhaseSeconds = 0.2f;
    static constexpr float SignalSeconds = 2.0f;
    static constexpr float ReleaseSeconds = 0.3f;
    static constexpr float RewardWaitSeconds = 1.0f;

    std::shared_ptr<ItemData> keysItemData;
    engine::Color colorHighlightKeys{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Ref<engine::Object> puzzle;
    engine::Ref<engine::Object> canvasPuzzle;
    std::vector<engine::Ref<TweenUtilities>> keysToActivate;
    std::vector<engine::Ref<engine::SpriteRenderer>> keysSimonSays;
    std::vector<int> keyOrderPhase1;
    std::vector<int> keyOrderPhase2;
    std::vector<int> keyOrderPhase3;
    engine::Ref<engine::Object> pointer;
    engine::Vector3 posZadWhenReset;
    std::vector<engine::Ref<engine::Object>> missingKeys;
    std::vector<engine::Ref<engine::Object>> cameraMissingKeys;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    bool canClosePuzzle = true;
    engine::RoutineSlot activateKeysRoutine;
    engine::RoutineSlot colorsOrderRoutine;
    engine::Event<> eventWhenRandomPuzzleCompleted;
    engine::Event<> eventWhenRandomPuzzleFailed;
    // The third melody is repeated in the room: for a hall that pays for several rooms.
    engine::Event<> MelodiesPlayed;

    void OpenPuzzle();
    void ClosePuzzle();
    void PickedKeyboardKey();
    void CheckIndexKeyPressed(int keyNumber);
    void CheckIndexKeyPressedRandomPuzzle(int keyNumber);
    void OpenRandomPhase();
    void ResetZad();

    const PianoMelodies& Rules() const { return rules; }
    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void Prepare();
    void Colour(int key, engine::Color colour);
    void ColourAll(engine::Color colour);
    void ShowPointer(bool shown);
    bool AtRest(int piece) const;
    engine::Routine IntroTour();
    engine::Routine PlaceKeys();
    engine::Routine PlayMelody(int phase);
    engine::Routine Press(int keyNumber);
    engine::Routine Signal(engine::Color colour, int melody);
    engine::Routine Reward();
    engine::Routine ReleaseLater();
    engine::Routine Flash(int key);

    PuzzleWindow window{HeroKey};
    PianoMelodies rules;
    bool open = false;
    engine::RoutineSlot intro;
    engine::RoutineSlot release;
    engine::RoutineSlot reward;
    std::vector<engine::RoutineHandle> presses;
};
