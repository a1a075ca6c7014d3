#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/ScreenCover.h"
#include "foundation/ui/WindowSession.h"
#include "npc/talk/NPCTalk.h"
#include "player/HeroHold.h"
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Scene;
class Sprite;
enum class LoadSceneMode;
} // namespace engine
namespace engine::ui {
class Image;
}

class TextTranslate;
class TweenUtilities;
class WindowManager;

// The balloon travel window on the hub: one button per zone (locked ones under clouds), a
// confirmation, the balloon's departure, the scene change to the zone's arrival point and the
// balloon's arrival. The first trip is the travel bird's tutorial, offering the jungle alone.
class TeleportWindowController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "teleportwindow";
    // The bird's reward flow holds the hero under this key when it starts the tutorial; the trip
    // takes the hold over and gives it back on arrival.
    static constexpr std::string_view RewardHeroKey = NPCTalk::RewardKey;
    static constexpr const char* ConfirmSound = "LV_03_UI_OK_TRAVEL";
    static constexpr const char* TravelSound = "LV_03_TRAVEL_BALLON";
    static constexpr const char* BirdTag = "DidiTutorial";
    static constexpr const char* BirdSpeaker = "NPC_BIRD_02";
    static constexpr int JungleIndex = 7;
    static constexpr int FirstLockableIndex = 3;

    struct Destination {
        const char* scene;
        float x;
        float y;
    };
    // By destination index; from index 3 on each needs its zone unlocked in the map record.
    static constexpr std::array<Destination, 8> Destinations = {{
        {"000_TowerExterior", 1.0f, 20.0f},
        {"000_Stage", -10.96f, 2.8f},
        {"000_Forest", -23.14f, -27.7f},
        {"000_Beach", 65.84f, -4.3f},
        {"000_Desert", 0.0f, -16.5f},
        {"000_Mountain", 42.14f, -48.5f},
        {"000_Swamp", -1.73f, 6.27f},
        {"000_Jungle", 50.78f, -30.42f},
    }};

    engine::Ref<WindowManager> teleportWindow;
    engine::Ref<engine::ui::Image> confirmationZoneImage;
    std::vector<std::shared_ptr<engine::Sprite>> zoneImages;
    std::vector<engine::Ref<engine::Object>> teleportButtons; // by destination index
    std::vector<engine::Ref<engine::Object>> cloudsZones;     // same index
    engine::Ref<TweenUtilities> balloonForScene;              // its first tween is the balloon's move
    std::vector<std::string> onlyScenes;                      // the scenes the window may open in
    engine::Ref<TweenUtilities> confirmationTween;
    std::vector<std::string> helpTextKeys;
    engine::Ref<TextTranslate> helpTextConfirmationWindow;
    engine::Ref<engine::Object> startButtonSelection;
    std::shared_ptr<engine::Sprite> headDidiSprite;
    std::shared_ptr<engine::Sprite> dialog1;
    std::shared_ptr<engine::Sprite> dialog2;
    std::shared_ptr<engine::Sprite> dialog3;
    std::shared_ptr<engine::Sprite> dialog4;
    engine::RoutineSlot openWindowRoutine;
    engine::RoutineSlot cinematic;
    engine::Ref<engine::Object> lastButtonSelected;
    int indexSelected = 0;
    bool isTeleporting = false;
    bool isTutorialEnabled = false;

    void OpenWindow();
    void OpenWindowOnlyJungleZone();
    void ChooseZone(int index);
    void ReturnToMap();
    void TeleportToZone();
    void CloseWindow();
    void OnSceneChangedTeleport(engine::Scene& scene, engine::LoadSceneMode mode);

    bool IsArriving() const { return arrival.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine OpenSequence();
    engine::Routine BirdLines();
    engine::Routine Departure();
    engine::Routine Arrival();
    // False when the scene controller refused or could not take the change.
    bool RequestSceneChange(int index);
    void BeginArrival();
    void FinishTrip();
    void HoldHero();
    void ReleaseHero();
    void HideMenus();
    void ShowMenus();
    void SwitchHeroMap(const char* map);
    void CloseTravelWindow();
    void ShowButton(int index, bool shown);
    void ShowCloud(int index, bool shown);
    void HideActiveSceneButton();
    void FocusShownButton();
    void DetachBalloon();
    void PlaceBalloon(float above, float rise);
    void PutBalloonBack();
    void PlaySound(const char* id) const;

    engine::Subscription sceneLoadedListener;
    WindowSession session{HeroKey}; // the hero is held over the whole trip, not only while it shows
    HeroHold rewardHold{RewardHeroKey};
    ScreenCover cover; // the screen, from the descent to the arrival
    engine::RoutineSlot arrival;
    engine::Ref<engine::Object> balloonHome; // the balloon's parent between trips
    bool menusHidden = false;
    bool balloonOut = false; // detached from its home for a trip
};
