/*
 * Runs the world map as a window: OpenWindow rebuilds the full view from the save record, the Show
 * methods switch to a zone page, and ReturnToFullMap rebuilds the full view. Pages are plain
 * objects of which ShowPage leaves at most one active, so ShownPage reads the current page back
 * from the objects instead of from a stored value. Reached zones, guide marks, stars and villagers
 * are looked up in SaveData each time they are shown. The hero's mark follows nameLastLoadedScene,
 * which a scene subscription keeps current even while the map is closed.
 */
#include "screens/map/MapWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFocus.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "screens/map/CloudsZoneController.h"
#include <string>

namespace {

// Skips an empty reference, so callers can pass parts of the map that were never assigned.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

int ZoneFlag(MapWindowController::Zone zone) {
    const MapSaveData& map = SaveData::current().mapSaveData;
    switch (zone) {
    case MapWindowController::Zone::Beach:
        return map.beachUnlocked;
    case MapWindowController::Zone::Desert:
        return map.desertUnlocked;
    case MapWindowController::Zone::Mountains:
        return map.mountainsUnlocked;
    case MapWindowController::Zone::Swamp:
        return map.swampUnlocked;
    case MapWindowController::Zone::Jungle:
        return map.jungleUnlocked;
    }
    // A value outside the enum counts as a zone not reached.
    return 0;
}

} // namespace

void MapWindowController::OnCreate() {
    engine::SceneManager& scenes = GetRuntime().Scenes();
    // The subscription below reports only later loads, so the scene that is already active has to
    // be read here.
    if (const engine::Scene* active = scenes.ActiveScene()) nameLastLoadedScene = active->Name();
    sceneLoaded = scenes.sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { nameLastLoadedScene = scene.Name(); });
}

void MapWindowController::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    sceneLoaded.Release();
}

engine::Object* MapWindowController::ZadIndicator() const {
    const engine::ui::RectTransform* marker = zadPos.Get();
    return marker ? &marker->GetObject() : nullptr;
}

// Picks the position by scene name first and asks the hub about the tower only when no name
// matched. Arriving in the beach, desert or swamp scene also retires that zone's guide mark, in
// the save as well as on screen. A scene that matches nothing hides the hero's mark.
void MapWindowController::PlaceZadMarker() {
    engine::ui::RectTransform* marker = zadPos.Get();
    const std::string& scene = nameLastLoadedScene;
    const engine::Vector2* at = nullptr;
    if (scene == "000_Stage" || scene == "001_Village" || scene == "000_Lake")
        at = &zadPosWhenVillage;
    else if (scene == "000_TowerExterior")
        at = &zadPosWhenTower;
    else if (scene == "000_Forest")
        at = &zadPosWhenForest;
    else if (scene == "000_Beach") {
        at = &zadPosWhenBeach;
        HideExtraMarker08_02();
    } else if (scene == "000_Desert") {
        at = &zadPosWhenDesert;
        HideExtraMarker08_01();
    } else if (scene == "000_Mountain" || scene == "001_MountainCaves")
        at = &zadPosWhenMountains;
    else if (scene == "000_Swamp") {
        at = &zadPosWhenSwamp;
        HideExtraMarker16_01();
    } else if (scene == "000_Jungle")
        at = &zadPosWhenJungle;
    else if (const HubWorld* hub = HubWorld::Current(); hub && hub->CheckIfPlayerOnTower())
        at = &zadPosWhenTower;
    // Checked only now, so that the guide marks above are retired even on a map without a hero's
    // mark.
    if (!marker) return;
    marker->GetObject().SetActive(at != nullptr);
    if (at) marker->anchoredPosition = *at;
}

// Element 0 of markersCoronyaEvent08 follows CoronyaMarker08_01 and element 1 follows
// CoronyaMarker08_02; further elements have no flag and are hidden. The markers of event 16 share
// a single flag. Passing false hides them all without touching the save.
void MapWindowController::ShowGuideMarkersBySave(bool shown) {
    const SaveData& save = SaveData::current();
    const int flags08[] = {save.CoronyaMarker08_01, save.CoronyaMarker08_02};
    // The i < 2 test comes before flags08[i] and keeps a longer marker list from reading past the
    // two flags.
    for (std::size_t i = 0; i < markersCoronyaEvent08.size(); ++i)
        Show(markersCoronyaEvent08[i], shown && i < 2 && flags08[i] != 0);
    for (const engine::Ref<engine::Object>& marker : markersCoronyaEvent16)
        Show(marker, shown && save.CoronyaMarker16_01 != 0);
}

void MapWindowController::HideExtraMarker08_01() {
    if (!markersCoronyaEvent08.empty()) Show(markersCoronyaEvent08[0], false);
    // Cleared even when the marker object is missing, or ShowGuideMarkersBySave would go on
    // treating the mark as due.
    SaveData::current().CoronyaMarker08_01 = 0;
}

void MapWindowController::HideExtraMarker08_02() {
    if (markersCoronyaEvent08.size() > 1) Show(markersCoronyaEvent08[1], false);
    SaveData::current().CoronyaMarker08_02 = 0;
}

void MapWindowController::HideExtraMarker16_01() {
    for (const engine::Ref<engine::Object>& marker : markersCoronyaEvent16)
        Show(marker, false);
    SaveData::current().CoronyaMarker16_01 = 0;
}

void MapWindowController::OpenWindow() {
    // The hub's own sequences show the map while the menus, the map's input among them, are hidden.
    if (!IsActiveAndEnabled() && !(isInCinematic && GetObject().ActiveInHierarchy())) {
        engine::Log::Info("The map is switched off; it does not open now", &GetObject());
        return;
    }
    // A second request while the map shows must not open the session again or reset the page the
    // player is on.
    if (isItOpen) return;
    // One handler for the close input: a zone page goes back to the full map, the full map closes.
    // Nothing is left bound to the input once the map has closed.
    session.Open(window.Get(), [this] { CloseInput(); });
    isItOpen = true;
    // The pause input must not open the pause menu over the map, and the bag stays shut under it.
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    // From here on the view is rebuilt from the save, since zones, quests and marks may have
    // changed while the map was closed.
    ShowZonesBySave();
    ShowPage(fullMapPage.Get(), buttonExit.Get());
    ShowGuideMarkersBySave(true);
    // Has to follow ShowGuideMarkersBySave: with CoronyaMarker08_02 at 1 and the hero in
    // 000_Beach, that call shows the second marker, then this one hides it and sets the flag to 0.
    // In the reverse order the save would still be right, but so would the marker only because its
    // flag was already cleared.
    PlaceZadMarker();
    ShowTowerIndicator();
    ShowStoreMarkers(false);
    // Runs after ShowZonesBySave, so the clouds it removes stay hidden even if that step has just
    // shown them.
    StarsOnOpening();
    const engine::Object* marker = ZadIndicator();
    engine::Log::Info(
        "Map opens " +
            std::string(marker && marker->ActiveSelf() ? "with Zad's mark in " : "without Zad's mark in ") +
            nameLastLoadedScene,
        &GetObject());
}

// With no page active, ShownPage gives null and the input closes the map, so the player is not
// stuck in an empty window.
void MapWindowController::CloseInput() {
    engine::Object* page = ShownPage();
    if (page && page != fullMapPage.Get())
        ReturnToFullMap();
    else
        CloseWindow();
}

// Does nothing while canCloseWindow is false, so a sequence that holds the map open must set it
// back before asking for the close.
void MapWindowController::CloseWindow() {
    if (!canCloseWindow || !isItOpen) return;
    session.Close();
    UIFocus::ResetInputModule();
    isItOpen = false;
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

// Does not ask canCloseWindow: the object is already inactive, so the session has to end whether
// or not the map was being held open.
void MapWindowController::OnDeactivate() {
    // Only a map whose object goes away closes: the hub switches the component off to forbid
    // opening, which leaves a map a sequence shows open.
    if (!isItOpen || GetObject().ActiveInHierarchy()) return;
    session.Close();
    isItOpen = false;
}

// Hides the full star along with the three fragments, unlike ShowZonePage, which hides the
// fragments only.
void MapWindowController::HideStars() {
    for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar, &fullStar})
        if (engine::Object* object = star->Get()) object->SetActive(false);
}

engine::Object* MapWindowController::ZoneButton(Zone zone) const {
    switch (zone) {
    case Zone::Beach:
        return buttonBeachSelect.Get();
    case Zone::Desert:
        return buttonDesertSelect.Get();
    case Zone::Mountains:
        return buttonMountainsSelect.Get();
    case Zone::Swamp:
        return buttonSwampSelect.Get();
    case Zone::Jungle:
        return buttonJungleSelect.Get();
    }
    return nullptr;
}

// Clouds and select button of a zone are set to opposite states from the same flag. The enum value
// is the index into zoneClouds, so that list must keep the order of Zone; a shorter list just
// leaves the later zones without a cover to switch.
void MapWindowController::ShowZonesBySave() {
    for (int i = 0; i < ZoneCount; ++i) {
        const Zone zone = static_cast<Zone>(i);
        const bool reached = ZoneFlag(zone) != 0;
        if (static_cast<std::size_t>(i) < zoneClouds.size())
            Show(zoneClouds[static_cast<std::size_t>(i)], !reached);
        if (engine::Object* button = ZoneButton(zone)) button->SetActive(reached);
    }
}

CloudsZoneController* MapWindowController::ZoneClouds(Zone zone) const {
    switch (zone) {
    case Zone::Beach:
        return cloudsBeachZone.Get();
    case Zone::Desert:
        return cloudsDesertZone.Get();
    case Zone::Mountains:
        return cloudsMountainsZone.Get();
    case Zone::Swamp:
        return cloudsSwampZone.Get();
    case Zone::Jungle:
        return cloudsJungleZone.Get();
    }
    return nullptr;
}

// Changes only what is on screen and writes no save flag. ShowZonesBySave goes by that flag, so
// unless it is set elsewhere the next opening covers the zone again.
void MapWindowController::UnlockZone(Zone zone) {
    const std::size_t i = static_cast<std::size_t>(zone);
    // The animated clouds are preferred; without a controller for the zone its plain cover is
    // switched off at once.
    if (CloudsZoneController* clouds = ZoneClouds(zone))
        clouds->DissolveAllClouds();
    else if (i < zoneClouds.size())
        Show(zoneClouds[i], false);
    engine::Object* button = ZoneButton(zone);
    if (!button) return;
    button->SetActive(true);
    UIFocus::Select(button);
}

// Activates the given page and deactivates the others in one pass; a null page hides them all. The
// zonePages holder is on for a zone page and off for the full view.
void MapWindowController::ShowPage(engine::Object* page, engine::Object* focus) {
    for (const engine::Ref<engine::Object>* each :
         {&fullMapPage, &villagePage, &forestPage, &beachPage, &towerPage, &desertPage, &mountainsPage,
          &swampPage, &junglePage})
        if (engine::Object* shown = each->Get()) shown->SetActive(shown == page);
    if (engine::Object* holder = zonePages.Get()) holder->SetActive(page && page != fullMapPage.Get());
    // Comes last because the button may sit under a page or holder that was activated just above;
    // before that it would not be active in the hierarchy and would get no focus.
    if (focus && focus->ActiveInHierarchy()) UIFocus::Select(focus);
}

engine::Object* MapWindowController::ShownPage() const {
    // The page objects may keep their active state after the window has closed, so isItOpen
    // decides first.
    if (!isItOpen) return nullptr;
    for (const engine::Ref<engine::Object>* each :
         {&fullMapPage, &villagePage, &forestPage, &beachPage, &towerPage, &desertPage, &mountainsPage,
          &swampPage, &junglePage})
        if (engine::Object* page = each->Get(); page && page->ActiveSelf()) return page;
    return nullptr;
}

// Clears the marks that belong to the full view before switching pages, then fills in the
// villagers. ReturnToFullMap puts the same marks back.
void MapWindowController::ShowZonePage(const engine::Ref<engine::Object>& page,
                                       const std::vector<NPCMapSettings>& list, const char* zone) {
    for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar})
        Show(*star, false);
    ShowGuideMarkersBySave(false);
    if (engine::Object* marker = ZadIndicator()) marker->SetActive(false);
    Show(towerIndicator, false);
    ShowPage(page.Get(), buttonExitFullMap.Get());
    ActivateNPCs(list);
    // Compares the addresses of the references, not the objects behind them, so ShowVillage must
    // pass the villagePage member itself; a copy would leave the store marks off.
    ShowStoreMarkers(&page == &villagePage);
    engine::Log::Info(std::string("Map shows the ") + zone + " page", &GetObject());
}

void MapWindowController::ShowVillage() {
    // Unlike the other pages, the village also opens while the map is held open, provided
    // isInCinematic is set.
    if (!canCloseWindow && !isInCinematic) return;
    ShowZonePage(villagePage, npcVillage, "village");
}

void MapWindowController::ShowForest() {
    if (canCloseWindow) ShowZonePage(forestPage, npcForest, "forest");
}

void MapWindowController::ShowBeach() {
    if (canCloseWindow) ShowZonePage(beachPage, npcBeach, "beach");
}

void MapWindowController::ShowTower() {
    if (canCloseWindow) ShowZonePage(towerPage, npcTower, "tower");
}

void MapWindowController::ShowDesert() {
    if (canCloseWindow) ShowZonePage(desertPage, npcDesert, "desert");
}

void MapWindowController::ShowMountains() {
    if (canCloseWindow) ShowZonePage(mountainsPage, npcMountains, "mountains");
}

void MapWindowController::ShowSwamp() {
    if (canCloseWindow) ShowZonePage(swampPage, npcSwamp, "swamp");
}

void MapWindowController::ShowJungle() {
    if (canCloseWindow) ShowZonePage(junglePage, npcJungle, "jungle");
}

void MapWindowController::ReturnToFullMap() {
    if (!canCloseWindow) return;
    // Must be read before ShowPage switches the pages, since it decides which select button gets
    // the focus: coming back from beachPage, the focus lands on buttonBeachSelect. When the page
    // has no button, it stays on buttonExit.
    engine::Object* from = ShownPage();
    engine::Object* focus = buttonExit.Get();
    const struct {
        const engine::Ref<engine::Object>& page;
        const engine::Ref<engine::Object>& button;
    } back[] = {{villagePage, buttonVillageSelect}, {forestPage, buttonForestSelect},
                {beachPage, buttonBeachSelect},     {towerPage, buttonTowerSelect},
                {desertPage, buttonDesertSelect},   {mountainsPage, buttonMountainsSelect},
                {swampPage, buttonSwampSelect},     {junglePage, buttonJungleSelect}};
    for (const auto& each : back)
        if (from && from == each.page.Get() && each.button.Get()) focus = each.button.Get();
    ShowPage(fullMapPage.Get(), focus);
    ShowGuideMarkersBySave(true);
    PlaceZadMarker();
    ShowTowerIndicator();
    StarsOnReturn();
    ShowStoreMarkers(false);
}

bool MapWindowController::CheckIfTutorialGlassPlayed() {
    for (const CutsenesSaveData& record : SaveData::current().CutsenesSaveData)
        if (record.ID == 0 && record.Played != 0) return true;
    return false;
}

void MapWindowController::ShowTowerIndicator() {
    Show(towerIndicator, !CheckIfTutorialGlassPlayed());
}

// The village sticker is shown when either store has new items. Passing false hides all three
// marks whatever the save says.
void MapWindowController::ShowStoreMarkers(bool shown) {
    const SaveData& save = SaveData::current();
    const bool flowers = shown && save.areNewItemsOnFlowersStore != 0;
    const bool general = shown && save.areNewItemsOnGeneralStore != 0;
    Show(mindyLouNPC, flowers);
    Show(chickenNPC, general);
    Show(stickerMapVillage, flowers || general);
}

// Can only veto a marker: ActivateNPCs asks it after finding the villager's floor with its statue
// shown. Markers not named here pass.
bool MapWindowController::HandleSpecialNPCs(const NPCMapSettings& entry) const {
    const engine::Object* marker = entry.mapImage.Get();
    if (!marker) return true;
    const SaveData& save = SaveData::current();
    // Earl is hidden once he has left the village, except in chapter 6: earlLeaveVillage at 1
    // hides him in chapter 5 and shows him in chapter 6.
    if (marker == earlMapImage.Get()) return save.earlLeaveVillage == 0 || save.currentChapter == 6;
    if (marker == hanzoMapImage.Get()) return save.HanzoIsDead < 1;
    // Without a quest assigned this is false, so Didi stays in the swamp. The two markers test
    // opposite values, so at most one of them passes.
    const bool didiMoved = didiQuest && didiQuest->IsCompleted();
    if (marker == didiJungleMapImage.Get()) return didiMoved;
    if (marker == didiSwampMapImage.Get()) return !didiMoved;
    return true;
}

// Marker and bubble are decided separately: the marker by the tower record and HandleSpecialNPCs,
// the bubble by the current quest. Both are switched off first, so nothing from an earlier visit
// to the page remains.
void MapWindowController::ActivateNPCs(const std::vector<NPCMapSettings>& list) {
    const SaveData& save = SaveData::current();
    for (const NPCMapSettings& entry : list) {
        engine::Object* marker = entry.mapImage.Get();
        if (marker) marker->SetActive(false);
        for (const TowerQuestSaveData& record : save.Dungeonquest)
            if (record.ID == entry.towerIndexQuest && record.ShowedStatue != 0 && HandleSpecialNPCs(entry)) {
                if (marker) marker->SetActive(true);
                break;
            }
        engine::ui::Image* picture = entry.dialogImage.Get();
        // The bubble is reached through its picture, so an entry without a dialogImage has no
        // bubble to switch.
        engine::Object* bubble = picture ? picture->GetObject().Parent() : nullptr;
        if (bubble) bubble->SetActive(false);
        if (!entry.quests) continue;
        const std::shared_ptr<QuestConfiguration> quest = entry.quests->GetCurrentQuest();
        // No current quest, or one already completed, leaves the bubble hidden.
        if (!quest || quest->IsCompleted()) continue;
        if (bubble) bubble->SetActive(true);
        if (!picture) continue;
        // A quest type without a case keeps the sprite the picture already has.
        switch (quest->QuestType()) {
        case Enums::TypeOfQuestImage::Regular:
            picture->sprite = regularDialogNpc;
            break;
        case Enums::TypeOfQuestImage::GoldenStar:
            picture->sprite = goldenStarDialogNpc;
            break;
        case Enums::TypeOfQuestImage::SilverStar:
            picture->sprite = silverStarDialogNpc;
            break;
        }
    }
}

void MapWindowController::ShowUncollectedFragments() {
    const MapSaveData& map = SaveData::current().mapSaveData;
    Show(beachStar, map.starBeachCollected == 0);
    Show(jungleStar, map.starJungleCollected == 0);
    Show(mountainsStar, map.starMountainsCollected == 0);
}

// Acts only in always-night mode and once ezraCinematicStarsShowed is set; otherwise the stars
// keep the state they had.
void MapWindowController::StarsOnOpening() {
    const HubWorld* hub = HubWorld::Current();
    if (!hub || !hub->GetIsAlwaysNightMode() || SaveData::current().ezraCinematicStarsShowed == 0) return;
    for (const engine::Ref<engine::Object>& cloud : cloudsToDisable)
        Show(cloud, false);
    // With three or more fragments the full star replaces the single ones; with two, the fragments
    // not yet collected are shown instead.
    if (SaveData::current().starFragmentsCollected > 2) {
        Show(fullStar, true);
        for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar})
            Show(*star, false);
        return;
    }
    ShowUncollectedFragments();
}

// Restores the fragments that ShowZonePage hid. It does not touch the full star, which
// ShowZonePage leaves alone too.
void MapWindowController::StarsOnReturn() {
    const HubWorld* hub = HubWorld::Current();
    if (!hub || !hub->GetIsAlwaysNightMode()) return;
    for (const engine::Ref<engine::Object>& cloud : cloudsToDisable)
        Show(cloud, false);
    ShowUncollectedFragments();
}

// Shows the three fragments whatever has been collected, and drops the focus so that no map button
// stays selected.
void MapWindowController::ShowStars() {
    UIFocus::ClearSelection();
    for (const engine::Ref<engine::Object>& cloud : cloudsToDisable)
        Show(cloud, false);
    Show(towerIndicator, false);
    for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar})
        Show(*star, true);
}

void MapWindowController::ShowExtraMarkersCoronyaEvent16() {
    for (const engine::Ref<engine::Object>& marker : markersCoronyaEvent16)
        Show(marker, true);
    // Saved so that ShowGuideMarkersBySave brings the marks back on later openings, until the
    // hero's arrival in 000_Swamp clears the flag.
    SaveData::current().CoronyaMarker16_01 = 1;
}

void MapWindowController::ShowExtraMarkersCoronyaEvent08() {
    for (const engine::Ref<engine::Object>& marker : markersCoronyaEvent08)
        Show(marker, true);
    // Two flags because the marks are retired separately: this one in 000_Desert, the next in
    // 000_Beach.
    SaveData::current().CoronyaMarker08_01 = 1;
    SaveData::current().CoronyaMarker08_02 = 1;
}

void MapWindowController::SelectExitButton() {
    if (engine::Object* exit = buttonExit.Get()) UIFocus::Select(exit);
}
