/*
 * Runs the title scene: an intro video with fading cards, the cut to the main menu, the save slots
 * and the way into a game. ButtonPressed, reached by the skip action or the video's end, starts
 * CutSequence, with skiped as its guard. A slot press goes through StartGameLoad, which makes the
 * file the current record, applies it with ApplyRecordToGame and changes scene in GoToLastScene.
 * OnFrame refreshes outdated slot buttons and reloads the scene after a long idle time. OnDestroy
 * prepares the HUD and hero for play unless the credits were chosen.
 */
#include "foundation/core/CinematicController.h"
#include "activities/photo/PhotoModeWindow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/LoadButtonMenu.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "screens/hud/BagOverwritter.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/name/InputNameController.h"
#include "world/hours/TimeController.h"
#include "world/savepoints/SavePoint.h"

namespace {
// These lengths are in seconds and pace the routines below.
constexpr float CardDelay = 1.0f;
constexpr float CardHold = 2.0f;
constexpr float CardFadeOut = 2.0f;
constexpr float CardFadeIn = 1.0f;
constexpr float MusicDelay = 1.0f;
constexpr float CutHold = 1.0f;
constexpr float RestartDelay = 0.5f;
constexpr float BagDelay = 0.2f;
const engine::Vector3 OutOfView(-100.0f, -100.0f, 0.0f);

// Null objects are skipped, so callers can pass optional scene parts without a test.
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    Show(object.Get(), shown);
}

std::string SlotText(int index) {
    return std::to_string(index);
}
} // namespace

void CinematicController::OnCreate() {
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePrincipalUI();
        hud->DeactivatePauseWindowAndBag();
    }
    // Idle time counts from here; an old value could start the idle restart on the first frame.
    LastIdleTime = engine::Time::GameTime();
}

void CinematicController::OnActivate() {
    // The name window writes slot files; the buttons catch up on the next frame.
    saveFileToken = SerializationManager::OnUpdateSaveFile.Subscribe([this] {
        // Without this test each refresh would mark the buttons out of date again, and the refresh
        // would repeat every frame.
        if (!refreshingButtons) buttonsOutOfDate = true;
    });
    HubStory* story = HubStory::Current();
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        Show(hud->GetJoystickCanvas(), true);
    }
    // Taken before the video starts: a clip missing from the table stops it at once.
    if (story) videoStopsToken = story->GetEventWhenVideoStops().Subscribe([this] { ButtonPressed(); });
    // The cards start before the video because PlayVideo may end the intro inside its own call.
    // CutSequence then finds this routine and stops it; started afterwards, the cards would run on
    // over the menu.
    cardRoutine = StartRoutine(CardSequence());
    if (story && !skiped) story->PlayVideo(IntroVideo, false, 0.0f);
}

void CinematicController::OnStart() {
    if (HubHud* hud = HubHud::Current()) hud->TurnFogOff();
    Show(UIObject, false);
    StartRoutine(StartUp());
}

engine::Routine CinematicController::StartUp() {
    co_await engine::WaitForEndOfFrame{};
    // Puts the hero away while the title shows: listener off, out of view, dialog hidden.
    // ApplyRecordToGame turns the listener on again, and LeaveTitle can move him to the scene's
    // marked start. HeroControl and HeroHint must exist whenever HeroBody does.
    if (HeroBody* hero = HeroBody::Current()) {
        HeroControl::Current()->DisableAudioListener();
        hero->GetTransform().SetPosition(OutOfView);
        hero->StandUp();
        HeroHint::Current()->HideDialog();
    }
    // The cut may already have run (a video missing from the table); the menu keeps its focus then.
    if (!skiped) UIFocus::Select(canvasSkip.Get());
    if (HubWorld* world = HubWorld::Current())
        if (InputController* input = world->GetInputController())
            skipToken = input->ActionSkip.Subscribe([this] { ButtonPressed(); });
    if (HubStory* story = HubStory::Current()) {
        story->SetTutorialMovementActive(false);
        story->SetTutorialInteractionActive(false);
        story->SetTutorialShakeTree(false);
    }
}

engine::Routine CinematicController::FadeCard(engine::Ref<engine::ui::CanvasGroup> card, bool fadeIn,
                                              float seconds) {
    float elapsed = 0.0f;
    do {
        elapsed += engine::Time::DeltaTime();
        // A fade-in takes the elapsed seconds directly as alpha, which fits CardFadeIn being 1. A
        // fade-out is scaled by its length: over 2 seconds, alpha is 0.75 after half a second.
        if (card) card->SetAlpha(fadeIn ? elapsed : 1.0f - elapsed / seconds);
        // Tested after the alpha is written, so the end value is set in the frame the time runs
        // out and no further frame is waited for.
        if (elapsed >= seconds) break;
        co_await engine::NextFrame{};
    } while (true);
}

// Roughly, the first card fades from second 1 to 3. The producer cards begin at seconds 5, 12 and
// 19, each taking 5 seconds (1 in, 2 held, 2 out), with a 2 second gap between them, so the
// sequence ends near second 24.
engine::Routine CinematicController::CardSequence() {
    co_await engine::WaitForSeconds{CardDelay};
    co_await FadeCard(canvasQuillmossPresents, false, CardFadeOut);
    co_await engine::WaitForSeconds{CardHold};
    const engine::Ref<engine::ui::CanvasGroup> producers[] = {canvasProducer1, canvasProducer2,
                                                              canvasProducer3};
    for (int i = 0; i < 3; ++i) {
        co_await FadeCard(producers[i], true, CardFadeIn);
        co_await engine::WaitForSeconds{CardHold};
        co_await FadeCard(producers[i], false, CardFadeOut);
        if (i < 2) co_await engine::WaitForSeconds{CardHold};
    }
}

void CinematicController::ButtonPressed() {
    // The skip action and the video's end can both arrive. The video token is released on any
    // call, while skiped lets only the first one start the cut.
    videoStopsToken.Release();
    if (skiped) return;
    skiped = true;
    cutRoutine = StartRoutine(CutSequence());
}

void CinematicController::SetCardsTransparent() {
    for (const engine::Ref<engine::ui::CanvasGroup>* card :
         {&canvasQuillmossPresents, &canvasProducer1, &canvasProducer2, &canvasProducer3})
        if (*card) (*card)->SetAlpha(0.0f);
}

// The overlay may carry a sprite, an interface image or both; whichever is present gets the alpha,
// and its other colour channels stay as they are.
void CinematicController::SetCutAlpha(float alpha) {
    if (!bigCut) return;
    if (engine::SpriteRenderer* sprite = bigCut->GetComponent<engine::SpriteRenderer>())
        sprite->color.a = alpha;
    if (engine::ui::Image* image = bigCut->GetComponent<engine::ui::Image>()) image->color.a = alpha;
}

// Runs beside CutSequence rather than inside it: its 1 second delay matches CutHold, so the music
// comes in at about the time the menu appears.
engine::Routine CinematicController::MenuMusic() {
    co_await engine::WaitForSeconds{MusicDelay};
    if (mainMenuSource && MainMenuMusic) {
        mainMenuSource->clip = MainMenuMusic;
        mainMenuSource->Play();
    }
}

engine::Routine CinematicController::CutSequence() {
    // The intro's end gives the pause menu and the bag back to play; over the title they stay shut.
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    // The routine is stopped before the cards are cleared, or it would write an alpha again on the
    // next frame. The stop can catch a card half faded, hence the clearing of all four.
    cardRoutine.Stop();
    SetCardsTransparent();
    musicRoutine = StartRoutine(MenuMusic());
    Show(bigCut, true);
    co_await engine::WaitForSeconds{CutHold};
    // Done once more after the hold, in case the intro's end gave them back during that second.
    if (HubHud* still = HubHud::Current()) still->DeactivatePauseWindowAndBag();

    const bool night = engine::Random::Range(0, 2) == 0;
    Show(night ? backgroundNigth : backgroundDay, true);
    Show(cutsceneCamera, false);
    Show(UICamera, true);
    Show(Tower, true);
    Show(topTourch, true);
    // Off and on again restarts their own start-up behaviour.
    for (const engine::Ref<engine::Object>& part : menuParts) {
        Show(part, false);
        Show(part, true);
    }
    Show(UIObject, true);
    Show(canvasSkip, false); // nothing left to skip; the reload brings it back
    for (const engine::Ref<TweenUtilities>& tween : UIElements)
        if (tween) tween->TweenAll();

    // The overlay's alpha moves from startValue to EndValue along TimeCurve, with the curve's
    // result held to 0..1. Time is counted as a share of TimeToMove: at 2 seconds, half a second
    // gives t = 0.25. A length of zero or less makes t 1 at once, so the end is reached in a
    // single step without dividing by zero.
    float t = 0.0f;
    do {
        t += TimeToMove > 0.0f ? engine::Time::DeltaTime() / TimeToMove : 1.0f;
        SetCutAlpha(startValue + (EndValue - startValue) * engine::Mathf::Clamp01(TimeCurve.Evaluate(t)));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    } while (true);

    UIFocus::Select(MainButonFocus.Get());
    // Taken last, once the overlay has finished. RestartSequence and GoToLastScene give the map
    // back, and OnDestroy hands over whatever is still held.
    if (HeroControl::Current()) menuSession.TakeInterfaceMap();
}

void CinematicController::OnFrame() {
    // Refreshing here instead of in the event turns several writes within a frame into one pass
    // over the buttons.
    if (buttonsOutOfDate) UpdateAllButons();
    // Held keys and the three mouse buttons count as activity; moving the mouse is not tested
    // here.
    if (engine::Input::AnyKey() || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
        engine::Input::GetMouseButton(2))
        LastIdleTime = engine::Time::GameTime();
    // IdleCheck can stay true through the restart delay, so without the flag each of those frames
    // would start another restart.
    if (IdleCheck() && !restarting) {
        restarting = true;
        restartRoutine = StartRoutine(RestartSequence());
    }
}

bool CinematicController::IdleCheck() const {
    // The limit itself is not yet idle: with a setting of 60, exactly 60 seconds passes and 60.1
    // triggers the restart.
    return engine::Time::GameTime() - LastIdleTime > static_cast<float>(IdleTimeSetting);
}

engine::Routine CinematicController::RestartSequence() {
    // The map goes back before the reload, because the new title takes it again at the end of its
    // own cut.
    if (HeroControl::Current()) menuSession.GiveBackMap();
    UIFocus::ResetInputModule();
    skiped = false;
    Show(bigCut, true);
    co_await engine::WaitForSeconds{RestartDelay};
    RestartScene();
}

void CinematicController::RestartScene() {
    // The name comes from the scene this object is in, so the reload does not depend on a fixed
    // title name.
    engine::Scene* own = GetObject().GetScene();
    const std::string name = own ? own->Name() : std::string();
    if (!GetRuntime().Scenes().LoadScene(name))
        engine::Log::Error("CinematicController cannot reload its scene \"" + name + "\"", &GetObject());
}

void CinematicController::GoToCreditsScene() {
    HubWorld* world = HubWorld::Current();
    SceneController* scenes = world ? world->GetSceneController() : nullptr;
    // A change the switcher would refuse must leave the title as it is: no in-game HUD over the
    // menu, and the leave step still due for the game loaded later.
    if (!scenes || scenes->isLoading || !GetRuntime().Scenes().Exists(CreditsScene)) {
        engine::Log::Warning(std::string("The credits scene \"") + CreditsScene +
                                 "\" cannot be shown now; the title stays as it is.",
                             &GetObject());
        return;
    }
    // Nothing is erased here: the flag makes OnDestroy leave out LeaveTitle, so the hero and HUD
    // are not prepared for play on the way to the credits. It is set before the change, which ends
    // in this component's destruction.
    erasingData = true;
    if (HubHud* hud = HubHud::Current()) Show(hud->GetMainCanves(), true);
    if (HeroControl* hero = HeroControl::Current()) hero->EnableAudioListener();
    if (SceneController* scenes = world->GetSceneController()) scenes->ChangeScene(CreditsScene);
}

void CinematicController::CloseGame() {
    GetRuntime().RequestQuit();
}

void CinematicController::OnDeactivate() {
    if (HubHud* hud = HubHud::Current()) Show(hud->GetJoystickCanvas(), true);
    // These two tokens are taken in OnActivate and so released here. The skip token is taken once,
    // by StartUp, and is released in OnDestroy.
    videoStopsToken.Release();
    saveFileToken.Release();
}

void CinematicController::OnDestroy() {
    skipToken.Release();
    if (!erasingData) LeaveTitle();
    // What the title could not give back (no hero to leave to) stays for the scene that follows.
    menuSession.HandOverMap();
}

void CinematicController::LeaveTitle() {
    HubWorld* world = HubWorld::Current();
    HubHud* hud = HubHud::Current();
    HeroBody* hero = HeroBody::Current();
    // All four are needed before anything is touched, so a title torn down without a hub or hero
    // changes nothing.
    if (!world || !hud || !world->GetGameData() || !hero) return;
    // Without a save point the hero returns from his place out of view to the marked start, if the
    // scene has one. With a save point he is left where he is, as the stone is to place him.
    if (SaveData::current().isOnSavePoint == 0)
        if (engine::Object* mark = GetRuntime().FindWithTag("ZadInitialPosition"))
            hero->GetTransform().SetPosition(mark->transform.Position());
    hud->RestartVirtualCamera();
    Show(hud->GetJoystickCanvas(), true);
    Show(hud->GetMainCanves(), true);
    Show(hud->GetCanvas(), true);
    if (!world->GetObject().ActiveSelf()) world->GetObject().SetActive(true);
}

// Slots

LoadButtonMenu* CinematicController::Button(int index) const {
    // Slots count from 1 while the list counts from 0: slot 1 is the first element. Slot 0, or one
    // past the list's size, gives null.
    if (index < 1 || index > static_cast<int>(loadButons.size())) return nullptr;
    return loadButons[static_cast<std::size_t>(index - 1)].Get();
}

InputNameController* CinematicController::NameInput() const {
    // A directly assigned input wins; otherwise it is looked for on the name window, and the
    // result may be null.
    if (nameInput) return nameInput.Get();
    return nameWindow ? nameWindow->GetComponent<InputNameController>() : nullptr;
}

void CinematicController::UpdateAllButons() {
    buttonsOutOfDate = false;
    refreshingButtons = true; // reading a slot raises the save-file event again
    for (const engine::Ref<LoadButtonMenu>& button : loadButons)
        if (button) button->checkFiles();
    refreshingButtons = false;
}

// A press has three outcomes. An empty slot opens the name window, a slot whose file and button
// disagree refreshes the buttons and stays on the title, and a loaded slot becomes the current
// record and starts the scene change. The file's state is read at the press because the button
// holds only what its last refresh found.
void CinematicController::StartGameLoad(int index) {
    LoadButtonMenu* button = Button(index);
    if (!button) {
        engine::Log::Error("CinematicController has no button for slot " + SlotText(index), &GetObject());
        return;
    }
    const SlotFileState state = SerializationManager::GetSlotFileState(index);
    // Button and file must both say the slot is empty. A button that says empty above an existing
    // file falls through to the refresh, so this press does not start a new game over that file.
    if (button->IsItEmpty && state == SlotFileState::Missing) {
        if (nameWindow) nameWindow->OpenWindow();
        if (InputNameController* name = NameInput()) name->SetUpWindow(index);
        engine::Log::Info("<color=green> IS EMPTY </color>", &GetObject());
        return;
    }
    // The file changed since the summary: show what is there now and stay on the title.
    if (state != SlotFileState::Loaded || button->IsItEmpty || button->IsItDamaged()) {
        // The last case is a readable file whose button still says empty or damaged. The refresh
        // below brings the button up to date, so that a second press can load it.
        if (state == SlotFileState::Damaged)
            engine::Log::Warning("Slot " + SlotText(index) +
                                     " holds a damaged file; erase it before a new game.",
                                 &GetObject());
        else if (state == SlotFileState::Missing)
            engine::Log::Warning("The file of slot " + SlotText(index) + " is gone; nothing was loaded.",
                                 &GetObject());
        else
            engine::Log::Warning(
                "Slot " + SlotText(index) + " was written since it was shown; press it again.", &GetObject());
        UpdateAllButons();
        return;
    }

    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    SlotFileState readState = SlotFileState::Missing;
    std::shared_ptr<SaveData> record;
    // The slot already in play keeps its bag and record until the read has succeeded; for another
    // slot, or without a hub, both are cleared first. The file is read anew in both cases.
    if (hub && index == hub->GetCurrentSaveFileIndex()) {
        engine::Log::Info("<color=green> ELSE ELSE </color>", &GetObject());
        record = SerializationManager::Load(SerializationManager::GetSavePath(index), readState);
    } else {
        engine::Log::Info("<color=green> ELSE IF </color>", &GetObject());
        if (bag) bag->ClearIventory();
        SaveData::current(nullptr);
        record = SerializationManager::Load(SerializationManager::GetSavePath(index), readState);
    }
    if (!record) {
        engine::Log::Error("The file of slot " + SlotText(index) +
                               " could not be read at the press; staying on the title.",
                           &GetObject());
        UpdateAllButons();
        return;
    }
    // Record and slot index are set before the event is raised, so a listener that reads them gets
    // the chosen game. The event also marks this title's buttons for a refresh.
    SaveData::current(record);
    if (hub) hub->SetCurrentSaveFileIndex(index);
    SerializationManager::OnUpdateSaveFile.Invoke();
    engine::Log::Info("SAVE DATA INDEX: " + SlotText(index), &GetObject());
    bagRoutine = StartRoutine(BagSequence());

    // This value separates a game whose intro was seen from a new one. The first gets the HUD and
    // a random hour; the second gets hour 24, a hidden HUD and the intro scene still due.
    if (record->introCutscenePlayed != 0) {
        if (hub) {
            // HubHud and HubStory are used untested from here on, and HubWindows in
            // ApplyRecordToGame, so they must exist whenever HubWorld does.
            HubHud::Current()->ActivatePrincipalUI();
            hub->SetRandomHourTime();
            HubStory::Current()->SetShowIntroScene(false);
        }
        if (hero && hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Right);
    } else {
        if (hub) {
            if (TimeController* clock = hub->GetTimeController()) clock->SetTime(24);
            HubStory::Current()->SetShowIntroScene(true);
            HubHud* hud = HubHud::Current();
            hud->DeactivatePrincipalUI();
            if (BagOverwritter* overwriter = hud->GetBagOverwritter()) overwriter->StartOverWritte();
        }
        if (hero && hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Right);
    }
    // The record is applied before the scene change is asked for, so coins, night mode and
    // registries are set when the next scene starts.
    ApplyRecordToGame();
    GoToLastScene();
}

engine::Routine CinematicController::BagSequence() {
    co_await engine::WaitForSeconds{BagDelay};
    // Looked up again after the wait, since the hero found at the press may be gone by now. The
    // record is read afresh too, so StartGameLoad must have set it before starting this routine.
    HeroBody* hero = HeroBody::Current();
    if (!hero) co_return;
    if (ItemsInventory* bag = hero->GetInventory())
        bag->SetUpInventory(SaveData::current().Inventoryitems, false);
    HeroControl::Current()->StopInteracting();
}

void CinematicController::ApplyRecordToGame() {
    const SaveData& record = SaveData::current();
    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Current();
    if (hero) hero->coins(record.PlayerCoins);
    // Coins need only the hero; everything after this point needs the hub.
    if (!hub) return;
    HubWindows* windows = HubWindows::Current();
    HubHud* hud = HubHud::Current();
    hub->SetIsAlwaysNightMode(record.isAlwaysNightModeEnabled != 0);
    hub->SetUpgradeBag1ToDefault();
    // Fishes, flowers and treasures share one registry class, so a single loop sets them up and
    // passes over a missing one.
    for (FishesController* registry :
         {windows->GetFishesController(), windows->GetFlowerController(), windows->GetTreasuresController()})
        if (registry) registry->InitialSetup2();
    if (engine::Object* hearts = hud->GetHeartsUI())
        if (HeartsControllerUI* counter = hearts->GetComponentInChildren<HeartsControllerUI>(true))
            counter->UpdateHeartsValues();
    hub->CheckIfNightModeEnabled();
    if (SelfiesController* selfies = windows->GetSelfiesController()) selfies->LoadSaveDataInfo();
    if (hero) HeroControl::Current()->EnableAudioListener();
    // Zero alpha clears the in-game fade, so one left dark earlier does not cover the loaded game.
    if (UIFader* fade = hud->GetFadeInGame(); fade && fade->uiElement) fade->uiElement->color.a = 0.0f;
    HubStory::Current()->SetShowEzraSuspiciousMountainScene(false);
}

void CinematicController::GoToLastScene() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return;
    SceneController* scenes = hub->GetSceneController();
    const SaveData& record = SaveData::current();
    HubHud* hud = HubHud::Current();
    Show(hud->GetMainCanves(), true);
    Show(hud->GetCanvas(), true);
    const engine::SceneManager& registry = GetRuntime().Scenes();
    auto changeTo = [&](const std::string& name) {
        if (!scenes) return;
        // Scene names come from the file; one that no scene carries starts the game afresh.
        if (!registry.Exists(name)) {
            engine::Log::Error("The save file names the scene \"" + name +
                                   "\", which does not exist; starting in " + StartScene + ".",
                               &GetObject());
            // No stone of that scene will ever place him; a pending resume would move him at the
            // next stone of the same index he walks past.
            SavePoint::isPointActive = false;
            scenes->ChangeScene(StartScene, StartX, StartY);
            return;
        }
        scenes->ChangeScene(name);
    };
    // The order of these cases matters. A save point wins over the last played scene; an empty
    // last scene means a fresh start at the start coordinates. The title and the credits are no
    // places to resume in, so they lead to StartScene, without coordinates. Any other name is
    // looked up by changeTo first.
    if (record.isOnSavePoint != 0) {
        // Set before the change, so the resume is already pending when the stone's scene loads;
        // changeTo withdraws it if that scene does not exist.
        SavePoint::isPointActive = true;
        changeTo(record.SavePointScene);
    } else if (record.LastPlayedScene.empty()) {
        if (scenes) scenes->ChangeScene(StartScene, StartX, StartY);
    } else if (record.LastPlayedScene != "000_CinematicMenu" && record.LastPlayedScene != "1000_Credits") {
        changeTo(record.LastPlayedScene);
    } else {
        changeTo(StartScene);
    }

    // Clears the selection so that no title button keeps the focus while the scene change is under
    // way.
    UIFocus::ClearSelection();
    HeroBody* hero = HeroBody::Current();
    if (hero) menuSession.GiveBackMap();
    UIFocus::ResetInputModule();
    // Switching off and on runs the activation code of the follower, and of the hero below, again
    // for the loaded game. Both are told to be active at the end, whatever they were before.
    if (engine::Object* follower = hub->GetNPCFollowerObject()) {
        Show(follower, false);
        Show(follower, true);
    }
    if (hero) {
        hero->GetObject().SetActive(false);
        hero->GetObject().SetActive(true);
    }
}

void CinematicController::SaveToDelete(int index) {
    // Only a missing file is refused; a damaged one passes, so the player can clear such a slot.
    // Nothing is deleted here: the slot is noted in currentSaveToDelete for EraseData.
    if (SerializationManager::GetSlotFileState(index) == SlotFileState::Missing) return;
    if (eraseWindow) eraseWindow->OpenWindow();
    currentSaveToDelete = index;
    if (HubWorld* hub = HubWorld::Current()) hub->SetCurrentSaveFileIndex(index);
}

void CinematicController::DeleteSlotPhotos(int playerSlot, const std::string& slotGuid) {
    // Refusals and failed deletes are logged there.
    PhotoModeWindow::DeleteEntireAlbum(playerSlot, slotGuid);
}

void CinematicController::EraseData() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_00_UI_TRASH");
    if (HeroBody* hero = HeroBody::Current())
        if (ItemsInventory* bag = hero->GetInventory()) bag->ClearIventory();

    const int index = currentSaveToDelete;
    const std::string path = SerializationManager::GetSavePath(index);
    const SlotFileState state = SerializationManager::GetSlotFileState(index);
    if (state != SlotFileState::Missing) {
        // The photos are named by the slot the player chose and the erased file's own id: a file
        // copied from another slot still names that slot, whose photos are not this one's to delete.
        refreshingButtons = true;
        // Read before the delete, because the id naming the photos is taken from the file. A
        // damaged file gives null: its photos stay, but the file itself is still deleted below.
        std::shared_ptr<SaveData> erased =
            state == SlotFileState::Loaded ? SerializationManager::Load(path) : nullptr;
        // The flag covers just this read, whose event would otherwise ask for a button refresh;
        // the method ends with one anyway.
        refreshingButtons = false;
        if (erased)
            DeleteSlotPhotos(index, erased->SlotGuid);
        else
            engine::Log::Warning(
                "Slot " + SlotText(index) + " could not be read; its photos were left alone.", &GetObject());
        // The delete works on a path relative to the data folder. If the save path can't be
        // expressed that way, DeleteFile is not called and the failure is logged.
        std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
        if (!relative || !engine::DataFolder::DeleteFile(*relative))
            engine::Log::Error("The file of slot " + SlotText(index) + " could not be deleted", &GetObject());
    }
    if (LoadButtonMenu* button = Button(index)) button->IsItEmpty = true;
    // SaveToDelete had made this slot the current one. Resetting the index keeps the next press on
    // it from being taken for the game in play.
    if (HubWorld* hub = HubWorld::Current()) hub->SetCurrentSaveFileIndex(NoSlotInPlay);

    SaveData::current(nullptr);
    UpdateAllButons();
}
