/*
 * Drives the new game's opening as a chain of stages, each started by an event or an outside call.
 * If the story flag is raised, OnCreate holds the hero and OnStart blacks out the screen and waits
 * for the loading screen event. The pictures follow, then the dream, then Zad on the tree.
 * StartMapTutorial runs the last stage, where the mirror speaks and the map is shown in two steps
 * before the hero is freed. Each subscription is released as it fires, so no stage repeats, and
 * OnDeactivate drops whatever is still pending.
 */
#include "cinematics/cutscenes/CinematicIntroStartGame.h"
#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ViewInventoryItem.h"
#include "player/movement/Movement.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "screens/hud/BagOverwritter.h"
#include "screens/map/MapWindowController.h"
#include <vector>

namespace {

constexpr engine::Vector3 TreePlace{1.44f, -26.6f, 0.0f};

// No story hub counts as no intro, so OnCreate and OnStart leave the scene alone in that case.
bool IntroRaised() {
    HubStory* story = HubStory::Current();
    return story && story->GetShowIntroScene();
}

void PlayMusic(const char* key) {
    if (HubWorld* hub = HubWorld::Current())
        if (MusicController* music = hub->GetMusicController()) music->PlayMusic(key);
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void HidePauseAndBag() {
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
}

void PlaceHeroOnTree() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(TreePlace);
    // The controller is enabled here while `hold` is still in place; the hold itself goes only at
    // the end of the map tutorial or on deactivation.
    if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
}

} // namespace

void CinematicIntroStartGame::OnCreate() {
    if (!IntroRaised()) return;
    // One hold spans the whole opening: pictures, dream, tree and map tutorial. The stages in
    // between neither renew it nor release it.
    hold.Hold();
    HidePauseAndBag();
}

void CinematicIntroStartGame::OnStart() {
    if (!IntroRaised()) return;
    HubHud* hud = HubHud::Current();
    if (UIFader* fader = hud ? hud->GetFadeInGame() : nullptr)
        if (engine::ui::Image* image = fader->uiElement.Get()) {
            // Set directly to full black, alpha 1, without a fade, so the scene is covered while
            // the intro waits for its pictures.
            image->color = {0.0f, 0.0f, 0.0f, 1.0f};
            image->GetObject().SetActive(true);
        }
    if (hud) hud->DeactivatePrincipalUI();
    if (HubWorld* hub = HubWorld::Current())
        if (MusicController* music = hub->GetMusicController()) music->StopMusic();
    loadingScreen = ViewLoadingScreen::OnLoadingScreenFadedIn.Subscribe([this] { LoadingScreenEnded(); });
}

void CinematicIntroStartGame::LoadingScreenEnded() {
    // A later loading screen must not start the intro again.
    loadingScreen.Release();
    StartIntro();
}

void CinematicIntroStartGame::StartIntro() {
    engine::Log::Info("Intro: the backstory pictures start", &GetObject());
    HubWindows* windows = HubWindows::Current();
    CinematicImagesController* pictures = windows ? windows->GetCinematicImagesController() : nullptr;
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
    if (!pictures) {
        // Without the picture player the dream follows at once rather than a black screen forever.
        engine::Log::Warning("The intro has no picture cinematic; the dream starts at once", &GetObject());
        ShowIntroScene();
        return;
    }
    // The picture player belongs to the hub's windows rather than to this component, so it has to
    // be given this intro's pictures before it starts.
    pictures->cinematicData = cinematicImages;
    PlayMusic("intro");
    // Subscribed before StartCinematic, so an end raised during that call would still lead on to
    // the dream.
    picturesEnded = pictures->eventWhenCinematicEnds.Subscribe([this] { ShowIntroScene(); });
    pictures->StartCinematic();
}

void CinematicIntroStartGame::ShowIntroScene() {
    // Reached from the end of the pictures, or directly from StartIntro when there is no picture
    // player. Letting go here keeps a later cinematic in the same player from starting the dream
    // again.
    picturesEnded.Release();
    engine::Log::Info("Intro: Zad dreams", &GetObject());
    PlayMusic("wind");
    HidePauseAndBag();
    if (HubHud* hud = HubHud::Current()) SetShown(hud->GetMainCanves(), false);
    SetShown(dreamTrack.Get(), true);
    if (HubStory* story = HubStory::Current()) {
        // Both tutorials copy the intro flag: still raised, they are armed; already lowered, they
        // are switched off.
        story->SetTutorialInteractionActive(story->GetShowIntroScene());
        story->SetTutorialShakeTree(story->GetShowIntroScene());
    }
}

void CinematicIntroStartGame::EndZadDreamingCinematic() {
    engine::Log::Info("Intro: Zad sits on the tree", &GetObject());
    PlayMusic("wind");
    // Undoes the hiding done when the dream began. The pause and bag are then switched off again,
    // as they stay out of the opening.
    if (HubHud* hud = HubHud::Current()) SetShown(hud->GetMainCanves(), true);
    HidePauseAndBag();
    PlaceHeroOnTree();
    SetShown(zadSittingOnTreeObject.Get(), true);
    SetShown(dreamTrack.Get(), false);
}

void CinematicIntroStartGame::StartMapTutorial() {
    mapTutorial = StartRoutine(MapTutorial());
}

engine::Routine CinematicIntroStartGame::MapTutorial() {
    // Kept as a reference rather than a bare pointer, because several waits pass before
    // GiveMapBack reads it and the selected object may be gone by then.
    rememberedSelection = engine::Ref<engine::Object>(UIFocus::Selected());
    if (HeroBody* hero = HeroBody::Current()) hero->OpenMirrorAnimation();
    co_await engine::WaitForSeconds{MirrorSeconds};

    // The event must be there (the content holds it); without it the mirror simply says nothing.
    std::vector<CoronyaEventsData::Dialog> said;
    // The lines are copied into `said`, so the loop below, which waits on each line, does not
    // depend on the event staying in place. With no event the list is empty and the loop is
    // skipped.
    if (const CoronyaEventsData::Event* event = coronyaEvents ? coronyaEvents->Find(MapEventIndex) : nullptr)
        said = event->IRLDialogs;
    else
        engine::Log::Warning("The guide's events hold no event \"00\"; the mirror says nothing",
                             &GetObject());
    for (const CoronyaEventsData::Dialog& dialog : said) {
        const ScriptLine line{dialog.HeadSprite, dialog.DialogName, dialog.DialogKey};
        co_await lines.Confirmed(line, LineBefore, LineAfter);
    }

    // The map takes the interface's keys itself as it opens.
    HubWindows* windows = HubWindows::Current();
    MapWindowController* map = windows ? windows->GetMapController() : nullptr;
    if (map) {
        heldMap = engine::Ref<MapWindowController>(map);
        // The menus are hidden meanwhile; the map opens for a sequence all the same.
        map->isInCinematic = true;
        map->OpenWindow();
    }
    UIFocus::ClearSelection();
    if (TweenUtilities* icon = windows ? windows->GetTweenMapIcon() : nullptr)
        icon->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Locked only after the window has opened; GiveMapBack lifts the lock before the tutorial
    // closes the map.
    if (map) map->canCloseWindow = false;
    // The map is shown in two equal steps of MapStepSeconds: first without the tower's indicator,
    // then with it.
    SetShown(windows ? windows->GetTweenTowerIndicatorMap() : nullptr, false);
    engine::Log::Info("Intro: the map shows without the tower", &GetObject());
    co_await engine::WaitForSeconds{MapStepSeconds};

    // Looked up afresh after the wait, since the pointer from before it may no longer be valid.
    // The same is done after the mirror closes.
    windows = HubWindows::Current();
    SetShown(windows ? windows->GetTweenTowerIndicatorMap() : nullptr, true);
    engine::Log::Info("Intro: the map shows the tower", &GetObject());
    co_await engine::WaitForSeconds{MapStepSeconds};

    GiveMapBack();
    // The order matters: GiveMapBack has just set canCloseWindow again, and heldMap must stay set
    // until this call has used it.
    if (MapWindowController* shown = heldMap.Get()) shown->CloseWindow();
    heldMap = {};
    if (HeroBody* hero = HeroBody::Current()) hero->CloseMirrorAnimation();
    co_await engine::WaitForSeconds{MirrorSeconds};

    windows = HubWindows::Current();
    if (CoronyaEventController* guide = windows ? windows->GetCoronyaEventController() : nullptr)
        if (CoronyaMirrorController* mirror = guide->MirrorController())
            mirror->SaveNewMirrorMessage(MapEventIndex);
    // Runs only when the save has isMirrorOnBag at 1 and a mirror item is assigned. Each further
    // link may be missing; the selection is then skipped and the hero is still freed below.
    if (SaveData::current().isMirrorOnBag == 1 && mirrorItem)
        if (InventoryWindowController* bag = windows ? windows->GetInventoryWindow() : nullptr)
            if (engine::Object* slot = bag->mirrorItem.Get())
                if (ViewInventoryItem* view = slot->GetComponent<ViewInventoryItem>())
                    view->SelectItemOnTop(std::make_shared<InventoryItem>(mirrorItem, 1));

    if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
    // The last hold on the hero goes only now, after the mirror has closed and its message is
    // saved, so he cannot walk off during those steps.
    hold.Release();
    if (HubHud* hud = HubHud::Current())
        if (BagOverwritter* overwriter = hud->GetBagOverwritter()) overwriter->StopOverWritte();
    engine::Log::Info("Intro: Zad is free", &GetObject());
}

// Shared by the tutorial's normal end and by an interruption. It leaves heldMap set because the
// normal path still has to close that window; each caller clears it afterwards.
void CinematicIntroStartGame::GiveMapBack() {
    if (MapWindowController* map = heldMap.Get()) {
        map->canCloseWindow = true;
        map->isInCinematic = false;
    }
    // The earlier selection returns only if its object still exists; otherwise the current one is
    // left as it is.
    if (engine::Object* selected = rememberedSelection.Get()) UIFocus::Select(selected);
    rememberedSelection = {};
}

void CinematicIntroStartGame::OnDeactivate() {
    loadingScreen.Release();
    picturesEnded.Release();
    // A tutorial that has finished has already given the map back, so this block is skipped and
    // the player's current selection is not moved. One cut short is stopped first, so it cannot go
    // on to use the map after it is handed back.
    if (mapTutorial.IsRunning()) {
        mapTutorial.Stop();
        GiveMapBack();
        heldMap = {};
    }
    lines.Abandon();
    // Left before the end (a scene change, the title): the hero must not stay frozen.
    hold.Release();
}
