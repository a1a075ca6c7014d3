/*
 * Carries the hero from a choice of zone to a balloon landing in another scene. Either way of
 * opening starts OpenSequence; ChooseZone stores the index that Departure later hands to
 * RequestSceneChange. An accepted change leaves isTeleporting set, and the scene-loaded callback
 * then starts Arrival, so this object has to stay active across the load. A refused change goes to
 * Arrival directly. FinishTrip gives back the balloon, the menus and the hero, and OnDeactivate
 * does so for a trip cut short. isTutorialEnabled selects a departure without a flight and an
 * arrival with one more line from the bird.
 */
#include "world/travel/TeleportWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "player/InputController.h"
#include "player/interaction/PlayerInteraction.h"
#include <string>

namespace {
constexpr float OpenDelay = 2.0f;
constexpr float WindowSettleDelay = 0.5f;
constexpr float TutorialSelectDelay = 1.0f;
// Before an ordinary trip asks for its scene, Departure waits 0.21 + 1 + 4 + 1 = 6.21 seconds; a
// tutorial trip waits only the 0.21.
constexpr float DepartureDelay = 0.21f;
constexpr float DescentDelay = 1.0f;
constexpr float DescentSeconds = 4.0f;
constexpr float FadeSeconds = 1.0f;
constexpr float ArrivalDelay = 0.2f;
constexpr float RiseSeconds = 3.0f;
// An offset from the hero, not a place in the world. With the hero at (10, 5) the balloon starts
// at (12, 18) and, 6 lower, stops at (12, 12).
const engine::Vector3 DescentStart{2.0f, 13.0f, 0.0f};
constexpr float DescentDrop = 6.0f;

std::string ActiveSceneName() {
    const engine::Scene* active = engine::Runtime::Current().Scenes().ActiveScene();
    return active ? active->Name() : std::string();
}

HeroBody* Hero() {
    return HeroBody::Current();
}

// Zones 0 to 2 have no unlock flag and reach the default branch, which answers true for them and
// false for a negative index or one from 8 up. A new lockable zone needs its own case here, or its
// button stays hidden under the cloud.
bool ZoneUnlocked(int index) {
    const MapSaveData& map = SaveData::current().mapSaveData;
    switch (index) {
    case 3:
        return map.beachUnlocked != 0;
    case 4:
        return map.desertUnlocked != 0;
    case 5:
        return map.mountainsUnlocked != 0;
    case 6:
        return map.swampUnlocked != 0;
    case 7:
        return map.jungleUnlocked != 0;
    default:
        return index >= 0 && index < TeleportWindowController::FirstLockableIndex;
    }
}

// A list shorter than Destinations gives null for the indexes it lacks, so callers can loop over
// all destinations and test only the pointer.
engine::Object* At(const std::vector<engine::Ref<engine::Object>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void SetNavigation(engine::Object* buttonObject, engine::ui::NavigationMode mode) {
    if (!buttonObject) return;
    if (engine::ui::Button* button = buttonObject->GetComponent<engine::ui::Button>())
        button->navigation.mode = mode;
}
} // namespace

void TeleportWindowController::OnStart() {
    // The handler captures this, and the subscription is kept in a member so that it outlasts
    // OnStart.
    sceneLoadedListener = GetRuntime().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneChangedTeleport(scene, mode); });
}

// Runs at the normal end too, since CloseWindow and FinishTrip switch the object off themselves.
// ShowMenus and FinishTrip have cleared menusHidden by then, so the menus are not brought back a
// second time.
void TeleportWindowController::OnDeactivate() {
    // Whatever was under way stops here, so nothing it took may stay taken.
    session.StopListening();
    // Cleared so that a scene loaded after this point does not start an arrival.
    isTeleporting = false;
    cover.Uncover();
    if (balloonOut) {
        // An object that is merely switched off can be opened again and will need its balloon, so
        // the balloon goes home instead of being destroyed.
        if (!GetObject().IsDestroyQueued()) {
            PutBalloonBack();
        } else if (TweenUtilities* balloon = balloonForScene.Get()) {
            // Off its home, the balloon would outlive the hub that is going.
            balloonOut = false;
            GetRuntime().Destroy(balloon->GetObject());
        }
    }
    ShowMenus();
    session.Close();
}

// The buttons are settled in passes: 0 to 2 shown, 3 to 7 hidden under clouds, the unlocked ones
// uncovered, the scene in play hidden. With only the beach unlocked and the hero in 000_Forest,
// buttons 0, 1 and 3 remain.
void TeleportWindowController::OpenWindow() {
    const std::string scene = ActiveSceneName();
    bool allowed = false;
    for (const std::string& name : onlyScenes)
        if (name == scene) allowed = true;
    // An empty onlyScenes list leaves allowed false, so the window then opens nowhere.
    if (!allowed) return;

    // A second call during the opening delay starts that delay over instead of running two
    // sequences side by side.
    openWindowRoutine.Stop();
    openWindowRoutine = StartRoutine(OpenSequence());
    // Shown afresh at each opening, because the tutorial hides these buttons and an earlier
    // opening may have hidden the one of its own scene.
    for (int i = 0; i < FirstLockableIndex; ++i)
        ShowButton(i, true);
    for (int i = FirstLockableIndex; i < static_cast<int>(Destinations.size()); ++i) {
        ShowButton(i, false);
        ShowCloud(i, true);
    }
    for (int i = FirstLockableIndex; i < static_cast<int>(Destinations.size()); ++i)
        if (ZoneUnlocked(i)) {
            ShowButton(i, true);
            ShowCloud(i, false);
        }
    // Has to follow the passes above, which would show this button again.
    HideActiveSceneButton();
    // A tutorial that was switched off halfway can leave this flag set. OpenSequence reads it only
    // after OpenDelay, so clearing it after the start is early enough.
    isTutorialEnabled = false;
}

void TeleportWindowController::HideActiveSceneButton() {
    // A trip to the scene in play would ask for no scene change, and no arrival would ever come.
    const std::string scene = ActiveSceneName();
    for (int i = 0; i < static_cast<int>(Destinations.size()); ++i)
        if (scene == Destinations[static_cast<std::size_t>(i)].scene) ShowButton(i, false);
}

// Consults neither onlyScenes nor the unlock flags. It also hides the menus at once, because
// OpenSequence would do so only after the bird has finished talking.
void TeleportWindowController::OpenWindowOnlyJungleZone() {
    engine::Log::Info("Jungle Zone Tutorial", &GetObject());
    if (!GetObject().ActiveInHierarchy()) {
        // Its sequences could not run, and the hold taken here would never be given back.
        engine::Log::Error(
            "The travel window's object is switched off; switch it on before opening the tutorial.",
            &GetObject());
        return;
    }
    openWindowRoutine.Stop();
    // Two holds apply from here. The reward flow's hold lasts until Arrival releases it, while the
    // window's own is released in Departure and taken again in BeginArrival.
    rewardHold.TakeOver();
    HoldHero();
    HideMenus();
    openWindowRoutine = StartRoutine(OpenSequence());
    for (int i = 0; i < static_cast<int>(Destinations.size()); ++i)
        ShowButton(i, false);
    ShowButton(JungleIndex, true);
    // With navigation off, direction keys cannot move the selection away from the only button
    // shown; Departure sets the mode back to Automatic.
    SetNavigation(At(teleportButtons, JungleIndex), engine::ui::NavigationMode::None);
    ShowCloud(JungleIndex, false);
    isTutorialEnabled = true;
}

// Shared by both ways of opening. The panel appears and the close action is connected first; the
// interface map and the focus follow once WindowSettleDelay has passed.
engine::Routine TeleportWindowController::OpenSequence() {
    HoldHero();
    co_await engine::WaitForSeconds{OpenDelay};
    if (isTutorialEnabled) co_await BirdLines();

    session.ShowPanel(teleportWindow.Get());
    HideMenus();
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    // The game data's controller is the fallback for a hub without its own. With neither, input
    // stays null and the session is handed a null action.
    if (!input && hub && hub->SharedGameData()) input = hub->GetGameData()->InputController();
    session.ListenToClose(input ? &input->ActionCloseWindow : nullptr, [this] { CloseWindow(); });
    co_await engine::WaitForSeconds{WindowSettleDelay};

    SwitchHeroMap("UI");
    HoldHero();
    if (isTutorialEnabled) {
        // The jungle's button is the only one shown here, so it is selected outright, 1.5 seconds
        // after the panel: 0.5 to settle and 1 more.
        co_await engine::WaitForSeconds{TutorialSelectDelay};
        UIFocus::ClearSelection();
        UIFocus::Select(At(teleportButtons, JungleIndex));
    } else {
        FocusShownButton();
    }
}

void TeleportWindowController::FocusShownButton() {
    // The window's first button may be the hidden one of the scene in play: a keyboard or a gamepad
    // would then have nothing to move from, and no way to choose.
    const engine::Object* selected = UIFocus::Selected();
    // A visible selection is kept, so a choice the player made during the settle delay is not
    // overridden.
    if (selected && selected->ActiveInHierarchy()) return;
    for (const engine::Ref<engine::Object>& button : teleportButtons)
        if (engine::Object* shown = button.Get(); shown && shown->ActiveInHierarchy()) {
            UIFocus::Select(shown);
            return;
        }
}

// Plays the four lines one after another, each waiting for the player's input. The dialogue is
// looked up again after each wait and the bird is tested through its Ref, because either may be
// gone when the sequence resumes.
engine::Routine TeleportWindowController::BirdLines() {
    engine::Object* birdObject = GetRuntime().FindWithTag(BirdTag);
    NPCMainController* found = birdObject ? birdObject->GetComponent<NPCMainController>() : nullptr;
    if (!found) {
        engine::Log::Warning(
            "The balloon tutorial found no travel bird tagged \"DidiTutorial\"; its lines are "
            "skipped.",
            &GetObject());
        co_return;
    }
    const engine::Ref<NPCMainController> bird(found);
    if (NPC_Animation* anim = bird->anim.Get()) anim->StartActivity(0);
    // pictures and keys are matched by position under one loop index, so a line added to one array
    // needs its partner in the other.
    const std::array<std::shared_ptr<engine::Sprite>, 4> pictures = {dialog1, dialog2, dialog3, dialog4};
    const std::array<const char*, 4> keys = {"Canary_TeleportTutorial_04", "Canary_TeleportTutorial_05",
                                             "Canary_TeleportTutorial_06", "Canary_TeleportTutorial_07"};
    // With no dialogue box there is no input to wait for, and each line takes 1.0 + 0.4 seconds,
    // 5.6 for the four.
    for (std::size_t n = 0; n < keys.size(); ++n) {
        if (bird)
            if (NPC_DialogsSystem* bubble = bird->dialog.Get())
                bubble->DisplayConversationBubble(pictures[n]);
        if (HubDialogue* hub = HubDialogue::Current())
            hub->OpenNPCDialog(headDidiSprite, BirdSpeaker, keys[n]);
        co_await engine::WaitForSeconds{1.0f};
        if (HubDialogue* hub = HubDialogue::Current()) {
            hub->NPCDialogShowNextArrow();
            co_await hub->WaitForInputAndCheckDialogue();
        }
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
        if (bird)
            if (NPC_DialogsSystem* bubble = bird->dialog.Get()) bubble->HideConversationBubble();
        co_await engine::WaitForSeconds{0.4f};
    }
    // If the bird vanished during the talk, the lines have still run to their end and only its
    // animation and behaviour are left alone.
    if (!bird) co_return;
    if (NPC_Animation* anim = bird->anim.Get()) anim->StopActivity();
    if (NPC_Behaviours* behaviours = bird->behaviours.Get()) behaviours->ChangeBehaviourSet(1, false);
}

// Fills and opens the confirmation without starting the trip, which is left to TeleportToZone.
// Which zones are on offer was settled earlier, by the buttons the opening method showed.
void TeleportWindowController::ChooseZone(int index) {
    if (index < 0 || index >= static_cast<int>(Destinations.size())) {
        engine::Log::Error("The travel window has no destination " + std::to_string(index) +
                               "; nothing chosen.",
                           &GetObject());
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // A zone without a picture clears the image, so the previous zone's picture does not stay
    // beside this choice.
    if (engine::ui::Image* picture = confirmationZoneImage.Get())
        picture->sprite = slot < zoneImages.size() ? zoneImages[slot] : nullptr;
    if (TextTranslate* text = helpTextConfirmationWindow.Get()) {
        if (slot < helpTextKeys.size()) text->ChangeKeyAt0(helpTextKeys[slot]);
        text->TranslateTexts();
    }
    if (TweenUtilities* panel = confirmationTween.Get()) panel->TweenAll();
    indexSelected = index;
    // Must be read before the focus moves on the next line; otherwise ReturnToMap would give the
    // focus back to the start button of the closed confirmation.
    lastButtonSelected = engine::Ref<engine::Object>(UIFocus::Selected());
    UIFocus::Select(startButtonSelection.Get());
}

// Scales the confirmation to zero and leaves its object active. Departure calls this as well, so
// the focus change and the sound happen there too.
void TeleportWindowController::ReturnToMap() {
    if (TweenUtilities* panel = confirmationTween.Get())
        panel->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (engine::Object* last = lastButtonSelected.Get()) UIFocus::Select(last);
    PlaySound(ConfirmSound);
}

// Pressing again during a departure stops the running sequence and starts it over, so two
// departures never run together.
void TeleportWindowController::TeleportToZone() {
    engine::Log::Info("Teleport TO Zone " + std::to_string(indexSelected), &GetObject());
    cinematic.Stop();
    PlaySound(ConfirmSound);
    cinematic = StartRoutine(Departure());
}

void TeleportWindowController::CloseWindow() {
    // The tutorial's window ignores the close action: the jungle trip is its way out.
    if (isTutorialEnabled) return;
    if (TweenUtilities* panel = confirmationTween.Get())
        panel->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    CloseTravelWindow();
    ReleaseHero();
    ShowMenus();
    session.StopListening();
    GetObject().SetActive(false);
}

// Ends with the request and not with the landing. After an accepted change OnSceneChangedTeleport
// carries on; after a refused one this routine calls BeginArrival itself.
engine::Routine TeleportWindowController::Departure() {
    ReturnToMap();
    CloseTravelWindow();
    // The close action has to be cut off here, since CloseWindow would switch the object off and
    // end this sequence in the middle of the trip.
    session.StopListening();
    GetObject().SetActive(true);
    co_await engine::WaitForSeconds{DepartureDelay};

    // The tutorial trip has no descent and no screen cover. The hero gets his control back and the
    // scene change is requested straight away.
    if (isTutorialEnabled) {
        SetNavigation(At(teleportButtons, JungleIndex), engine::ui::NavigationMode::Automatic);
        ReleaseHero();
        SwitchHeroMap("Player");
        UIFocus::ResetInputModule();
    } else {
        HoldHero();
        UIFocus::ClearSelection();
        co_await engine::WaitForSeconds{DescentDelay};
        if (TweenUtilities* balloon = balloonForScene.Get()) {
            balloon->GetObject().SetActive(true);
            // Without a parent the balloon's local and world positions agree, so the hero's world
            // position can serve directly for the move set up below.
            DetachBalloon();
            if (!balloon->tweens.empty()) {
                // Read once, so the balloon would not follow a hero who walked on; the hold taken
                // above keeps him in place.
                const engine::Vector3 hero = Hero() ? Hero()->GetTransform().Position() : engine::Vector3{};
                TweenSettings& move = balloon->tweens[0];
                move.useTransformValuesAsInitial = false;
                move.initialValue = hero + DescentStart;
                move.endValue = move.initialValue - engine::Vector3{0.0f, DescentDrop, 0.0f};
                balloon->TweenSingle(0);
            }
        }
        // A fixed wait that does not depend on the tween, so a missing balloon neither blocks nor
        // shortens the trip.
        co_await engine::WaitForSeconds{DescentSeconds};
        // The cover stays over the scene change until Arrival lifts it, or OnDeactivate if the
        // trip is cut short.
        if (HubHud* hub = HubHud::Current()) cover.Cover(hub->GetFadeInGame());
        PlaySound(TravelSound);
        co_await engine::WaitForSeconds{FadeSeconds};
    }

    // The answer is kept until the clean-up below is done, so the panel and the confirmation are
    // closed whether or not the change was accepted.
    const bool changing = RequestSceneChange(indexSelected);
    ReturnToMap();
    CloseTravelWindow();
    if (HeroBody* hero = Hero()) {
        if (HeroControl* control = HeroControl::Current()) control->SetIsInteractingWithNPC(false);
        if (PlayerInteraction* interaction = hero->Interaction()) interaction->isNearTree = false;
    }
    if (changing) {
        // Set for an accepted change alone. If it were set after a refusal, the next unrelated
        // scene load would start an arrival.
        isTeleporting = true;
        co_return;
    }
    engine::Log::Warning("The balloon's scene change to destination " + std::to_string(indexSelected) +
                             " was refused; the trip ends here.",
                         &GetObject());
    // No load will come to continue the trip, so the landing is played in the scene the hero never
    // left, which also lifts the cover and frees him.
    BeginArrival();
}

bool TeleportWindowController::RequestSceneChange(int index) {
    if (index < 0 || index >= static_cast<int>(Destinations.size())) return false;
    HubWorld* hub = HubWorld::Current();
    SceneController* scenes = hub ? hub->GetSceneController() : nullptr;
    if (!scenes) return false;
    // The switcher answers nothing; a change it took has started loading by the time it returns.
    const bool busy = scenes->isLoading;
    const Destination& target = Destinations[static_cast<std::size_t>(index)];
    scenes->ChangeScene(target.scene, target.x, target.y);
    // isLoading is also true when an earlier load is still running, so it proves acceptance only
    // if it was false before the call.
    return !busy && scenes->isLoading;
}

void TeleportWindowController::OnSceneChangedTeleport(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    // Scenes can load for other reasons, which isTeleporting filters out. The test on arrival
    // keeps a further load event from starting a second landing over the first.
    if (!scene.IsLoaded() || !isTeleporting || arrival.IsRunning()) return;
    BeginArrival();
}

void TeleportWindowController::BeginArrival() {
    // The tutorial's departure let the hero go, so he is taken again here and kept until
    // FinishTrip.
    HoldHero();
    HideMenus();
    arrival = StartRoutine(Arrival());
}

engine::Routine TeleportWindowController::Arrival() {
    co_await engine::WaitForSeconds{ArrivalDelay};
    const auto heroPosition = [] { return Hero() ? Hero()->GetTransform().Position() : engine::Vector3{}; };
    if (isTutorialEnabled) {
        // An ordinary trip has already brought the balloon out in Departure; the tutorial skipped
        // that part and does it here.
        if (TweenUtilities* balloon = balloonForScene.Get()) balloon->GetObject().SetActive(true);
        DetachBalloon();
        // Only the reward flow's hold ends here. The window's own hold, from BeginArrival, keeps
        // the hero still through the last line and the balloon's rise.
        rewardHold.Release();
        isTutorialEnabled = false;
        const engine::Vector3 at = heroPosition();
        engine::Log::Info("Zad position: " + std::to_string(at.x) + ", " + std::to_string(at.y),
                          &GetObject());
        PlaceBalloon(5.5f, 5.5f);
        co_await engine::WaitForSeconds{2.5f};
        if (HubDialogue* hub = HubDialogue::Current())
            hub->OpenNPCDialog(headDidiSprite, BirdSpeaker, "Canary_TeleportTutorial_08");
        co_await engine::WaitForSeconds{1.0f};
        if (HubDialogue* hub = HubDialogue::Current()) hub->NPCDialogShowNextArrow();
        co_await engine::WaitUntil{[] { return engine::Input::AnyKeyDown(); }};
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
        co_await engine::WaitForSeconds{1.5f};
    } else {
        cover.Uncover();
        const engine::Vector3 at = heroPosition();
        engine::Log::Info("Zad position: " + std::to_string(at.x) + ", " + std::to_string(at.y),
                          &GetObject());
        PlaceBalloon(8.0f, 7.0f);
        co_await engine::WaitForSeconds{1.0f};
        co_await engine::WaitForSeconds{1.5f};
    }
    // PlaceBalloon only prepared this move. It starts after the pause, so the balloon first hangs
    // near the hero and then rises.
    if (TweenUtilities* balloon = balloonForScene.Get()) balloon->TweenSingle(0);
    // Gives the balloon time to leave before FinishTrip kills its tweens and switches it off.
    co_await engine::WaitForSeconds{RiseSeconds};
    FinishTrip();
}

void TeleportWindowController::FinishTrip() {
    // Also clears balloonOut, so the OnDeactivate set off by the last line does not handle the
    // balloon again.
    PutBalloonBack();
    isTeleporting = false;
    isTutorialEnabled = false;
    // Shows the menus whether or not this window hid them, unlike ShowMenus; clearing the flag
    // next keeps OnDeactivate from repeating it.
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    menusHidden = false;
    ReleaseHero();
    SwitchHeroMap("Player");
    UIFocus::ResetInputModule();
    // Last: switching the object off ends the sequence that is running this.
    GetObject().SetActive(false);
}

void TeleportWindowController::HoldHero() {
    session.HoldHero();
}

void TeleportWindowController::ReleaseHero() {
    session.ReleaseHero();
}

// The flag is set only when there was a HUD to act on, so ShowMenus does not switch on menus this
// window never hid.
void TeleportWindowController::HideMenus() {
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        menusHidden = true;
    }
}

void TeleportWindowController::ShowMenus() {
    if (!menusHidden) return;
    menusHidden = false;
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

void TeleportWindowController::SwitchHeroMap(const char* map) {
    // Compared as a string_view because != on two char pointers would compare addresses. Any name
    // other than "Player" takes the interface map.
    if (std::string_view(map) != "Player") {
        session.TakeInterfaceMap();
        return;
    }
    // Given back here even when the trip never took it.
    session.GiveBackMap();
}

void TeleportWindowController::CloseTravelWindow() {
    session.ClosePanel();
}

void TeleportWindowController::ShowButton(int index, bool shown) {
    if (engine::Object* button = At(teleportButtons, index)) button->SetActive(shown);
}

void TeleportWindowController::ShowCloud(int index, bool shown) {
    if (engine::Object* cloud = At(cloudsZones, index)) cloud->SetActive(shown);
}

void TeleportWindowController::DetachBalloon() {
    TweenUtilities* balloon = balloonForScene.Get();
    if (!balloon) return;
    engine::Object& object = balloon->GetObject();
    // Read before the parent is cleared below. A balloon that is already out has no parent, and
    // balloonHome then keeps the home found earlier.
    if (engine::Object* parent = object.Parent()) balloonHome = engine::Ref<engine::Object>(parent);
    object.transform.SetParent(nullptr, true);
    // Off the hub it would belong to the scene being left and go with it.
    GetRuntime().MakePersistent(object);
    balloonOut = true;
}

// Sets the balloon 2 to the right of the hero and writes its rise into the first tween without
// starting it. For a hero at (50, -30), the tutorial's 5.5 and 5.5 give a start of (52, -24.5) and
// an end of (52, -19).
void TeleportWindowController::PlaceBalloon(float above, float rise) {
    TweenUtilities* balloon = balloonForScene.Get();
    if (!balloon) return;
    const engine::Vector3 start =
        (Hero() ? Hero()->GetTransform().Position() : engine::Vector3{}) + engine::Vector3{2.0f, above, 0.0f};
    // Set on the transform as well as in the tween, since the tween starts only after Arrival's
    // pause.
    balloon->GetTransform().SetPosition(start);
    if (balloon->tweens.empty()) return;
    TweenSettings& move = balloon->tweens[0];
    move.useTransformValuesAsInitial = false;
    move.initialValue = start;
    move.endValue = start + engine::Vector3{0.0f, rise, 0.0f};
}

void TeleportWindowController::PutBalloonBack() {
    balloonOut = false;
    TweenUtilities* balloon = balloonForScene.Get();
    if (!balloon) return;
    // Stops the move first, so no tween goes on shifting the balloon once it is back under its
    // home.
    balloon->KillAll();
    engine::Object* home = balloonHome.Get();
    // The old home may have gone with the scene that was left. The current hub then adopts the
    // balloon; with no hub either, it is only switched off.
    if (!home)
        if (HubWorld* hub = HubWorld::Current()) home = &hub->GetObject();
    if (home && balloon->GetObject().Parent() != home)
        balloon->GetTransform().SetParent(&home->transform, true);
    balloon->GetObject().SetActive(false);
}

void TeleportWindowController::PlaySound(const char* id) const {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}
