#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
class RectTransform;
} // namespace ui
} // namespace engine
class WindowManager;
class CloudsZoneController;
class NPC_AllQuestsConfiguration;
class QuestConfiguration;

// A villager's marker on a zone page, tied to the tower floor that frees the villager.
struct NPCMapSettings {
    engine::Ref<engine::Object> mapImage;
    int towerIndexQuest = 0;
    std::shared_ptr<NPC_AllQuestsConfiguration> quests; // may be none: the marker has no bubble
    // The bubble's picture, the marker's first child's first child; its parent is the bubble.
    engine::Ref<engine::ui::Image> dialogImage;
};

// The world map: the full view with a select button per reached zone and clouds over the others,
// and a page per zone with its villagers' markers. The hub disables this component to forbid the
// map, and a disabled map refuses the player's requests.
class MapWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mapwindow";
    enum class Zone { Beach, Desert, Mountains, Swamp, Jungle };
    static constexpr int ZoneCount = 5;

    engine::Ref<WindowManager> window; // the map panel; may be none
    bool canCloseWindow = true;        // while false the map refuses to close and its pages to open
    // A sequence of the hub shows the map: it opens while the menus are hidden, and its village page
    // opens while the map is held open.
    bool isInCinematic = false;
    engine::Ref<engine::Object> beachStar;
    engine::Ref<engine::Object> jungleStar;
    engine::Ref<engine::Object> mountainsStar;
    engine::Ref<engine::Object> fullStar;
    engine::Ref<engine::Object> buttonBeachSelect;
    engine::Ref<engine::Object> buttonDesertSelect;
    engine::Ref<engine::Object> buttonMountainsSelect;
    engine::Ref<engine::Object> buttonSwampSelect;
    engine::Ref<engine::Object> buttonJungleSelect;
    engine::Ref<engine::Object> buttonVillageSelect;
    engine::Ref<engine::Object> buttonTowerSelect;
    engine::Ref<engine::Object> buttonForestSelect;
    engine::Ref<engine::Object> buttonExit;        // closes the map from the full view
    engine::Ref<engine::Object> buttonExitFullMap; // back from a zone page to the full view
    std::vector<NPCMapSettings> npcVillage;
    std::vector<NPCMapSettings> npcForest;
    std::vector<NPCMapSettings> npcBeach;
    // The clouds over each zone until it is reached, in the order of Zone.
    std::vector<engine::Ref<engine::Object>> zoneClouds;
    // The same covers, which dissolve when their zone unlocks while the map shows.
    engine::Ref<CloudsZoneController> cloudsBeachZone;
    engine::Ref<CloudsZoneController> cloudsDesertZone;
    engine::Ref<CloudsZoneController> cloudsMountainsZone;
    engine::Ref<CloudsZoneController> cloudsSwampZone;
    engine::Ref<CloudsZoneController> cloudsJungleZone;
    engine::Ref<engine::Object> fullMapPage;
    engine::Ref<engine::Object> villagePage;
    engine::Ref<engine::Object> forestPage;
    engine::Ref<engine::Object> beachPage;
    engine::Ref<engine::Object> zonePages; // holds the zone pages and the way back; shown with any of them
    std::vector<engine::Ref<engine::Object>> markersCoronyaEvent16;
    std::vector<engine::Ref<engine::Object>> markersCoronyaEvent08;
    bool isItOpen = false;

    // The five zone pages the first map lacked, and their villagers.
    engine::Ref<engine::Object> towerPage;
    engine::Ref<engine::Object> desertPage;
    engine::Ref<engine::Object> mountainsPage;
    engine::Ref<engine::Object> swampPage;
    engine::Ref<engine::Object> junglePage;
    std::vector<NPCMapSettings> npcTower;
    std::vector<NPCMapSettings> npcDesert;
    std::vector<NPCMapSettings> npcMountains;
    std::vector<NPCMapSettings> npcSwamp;
    std::vector<NPCMapSettings> npcJungle;
    // Points at the tower until the guide's glass cutscene has played.
    engine::Ref<engine::Object> towerIndicator;
    std::shared_ptr<engine::Sprite> regularDialogNpc;
    std::shared_ptr<engine::Sprite> goldenStarDialogNpc;
    std::shared_ptr<engine::Sprite> silverStarDialogNpc;
    // The village page's "new items" marks of the two stores.
    engine::Ref<engine::Object> stickerMapVillage;
    engine::Ref<engine::Object> mindyLouNPC;
    engine::Ref<engine::Object> chickenNPC;
    // Markers with rules of their own.
    engine::Ref<engine::Object> earlMapImage;
    engine::Ref<engine::Object> hanzoMapImage;
    engine::Ref<engine::Object> didiJungleMapImage;
    engine::Ref<engine::Object> didiSwampMapImage;
    std::shared_ptr<QuestConfiguration> didiQuest;            // moves Didi from the swamp to the jungle
    std::vector<engine::Ref<engine::Object>> cloudsToDisable; // gone in always-night mode

    // The hero's mark on the full map, placed by the zone of the scene loaded last.
    engine::Ref<engine::ui::RectTransform> zadPos;
    engine::Vector2 zadPosWhenVillage;
    engine::Vector2 zadPosWhenTower;
    engine::Vector2 zadPosWhenForest;
    engine::Vector2 zadPosWhenBeach;
    engine::Vector2 zadPosWhenMountains;
    engine::Vector2 zadPosWhenSwamp;
    engine::Vector2 zadPosWhenJungle;
    engine::Vector2 zadPosWhenDesert;
    // The scene loaded last, single or additive: a room loads before the one left unloads, so this
    // names the room the hero is in.
    std::string nameLastLoadedScene;

    engine::Object* ZadIndicator() const;
    void HideExtraMarker08_01();
    void HideExtraMarker08_02();
    void HideExtraMarker16_01();

    void OpenWindow();
    void CloseWindow();
    void HideStars();
    void UnlockBeachZone() { UnlockZone(Zone::Beach); }
    void UnlockDesertZone() { UnlockZone(Zone::Desert); }
    void UnlockMountainsZone() { UnlockZone(Zone::Mountains); }
    void UnlockSwampZone() { UnlockZone(Zone::Swamp); }
    void UnlockJungleZone() { UnlockZone(Zone::Jungle); }
    void UnlockZone(Zone zone);
    void ShowVillage();
    void ShowForest();
    void ShowBeach();
    void ShowTower();
    void ShowDesert();
    void ShowMountains();
    void ShowSwamp();
    void ShowJungle();
    void ShowStars();
    // A zone page's villagers: a marker once its floor has shown its statue, a bubble by its open quest.
    void ActivateNPCs(const std::vector<NPCMapSettings>& list);
    bool HandleSpecialNPCs(const NPCMapSettings& entry) const;
    // The guide's glass cutscene (record 0) has played.
    static bool CheckIfTutorialGlassPlayed();
    void ReturnToFullMap();
    void ShowExtraMarkersCoronyaEvent16();
    void ShowExtraMarkersCoronyaEvent08();
    void SelectExitButton();
    // The object of the zone's select button; none for a zone the map lacks.
    engine::Object* ZoneButton(Zone zone) const;
    CloudsZoneController* ZoneClouds(Zone zone) const;
    // The page shown now: the full view or a zone page; none while closed.
    engine::Object* ShownPage() const;

protected:
    // A map taken away while open must not leave the hero held.
    void OnDeactivate() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowPage(engine::Object* page, engine::Object* focus);
    void ShowZonePage(const engine::Ref<engine::Object>& page, const std::vector<NPCMapSettings>& list,
                      const char* zone);
    void ShowTowerIndicator();
    void ShowStoreMarkers(bool shown);
    // Always-night mode: the clouds it removes and the fragments still to find.
    void StarsOnOpening();
    void StarsOnReturn();
    void ShowUncollectedFragments();
    void CloseInput();
    // The hero's mark by the scene, and the guide's marks the save keeps (one goes once its zone is
    // reached).
    void PlaceZadMarker();
    void ShowGuideMarkersBySave(bool shown);

    engine::Subscription sceneLoaded;
    // Clouds over the zones not reached yet, select buttons on the reached ones, as the save says.
    void ShowZonesBySave();

    WindowSession session{HeroKey};
};
