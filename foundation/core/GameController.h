#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/util/SceneSingleton.h"
#include "tower/floors/TowerData.h"
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class Light2D;
class ParticleSystem;
class Object;
class Scene;
class Sprite;
class VideoPlayer;
class Animator;
class AudioSource;
enum class LoadSceneMode;
} // namespace engine

class AnalyticsManager;
class CinematicImagesController;
class FlowerTypePhases;
class PuzzleNameDisplayController;
class SideStoriesWindowController;
class TicketPuzzleWindowController;
class ViewInventoryItemPresentation;
class AudioManagerController;
class BagOverwritter;
class BankController;
class ChestConfirmationController;
class ControllerIndicadorController;
class CraftableData;
class ChestInventoryController;
class CinematicsData;
class CoronyaEventController;
class CraftWindowController;
class DarkLevelController;
class DropWindowController;
class FishesAquariumUI;
class FishesController;
class FlowersStoreUIController;
class GatheringZoneGrowth;
class PlantGrowth;
class HubDialogueBox;
class HubSequences;
class HubWindowOpeners;
class DropedItemsController;
class GameData;
class GateConnector;
class GateData;
class HanzoBooksWindowController;
class HeroHold;
class InputController;
class InputNameController;
class InventoryItem;
class InventoryWindowController;
class ItemData;
class ItemDataSaveController;
class ItemSource;
class ItemsInventory;
class JornalWindowController;
class LightShaftsController;
class MapWindowController;
class MusicController;
class NPCMainController;
class NPCInteractionWindow;
class PassTheTimeController;
class PauseWindowController;
class PhotoAlbum;
class PhotoModeWindow;
class PlayerController;
class SaveData;
class SceneController;
class SelfiesController;
class SelfiesController;
class ShopData;
class ShopController;
class TeleportWindowController;
class TimeController;
class TowerSelectionController;
class TutorialWindowController;
class TweenUtilities;
class UIFader;
class WindowManager;
class WindowMusicController;
// dialogue box >>>
class DialogueSFXManager;
class NPCInfoDictionary;
class TextTranslate;
namespace engine::ui {
class Image;
class RawImage;
class Text;
} // namespace engine::ui
// <<< dialogue box

// The game-state hub: one persistent instance that every subsystem reaches through Instance(). It
// holds the services and windows, the game-wide events and flags, and the tower floor in play.
class GameController final : public SceneSingleton<GameController>,
                             public HubDialogue,
                             public HubWindows,
                             public HubHud,
                             public HubWorld,
                             public HubStory {
public:
    GameController();
    ~GameController() override;

    static constexpr float HourListenersDelay = 0.5f;
    static constexpr float TollInterval = 2.5f;
    static constexpr float TollVolume = 0.2f;
    static constexpr float MirrorNotificationSeconds = 2.5f;
    static constexpr const char* PlayerDelayKey = "gcontroller_playerdelay";
    static constexpr const char* CatnissPuzzleKey = "gcontroller_catnisspuzzle";
    static constexpr float CatnissReleaseDelay = 0.2f;
    static constexpr float CameraRestartSeconds = 0.1f;
    static constexpr float JournalNewItemDelay = 1.0f;
    static constexpr float JournalNewItemCloseDelay = 3.5f;
    static constexpr float JournalNewItemPatience = 20.0f; // real seconds the new entry waits for the hero
    static constexpr int UpgradedBagSize = 15;
    static constexpr float BagSlotGrowSeconds = 0.4f;
    static constexpr float BagUpgradeSeconds = 1.0f;
    static constexpr float InventorySetUpDelay = 0.2f;
    static constexpr float NameEntryReleaseDelay = 0.5f;

    // Set by the scene builder; the hub owns none of these.
    engine::Ref<engine::Object> Canvas;
    engine::Ref<engine::Object> MainCanves;
    engine::Ref<engine::Object> JoystickCanvas;
    engine::Ref<AnalyticsManager> AnalyticsController; // taken from the hub's own object
    std::shared_ptr<GateConnector> gateConnector;      // a data asset shared with every gate
    engine::Ref<SceneController> sceneController;
    engine::Ref<InputController> inputController;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<ItemDataSaveController> Items; // the item database, by id
    engine::Ref<TimeController> timeController;
    engine::Ref<MusicController> musicController;
    engine::Ref<TowerSelectionController> towerSelectionUI;
    engine::Ref<DarkLevelController> darkCounter;
    engine::Ref<engine::Object> heartsUI;
    engine::Ref<TweenUtilities> tweenHeartUI;
    engine::Ref<engine::Object> fogObjectPuzzle;
    engine::Ref<LightShaftsController> lightShaftsController; // the interface layer's light shafts
    engine::Ref<UIFader> fadeInGame;
    engine::Ref<BagOverwritter> bagOverwritter; // keeps pause and bag hidden through the intro
    int numberOfTolls = 3;
    std::shared_ptr<engine::AudioClip> bellRing;
    int bellHour = 12;
    int nightHour = 21;
    // The windows and pieces of later parts of the game are empty handles until those parts come.
    engine::Ref<SideStoriesWindowController> sideStoriesWindowController;
    engine::Ref<ShopController> shop;
    engine::Ref<ShopController> shopEzraTickets;
    engine::Ref<CraftWindowController> craftSpace;
    engine::Ref<CraftWindowController> craftSpacePasteleria;
    engine::Ref<TutorialWindowController> tutorialWindow;
    engine::Ref<ChestInventoryController> chestWindow;
    engine::Ref<WindowMusicController> MusicWindow;
    engine::Ref<AudioManagerController> AudioPoolController;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> clockUI;
    engine::Ref<engine::Object> startFragmentsUI;
    std::vector<engine::Ref<engine::Object>> starPieces;
    engine::Ref<engine::Object> beachStarUI;
    engine::Ref<engine::Object> mountainStarUI;
    engine::Ref<engine::Object> jungleStarUI;
    engine::Ref<engine::Object> fullStar;
    std::vector<std::shared_ptr<engine::Sprite>> chapterSprites; // six, one per chapter
    engine::Ref<InventoryWindowController> inventoryWindow;
    engine::Ref<engine::Object> BackpackButon;
    engine::Ref<engine::Object> InterationButon;
    std::vector<engine::Ref<engine::Object>> slotsBagUpgrade1;
    engine::Ref<engine::Object> InventoryIcon;
    engine::Ref<JornalWindowController> jornalWindow;
    engine::Ref<engine::Animator> journalAnim; // the HUD journal icon, which "updateJournal" makes notice
    engine::Ref<BankController> bank;
    engine::Ref<PassTheTimeController> passTimeWindow;
    engine::Ref<PauseWindowController> pauseWindow;
    engine::Ref<DropWindowController> dropWiwndow;
    engine::Ref<engine::Object> confirmationBossBattleScreenButton; // read by the final battle
    engine::Ref<engine::Object> cancelBossBattleScreenButton;
    engine::Ref<TweenUtilities> ChngeEditorModeButon; // the decoration editor's floor-and-wall button
    int maxPhotos = 5;
    engine::Ref<PhotoModeWindow> photoWindow;
    std::shared_ptr<PhotoAlbum> Album; // the photo slots, for the hub's life
    engine::Ref<FishesController> fishesController;
    engine::Ref<FishesController> flowerController;
    engine::Ref<FishesController> treasuresController;
    engine::Ref<SelfiesController> selfiesController;
    engine::Ref<HanzoBooksWindowController> hanzoBookController;
    engine::Ref<ViewInventoryItemPresentation> itemPresentation;
    engine::Ref<NPCInteractionWindow> npcInteractionWindow;
    engine::Ref<engine::Object> catnissPuzzleWindow;
    engine::Ref<engine::Object> catnissClosePuzzleWindowButton;
    engine::Ref<TicketPuzzleWindowController> ticketPuzzleWindowController;
    engine::Ref<MapWindowController> mapController;
    engine::Ref<TeleportWindowController> teleportController;
    engine::Ref<ChestConfirmationController> chestConfirmationController;
    engine::Ref<CoronyaEventController> coronyaEventController;
    engine::Ref<PuzzleNameDisplayController> puzzleNameDisplayController;
    engine::Ref<FishesAquariumUI> fishesVillage;
    engine::Ref<FishesAquariumUI> fishesBeach;
    std::shared_ptr<FlowerTypePhases> flowerPhases;
    engine::Ref<FlowersStoreUIController> flowerUIController;
    engine::Ref<WindowManager> coronyaConfirmationWindow;
    engine::Ref<engine::Object> coronyaYesButton; // wired by the tower's reward-ticket pedestal
    engine::Ref<engine::Object> coronyaNoButton;
    engine::Ref<CinematicImagesController> cinematicImagesController;
    float dialogTextAnimationSpeed = 25.0f;
    std::shared_ptr<engine::Sprite> mirrorSprite;
    std::shared_ptr<engine::Sprite> regularQuestSprite;
    std::shared_ptr<engine::Sprite> silverQuestSprite;
    std::shared_ptr<engine::Sprite> goldQuestSprite;
    // The slot number in play, from 1; the slot-file writer names its file after it.
    int currentSaveFileIndex = 0;
    engine::Ref<InputNameController> inputNameController; // the title's name window, while it is loaded

    // Cutscene show flags: set by story steps, read and cleared by the cutscenes they start.
    bool showIntroScene = false;
    bool showOwlCutscene = false;
    bool showBeaverCutsene = false;
    bool showInstrumnetCutscene = false;
    bool showCompaniopnTejonCutsene = false;
    bool showCraftyCutsene = false;
    bool showEzraEnteringScene = false;
    bool showEzraSuspiciousVillageScene = false;
    bool showEzraSuspiciousMountainScene = false;
    bool showZadDadEnterVillageScene = false;
    bool showHotelTutorialScene = false;
    bool showChapter4Scene = false;
    bool showOwlTutorialScene = false;
    bool showingItem = false;
    int RoomSaveIndex = DefaultRoomSaveIndex; // the tower floor in play
    bool tutorialMovementActive = false;
    bool tutorialInteractionActive = false;
    bool tutorialShakeTree = false;
    bool tutorialHanzoHouseActive = false;
    std::vector<engine::Ref<engine::Light2D>> globalLigths; // found by SetUpLigths
    bool hoursAssinget = false;

    engine::Event<> tutorialCamera;
    engine::Event<> tutorialTreasureHunt;
    engine::Event<> showBrokenBridgeMountains;
    engine::Event<> tutorialGardening;
    engine::Event<> tutorialHotel;
    engine::Event<> buildForestBridge;
    engine::Event<> shovelUsedOnTutorialGardening;
    engine::Event<> seedsUsedOnTutorialGardening;
    engine::Event<> wateringCanUsedOnTutorialGardening;
    engine::Event<> OnDisableAlwaysNightMode;
    engine::Event<> tutorialHomeDecorationEnded;
    bool isTutorialHomeDecorActive = false;
    engine::Event<> OnTutorialTeleportOpened;
    engine::Event<> eventWhenVideoStops;
    engine::Event<> eventWhenVideoStarts;
    engine::Event<> normalGlassOpened;
    engine::Event<> normalGlassClosed;
    engine::Event<> goldenGlassOpened;
    engine::Event<> goldenGlassClosed;
    engine::Event<> eventWhenGoldenGlassHits;
    engine::Event<> eventWhenNormalGlassHits;
    engine::Event<> eventOnUseItem;
    engine::Event<> eventGiveItemToNPC;
    engine::Event<> eventOpenMapWindow;
    engine::Event<> eventOpenJournalFromInventory;
    engine::Event<> playEarlArrivingToVillage;
    engine::Event<int> eventAfterVideoWeatherPlays;
    int indexLastPlayedSong = 0;

    bool isTutorialGlassActive = false;
    bool isBuildingBridgeActive = false;
    bool newFishFished = false;
    bool creditsAfterBossFight = false;
    engine::Ref<engine::Object> NPCFollowerObject;
    float initialMusicValue = 0.0f;
    // Hour listeners of garden plants and gathering zones; clearing a list unsubscribes them all.
    std::vector<engine::Subscription> growingPlantsSaveActions;
    std::vector<engine::Subscription> growingResourcesSaveActions;
    // Regrowth counting of gathering zones by GatheringID; it goes on while a zone's scene is unloaded.
    std::map<std::string, std::shared_ptr<GatheringZoneGrowth>> gatheringZoneGrowths;
    // Hour counting of growing garden plants by spot index; it goes on while the garden is unloaded.
    std::map<int, std::shared_ptr<PlantGrowth>> plantGrowths;
    engine::Ref<DropedItemsController> dropedItemsController; // the table of items dropped in the world
    bool isAlwaysNightMode = false;
    bool enablePuzzlesStarFragments = false;
    std::string videoPlayed;
    bool isInventoryOpened = false;
    int lastNPCRescuedSaveIndex = 0;
    TowerData::Stages lastNPCRescuedZone = TowerData::Stages::Village;
    bool IsDialogueAnimating = false;
    bool blockUIDisplay = false; // keeps HUD and menus hidden against every restore
    engine::Event<> OnChapterChanged;
    bool glassActiveState = false;
    static const int UpdateJournal; // the journal icon's "updateJournal" trigger

    // The Part's type-named properties; a member named like its type would hide the type in C++.
    ::SceneController* GetSceneController() const override { return sceneController.Get(); }
    engine::Object& GetObject() const override { return engine::Component::GetObject(); }
    ::GameData* GetGameData() const override { return gameData.get(); }
    ::InputController* GetInputController() const override { return inputController.Get(); }
    ::TimeController* GetTimeController() const override { return timeController.Get(); }
    ::MusicController* GetMusicController() const override { return musicController.Get(); }

    void setBlockUIDisplay(bool value) override { blockUIDisplay = value; }
    void PrintCurrentFloor() const;
    bool CheckIfPlayerOnTower() const override;
    bool CheckIfPlayerOnCaves() const override;
    void CheckLastScenePlayed(engine::Scene& scene, engine::LoadSceneMode mode);
    // A failed gate connection: loads the destination's scene unless it is the active one.
    void OnGatesFailedToConnect(GateData& origin, GateData& target);
    // Before every scene change and reload: switches off every light of the loaded scenes whose
    // object name lacks "(blocked", so a scene keeps a light through a change only by naming it so.
    void SetUpLigths() override;
    void cleanLigths() { globalLigths.clear(); }
    // Refreshes every developer view of the record in play.
    void UpdateCurrentSaveDataToShow();

    // HUD and menu switches. Not counted: one Activate undoes any number of Deactivates.
    void DeactivatePrincipalUI() override;
    void ActivatePrincipalUI() override;
    void DeactivatePauseWindowAndBag() override;
    void ActivatePauseWindowAndBag() override;
    void DeactivateJournal() override;
    void ActivateJournal() override;
    // Hides the interface root while the room camera restarts, so the cut is not seen.
    void RestartVirtualCamera() override;
    void TurnFogOn() override;
    void TurnFogOff() override;
    // The HUD journal icon's new-entry notice.
    void ShowAnimationJournalUpdated() override;
    // The decoration editor's floor-and-wall button: the hero switches grids.
    void ChangeToWallOrGround();
    // A tower room's sign window, held open until the close-puzzle input; the hero goes free 0.2 s
    // after it closes.
    void OpenWindowCatnissPuzzle() override;
    void CloseWindowCatnissPuzzle();
    void ResumePlayerActionsCatniss();
    // The first fish, flower and treasure mark their journal tab; a song learnt opens the journal on it.
    void HighlightJournalElementNewFish() override;
    void HighlightJournalElementNewTreasure() override;
    void HighlightJournalElementNewFlower() override;
    void HighlightJournalElementNewSong() override;
    void ShowFishingControls() {}
    void HideFishingControls() {}
    // touch layouts >>>
    // Forwarded to the touch controls' single instance; nothing happens without one.
    void ShowFishingMobileButton() override;
    void HideFishingMobileButton() override;
    void ShowExitGlassUI() override;
    void ShowEscHint() override;
    void HideExitGlassUI() override;
    void HideEscHint() override;
    void ShowCameraOptionsUI() override;
    void ShowBigScreenPuzzleInteractionOptions() override;
    void ShowBigScreenPuzzleInteractionOptionsWithoutClose() override;
    void HideCameraOptionsUI() override;
    void HideBigScreenPuzzleInteractionOptions() override;
    void HideBigScreenPuzzleInteractionOptionsWithoutClose() override;
    // <<< touch layouts
    void SetUpgradeBag1ToDefault() override;
    // Rebuilds the hero's bag from the record in play 0.2 s later, once the loaded scene has settled.
    void SetUpInventory() override;
    // Empties the hero's bag; the save records stay as they are.
    void ClearInventory();
    void OpenTutorial() override;
    // window openers >>>
    // Each forwards to its window's controller, which does the opening; a missing window does nothing.
    void SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc, bool applyDiscount,
                    bool isItBuyer, engine::ParticleSystem* hearts) override;
    void SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc, bool applyDiscount,
                            bool isItBuyer, engine::ParticleSystem* hearts) override;
    void OpenBank() override;
    void SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc,
                          bool isCafeteria) override;
    void OpenChestWindow() override;
    void OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping, ItemSource* picked) override;
    void OpenConfirmationChestWindow() override;
    void ShowNPCInteractionOptions() override;
    void HideNPCInteractionOptions() override;
    void OpenHanzoBooks(int bookID) override;
    void CloseHanzoBooks() override;
    // Holds the hero under the elevator's key before the floor list opens; closing the list frees him.
    void ShowUITowerSelection() override;
    void OpenMusicWindow(Enums::TypeOfInstrument instrumentType,
                         std::shared_ptr<ItemData> instrument) override;
    void OpenFishesVillageAquariumUI() override;
    void OpenFishesBeachAquariumUI() override;
    void OpenFlowersShopUI() override;
    // Finds every gamepad notice of the loaded scenes and shows it connected or not.
    void ShowControllerIndicador(bool controllerConecter);
    std::vector<engine::Ref<ControllerIndicadorController>> ControllersIndicadors; // the last set found
    // <<< window openers
    void OpenMapWindow() override;
    void OpenTeleportWindow() override;
    void OpenCoronyaConfirmationWindow() override;
    void CloseCoronyaConfirmationWindow() override;
    // Hold and release the hero under "gcontroller_playerdelay" after a delay in game seconds.
    void StopPlayerMovementDelay(float delay) override;
    void ResumePlayerMovementDelay(float delay) override;
    // Opens the journal on a tab with closing held back for a while, so the new entry is seen.
    void OpenJournalNewItem(int labelJournal) override;
    void Upgrade1Bag();

    // World-state services.
    void EnableAlwaysNightMode() override;
    void CheckIfNightModeEnabled() override;
    void DisableAlwaysNightMode() override;
    void SetRandomHourTime() override;
    void UpdateStarFragmentsUI() override;
    void ShakeStarFragmentsUI() override;
    void BellEvents(int hour);
    void NightThemeEvent(int hour);
    void CleanAllBerriesSaveData(int hour);
    void CompleteJournalSection(const std::string& section) override;
    // The selfie registry's catalogue size decides completion.
    void CheckSelfies(std::size_t selfiesInCatalogue) override;
    void UnlockAllSelfies(std::size_t selfiesInCatalogue);
    // The same with the catalogue of selfiesController.
    void CheckSelfies() override;
    void UnlockAllSelfies();
    void UnlockAllFishes();
    void UnlockAllFlowers();
    void UnlockAllTreasures();
    void HideStarsFragment() override;
    // Fades a level of the music mixer; a duration of 0 or less sets the target at once.
    void StartFadeMusic(const std::string& exposedParam, float duration, float targetVolume) override;
    void IngreaseDarkCounter();
    void InitializeGlassEvents() override;
    void EndGlassEvents() override;
    void GlassOpened() { glassActiveState = true; }
    void GlassClosed() override { glassActiveState = false; }
    bool IsGlassActive() const override { return glassActiveState; }
    void ShowMirrorNotification() override;
    void ShowZadMirrorDialog(float duration);
    void HideMirrorNotification() override;
    bool IsMirrorBubbleShown() const { return mirrorBubbleShown; }
    std::shared_ptr<engine::Sprite> GetQuestTypeSprite(Enums::TypeOfQuestImage questType) const override;
    void UnlockCompanionOutfit(int index) override;

    // videos, badges and map sequences >>>
    std::shared_ptr<CinematicsData> scriptableCinematics;
    engine::Ref<engine::ui::RawImage> rawImageVideoPlayer;
    engine::Ref<engine::AudioSource> cinematicsAudioSource;
    engine::Ref<engine::Object> blackBackgroundForVideo;
    engine::Ref<engine::Object> rawImageVideo;
    engine::Ref<engine::Object> rawImageVideoWeatherEff;
    engine::Ref<engine::Object> daySky;
    engine::Ref<engine::Object> nightSky;
    engine::RoutineSlot VideoRoutine;
    engine::RoutineSlot StopVideoRoutine;
    engine::Ref<engine::Animator> badgeAnim;
    engine::Ref<engine::ui::Image> imageChapter;
    engine::Ref<TextTranslate> textChapterName;
    engine::Ref<TweenUtilities> tweenMapIcon;
    engine::Ref<engine::Object> tweenTowerIndicatorMap;

    // A missing id logs a warning and raises eventWhenVideoStops at once, so no caller waits for ever.
    void PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay) override;
    void SkipVideo();
    void SkipVideoWeather();
    void PreviewChapterBadge();
    void PreviewChapter1Badge() override;
    void PreviewChapter2Badge() override;
    void PreviewChapter3Badge() override;
    void PreviewChapter4Badge();
    void PreviewChapter5Badge() override;
    void PreviewChapterEpilogueBadge() override;
    // Subscribes the epilogue badge to the next scene load; it runs once.
    void PreviewChapterEpilogueBadgeAfterNextScene();
    void WaitForCH4R() override;
    // The same, the hero held under `heldUntilThen` until the wait ends.
    void WaitForCH4R(HeroHold&& heldUntilThen) override;
    void UnlockBeachZone() override;
    void UnlockDesertZone() override;
    void UnlockMountainsZone() override;
    void UnlockSwampZone() override;
    void UnlockJungleZone() override;
    void StartMapTutorial() override;
    void OpenMapForMarkers(int markerIndex) override;
    void OpenMapHighlightQuest();
    void GoToForestBuildBridge() override;
    bool GetTutorialHanzoHouseActive() const override { return tutorialHanzoHouseActive; }
    void SetTutorialHanzoHouseActive(bool value) override { tutorialHanzoHouseActive = value; }
    void CheckIfStartQuestActive();
    bool IsBadgeRunning() const;
    // <<< videos, badges and map sequences

    // dialogue box >>>
    // One box for every spoken line: the caller opens a line, shows the arrow, waits on
    // WaitForInputAndCheckDialogue and closes the line before the next.
    std::shared_ptr<NPCInfoDictionary> NPCDictionary;
    engine::Ref<engine::Object> npcDialogWindow;
    engine::Ref<engine::ui::Image> npcDialogImage;
    engine::Ref<TextTranslate> npcDialogText;
    engine::Ref<engine::ui::Text> npcDialogTextElement;
    engine::Ref<engine::ui::Text> npcDialogName;
    engine::Ref<engine::Object> npcDialogInteractionArrow;
    engine::Ref<DialogueSFXManager> dialogueSFXManager; // the one in the scene when unset
    engine::RoutineHandle animatedDialogueRoutine;

    void OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                       const std::string& keyTextTranslate) override;
    void ForceShowFullDialog() override;
    void NPCDialogShowNextArrow() override;
    // Ends on a press once the line shows whole; a press while it types completes it instead.
    engine::Routine WaitForInputAndCheckDialogue() override;
    void CloseNPCDialog() override;
    // <<< dialogue box

    // The faces' reads and writes of the fields above.
    NPCInteractionWindow* GetNpcInteractionWindow() const override { return npcInteractionWindow.Get(); }
    InventoryWindowController* GetInventoryWindow() const override { return inventoryWindow.Get(); }
    SideStoriesWindowController* GetSideStoriesWindowController() const override {
        return sideStoriesWindowController.Get();
    }
    CoronyaEventController* GetCoronyaEventController() const override {
        return coronyaEventController.Get();
    }
    PauseWindowController* GetPauseWindow() const override { return pauseWindow.Get(); }
    SelfiesController* GetSelfiesController() const override { return selfiesController.Get(); }
    WindowMusicController* GetMusicWindow() const override { return MusicWindow.Get(); }
    FishesController* GetTreasuresController() const override { return treasuresController.Get(); }
    FishesController* GetFlowerController() const override { return flowerController.Get(); }
    FishesController* GetFishesController() const override { return fishesController.Get(); }
    JornalWindowController* GetJornalWindow() const override { return jornalWindow.Get(); }
    const FlowerTypePhases* GetFlowerPhases() const override { return flowerPhases.get(); }
    ViewInventoryItemPresentation* GetItemPresentation() const override { return itemPresentation.Get(); }
    BankController* GetBank() const override { return bank.Get(); }
    DropedItemsController* GetDropedItemsController() const override { return dropedItemsController.Get(); }
    TicketPuzzleWindowController* GetTicketPuzzleWindowController() const override {
        return ticketPuzzleWindowController.Get();
    }
    ShopController* GetShop() const override { return shop.Get(); }
    ShopController* GetShopEzraTickets() const override { return shopEzraTickets.Get(); }
    CraftWindowController* GetCraftSpace() const override { return craftSpace.Get(); }
    CraftWindowController* GetCraftSpacePasteleria() const override { return craftSpacePasteleria.Get(); }
    PuzzleNameDisplayController* GetPuzzleNameDisplayController() const override {
        return puzzleNameDisplayController.Get();
    }
    PhotoModeWindow* GetPhotoWindow() const override { return photoWindow.Get(); }
    std::shared_ptr<PhotoAlbum> SharedAlbum() const override { return Album; }
    PassTheTimeController* GetPassTimeWindow() const override { return passTimeWindow.Get(); }
    MapWindowController* GetMapController() const override { return mapController.Get(); }
    CinematicImagesController* GetCinematicImagesController() const override {
        return cinematicImagesController.Get();
    }
    TweenUtilities* GetTweenMapIcon() const override { return tweenMapIcon.Get(); }
    engine::Object* GetTweenTowerIndicatorMap() const override { return tweenTowerIndicatorMap.Get(); }
    engine::Object* GetCoronyaYesButton() const override { return coronyaYesButton.Get(); }
    engine::Object* GetCoronyaNoButton() const override { return coronyaNoButton.Get(); }
    TeleportWindowController* GetTeleportController() const override { return teleportController.Get(); }
    UIFader* GetFadeInGame() const override { return fadeInGame.Get(); }
    engine::Object* GetJoystickCanvas() const override { return JoystickCanvas.Get(); }
    engine::Object* GetMainCanves() const override { return MainCanves.Get(); }
    engine::Object* GetHeartsUI() const override { return heartsUI.Get(); }
    engine::Object* GetBackpackButon() const override { return BackpackButon.Get(); }
    engine::Object* GetCanvas() const override { return Canvas.Get(); }
    LightShaftsController* GetLightShaftsController() const override { return lightShaftsController.Get(); }
    std::shared_ptr<GameData> SharedGameData() const override { return gameData; }
    int GetRoomSaveIndex() const override { return RoomSaveIndex; }
    void SetRoomSaveIndex(int value) override { RoomSaveIndex = value; }
    bool GetIsAlwaysNightMode() const override { return isAlwaysNightMode; }
    void SetIsAlwaysNightMode(bool value) override { isAlwaysNightMode = value; }
    int GetCurrentSaveFileIndex() const override { return currentSaveFileIndex; }
    void SetCurrentSaveFileIndex(int value) override { currentSaveFileIndex = value; }
    AnalyticsManager* GetAnalyticsController() const override { return AnalyticsController.Get(); }
    AudioManagerController* GetAudioPoolController() const override { return AudioPoolController.Get(); }
    engine::Object* GetNPCFollowerObject() const override { return NPCFollowerObject.Get(); }
    std::shared_ptr<ItemDataSaveController> SharedItems() const override { return Items; }
    int GetLastNPCRescuedSaveIndex() const override { return lastNPCRescuedSaveIndex; }
    void SetLastNPCRescuedSaveIndex(int value) override { lastNPCRescuedSaveIndex = value; }
    bool GetGlassActiveState() const override { return glassActiveState; }
    void SetGlassActiveState(bool value) override { glassActiveState = value; }
    bool GetIsTutorialHomeDecorActive() const override { return isTutorialHomeDecorActive; }
    void SetIsTutorialHomeDecorActive(bool value) override { isTutorialHomeDecorActive = value; }
    engine::Event<>& GetTutorialHomeDecorationEnded() override { return tutorialHomeDecorationEnded; }
    bool GetShowHotelTutorialScene() const override { return showHotelTutorialScene; }
    void SetShowHotelTutorialScene(bool value) override { showHotelTutorialScene = value; }
    bool GetShowCompaniopnTejonCutsene() const override { return showCompaniopnTejonCutsene; }
    void SetShowCompaniopnTejonCutsene(bool value) override { showCompaniopnTejonCutsene = value; }
    bool GetShowEzraSuspiciousVillageScene() const override { return showEzraSuspiciousVillageScene; }
    void SetShowEzraSuspiciousVillageScene(bool value) override { showEzraSuspiciousVillageScene = value; }
    bool GetShowEzraSuspiciousMountainScene() const override { return showEzraSuspiciousMountainScene; }
    void SetShowEzraSuspiciousMountainScene(bool value) override { showEzraSuspiciousMountainScene = value; }
    bool GetShowBeaverCutsene() const override { return showBeaverCutsene; }
    void SetShowBeaverCutsene(bool value) override { showBeaverCutsene = value; }
    bool GetShowChapter4Scene() const override { return showChapter4Scene; }
    void SetShowChapter4Scene(bool value) override { showChapter4Scene = value; }
    bool GetShowOwlTutorialScene() const override { return showOwlTutorialScene; }
    void SetShowOwlTutorialScene(bool value) override { showOwlTutorialScene = value; }
    engine::Event<>& GetWateringCanUsedOnTutorialGardening() override {
        return wateringCanUsedOnTutorialGardening;
    }
    engine::Event<>& GetShovelUsedOnTutorialGardening() override { return shovelUsedOnTutorialGardening; }
    engine::Event<>& GetSeedsUsedOnTutorialGardening() override { return seedsUsedOnTutorialGardening; }
    engine::Event<>& GetTutorialHotel() override { return tutorialHotel; }
    engine::Event<>& GetTutorialCamera() override { return tutorialCamera; }
    engine::Event<>& GetTutorialGardening() override { return tutorialGardening; }
    engine::Event<>& GetTutorialTreasureHunt() override { return tutorialTreasureHunt; }
    engine::Event<>& GetEventWhenVideoStarts() override { return eventWhenVideoStarts; }
    engine::Event<>& GetEventOpenMapWindow() override { return eventOpenMapWindow; }
    engine::Event<>& GetEventOpenJournalFromInventory() override { return eventOpenJournalFromInventory; }
    engine::Event<>& GetOnTutorialTeleportOpened() override { return OnTutorialTeleportOpened; }
    engine::Event<>& GetEventWhenNormalGlassHits() override { return eventWhenNormalGlassHits; }
    engine::Event<int>& GetEventAfterVideoWeatherPlays() override { return eventAfterVideoWeatherPlays; }
    void SetIndexLastPlayedSong(int value) override { indexLastPlayedSong = value; }
    bool GetShowingItem() const override { return showingItem; }
    void SetShowingItem(bool value) override { showingItem = value; }
    bool GetTutorialInteractionActive() const override { return tutorialInteractionActive; }
    void SetTutorialInteractionActive(bool value) override { tutorialInteractionActive = value; }
    bool GetTutorialShakeTree() const override { return tutorialShakeTree; }
    void SetTutorialShakeTree(bool value) override { tutorialShakeTree = value; }
    bool GetTutorialMovementActive() const override { return tutorialMovementActive; }
    void SetTutorialMovementActive(bool value) override { tutorialMovementActive = value; }
    bool GetShowIntroScene() const override { return showIntroScene; }
    void SetShowIntroScene(bool value) override { showIntroScene = value; }
    bool GetShowOwlCutscene() const override { return showOwlCutscene; }
    void SetShowOwlCutscene(bool value) override { showOwlCutscene = value; }
    bool GetShowInstrumnetCutscene() const override { return showInstrumnetCutscene; }
    void SetShowInstrumnetCutscene(bool value) override { showInstrumnetCutscene = value; }
    bool GetShowCraftyCutsene() const override { return showCraftyCutsene; }
    void SetShowCraftyCutsene(bool value) override { showCraftyCutsene = value; }
    bool GetShowEzraEnteringScene() const override { return showEzraEnteringScene; }
    void SetShowEzraEnteringScene(bool value) override { showEzraEnteringScene = value; }
    bool GetShowZadDadEnterVillageScene() const override { return showZadDadEnterVillageScene; }
    void SetShowZadDadEnterVillageScene(bool value) override { showZadDadEnterVillageScene = value; }
    bool GetIsInventoryOpened() const override { return isInventoryOpened; }
    void SetIsInventoryOpened(bool value) override { isInventoryOpened = value; }
    bool GetIsBuildingBridgeActive() const override { return isBuildingBridgeActive; }
    void SetIsBuildingBridgeActive(bool value) override { isBuildingBridgeActive = value; }
    engine::Event<>& GetEventGiveItemToNPC() override { return eventGiveItemToNPC; }
    engine::Event<>& GetEventWhenVideoStops() override { return eventWhenVideoStops; }
    engine::Event<>& GetBuildForestBridge() override { return buildForestBridge; }
    engine::Event<>& GetGoldenGlassOpened() override { return goldenGlassOpened; }
    engine::Event<>& GetGoldenGlassClosed() override { return goldenGlassClosed; }
    engine::Event<>& GetNormalGlassOpened() override { return normalGlassOpened; }
    engine::Event<>& GetNormalGlassClosed() override { return normalGlassClosed; }
    engine::Event<>& GetEventWhenGoldenGlassHits() override { return eventWhenGoldenGlassHits; }
    engine::Event<>& GetEventOnUseItem() override { return eventOnUseItem; }
    engine::Event<>& GetShowBrokenBridgeMountains() override { return showBrokenBridgeMountains; }
    engine::Event<>& GetOnDisableAlwaysNightMode() override { return OnDisableAlwaysNightMode; }

    BagOverwritter* GetBagOverwritter() const override { return bagOverwritter.Get(); }
    engine::VideoPlayer* GetVideoPlayer() const override { return videoPlayer.Get(); }
    bool GetIsTutorialGlassActive() const override { return isTutorialGlassActive; }
    void SetIsTutorialGlassActive(bool value) override { isTutorialGlassActive = value; }
    bool GetCreditsAfterBossFight() const override { return creditsAfterBossFight; }
    void SetCreditsAfterBossFight(bool value) override { creditsAfterBossFight = value; }
    engine::Event<>& GetPlayEarlArrivingToVillage() override { return playEarlArrivingToVillage; }
    void SetNPCFollowerObject(engine::Object* value) override {
        NPCFollowerObject = engine::Ref<engine::Object>(value);
    }
    std::map<std::string, std::shared_ptr<GatheringZoneGrowth>>& GetGatheringZoneGrowths() override {
        return gatheringZoneGrowths;
    }
    std::vector<engine::Subscription>& GetGrowingResourcesSaveActions() override {
        return growingResourcesSaveActions;
    }
    std::vector<engine::Subscription>& GetGrowingPlantsSaveActions() override {
        return growingPlantsSaveActions;
    }
    std::map<int, std::shared_ptr<PlantGrowth>>& GetPlantGrowths() override { return plantGrowths; }
    void SetLastNPCRescuedZone(int stage) override {
        lastNPCRescuedZone = static_cast<TowerData::Stages>(stage);
    }
    TweenUtilities* GetTweenHeartUI() const override { return tweenHeartUI.Get(); }
    bool GetNewFishFished() const override { return newFishFished; }
    void SetNewFishFished(bool value) override { newFishFished = value; }
    InputNameController* GetInputNameController() const override { return inputNameController.Get(); }
    // Closes the title's name window, brings the pause and bag buttons back and frees the hero 0.5 s
    // later.
    void CloseNameEntryWindow() override;
    engine::Object* GetInventoryIcon() const override { return InventoryIcon.Get(); }

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    void OnTimeControllerAssigned();
    // SaveData.UpdateToGameManager's steps, for the record in play.
    void ApplyToGame(const SaveData& record);
    void StoreLastPlayedScene();
    std::string ActiveSceneName() const override;
    std::shared_ptr<engine::AudioMixer> MusicMixer() const;
    engine::Routine TollBell();
    engine::Routine MirrorNotification(float duration);
    engine::Routine RestartCamera();
    engine::Routine SetUpInventoryLater();
    std::size_t SelfieCatalogueCount() const;
    // The registry's hero, else the single instance.
    PlayerController* Hero() const;
    ItemsInventory* HeroBag() const;

    // The hub's body by concern; they read the fields above and run their sequences on the hub.
    friend class HubDialogueBox;
    friend class HubSequences;
    friend class HubWindowOpeners;
    std::unique_ptr<HubDialogueBox> dialogueBox;
    std::unique_ptr<HubSequences> sequences;
    std::unique_ptr<HubWindowOpeners> windowOpeners;

    engine::Subscription coinsStoredToken;    // SaveData.CoinsStored
    engine::Subscription applyingToGameToken; // SaveData.ApplyingToGame
    engine::Subscription sceneLoadedToken;
    engine::Subscription activeSceneToken;
    engine::Subscription gatesFailedToken;
    engine::Subscription timeControllerAssignedToken;
    engine::Subscription bellListener;
    engine::Subscription nightListener;
    engine::Subscription berriesListener;
    engine::Subscription glassOpenedToken;
    engine::Subscription glassClosedToken;
    engine::RoutineSlot mirrorRoutine;
    bool mirrorBubbleShown = false;
};
