#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Object;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
}
class InputNameController;
class LoadButtonMenu;
class TweenUtilities;
class WindowManager;

// The title: the intro video with the studio and producer cards, the cut to the menu, the save
// slots and the hand-over to play when a slot is loaded.
class CinematicController final : public engine::Component {
public:
    static constexpr const char* IntroVideo = "Intro";
    static constexpr const char* CreditsScene = "002_Credits";
    static constexpr const char* StartScene = "000_Forest";
    static constexpr float StartX = -1.62f;
    static constexpr float StartY = -28.86f;
    static constexpr int NoSlotInPlay = INT_MAX;
    static constexpr const char* PhotoFolder = "CameraCaptures";

    engine::Ref<engine::Object> cutsceneCamera;
    engine::Ref<engine::Object> UICamera;
    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> topTourch;
    engine::Ref<engine::Object> bigCut; // a sprite or an image; only its alpha is animated
    float ligthsDelay = 10.0f;
    std::vector<engine::Ref<engine::Object>> menuParts;
    bool skiped = false;
    engine::Ref<engine::Object> backgroundDay;
    engine::Ref<engine::Object> backgroundNigth;
    std::vector<engine::Ref<TweenUtilities>> UIElements;
    engine::Ref<engine::Object> UIObject;
    float TimeToMove = 0.6f;
    float startValue = 1.0f;
    float EndValue = 0.0f;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::AudioSource> mainMenuSource;
    std::shared_ptr<engine::AudioClip> MainMenuMusic;
    bool erasingData = false;
    engine::Ref<engine::Object> MainButonFocus;
    int currentSaveToDelete = 1;
    std::vector<engine::Ref<LoadButtonMenu>> loadButons; // slot n at n - 1
    engine::Ref<WindowManager> nameWindow;
    engine::Ref<WindowManager> eraseWindow;
    engine::Ref<InputNameController> nameInput; // found on nameWindow's object when unset
    int IdleTimeSetting = 120;
    float LastIdleTime = 0.0f;
    engine::Ref<engine::Object> canvasSkip;
    engine::Ref<engine::ui::CanvasGroup> canvasQuillmossPresents;
    engine::Ref<engine::ui::CanvasGroup> canvasProducer1;
    engine::Ref<engine::ui::CanvasGroup> canvasProducer2;
    engine::Ref<engine::ui::CanvasGroup> canvasProducer3;

    void ButtonPressed();
    void GoToCreditsScene();
    void CloseGame();
    void RestartScene();
    bool IdleCheck() const;

    void UpdateAllButons();
    void StartGameLoad(int index);
    void GoToLastScene();
    void SaveToDelete(int index);
    void EraseData();

    // Deletes "CameraCaptures/{slot}_{guid}" of an erased record; ids that do not name a slot's
    // folder are refused with a warning, so no stray folder is ever deleted.
    static void DeleteSlotPhotos(int playerSlot, const std::string& slotGuid);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine CardSequence();
    engine::Routine FadeCard(engine::Ref<engine::ui::CanvasGroup> card, bool fadeIn, float seconds);
    engine::Routine StartUp();
    engine::Routine CutSequence();
    engine::Routine MenuMusic();
    engine::Routine RestartSequence();
    engine::Routine BagSequence();
    LoadButtonMenu* Button(int index) const;
    InputNameController* NameInput() const;
    void SetCardsTransparent();
    void SetCutAlpha(float alpha);
    void ApplyRecordToGame();
    void LeaveTitle();

    engine::Subscription videoStopsToken;
    engine::Subscription skipToken;
    engine::Subscription saveFileToken;
    engine::RoutineSlot cardRoutine;
    engine::RoutineSlot cutRoutine;
    engine::RoutineSlot musicRoutine;
    engine::RoutineSlot restartRoutine;
    engine::RoutineSlot bagRoutine;
    bool restarting = false;
    bool refreshingButtons = false;
    bool buttonsOutOfDate = false;              // a slot file was written; refreshed on the next frame
    WindowSession menuSession{"cinematicmenu"}; // the menu's "UI" map; the hero is never held
};
