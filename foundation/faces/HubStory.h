/*
 * Lets story code talk to the hub without including GameController, through three kinds of
 * members: flags read and written in pairs, events handed out by reference, and commands that
 * return nothing. A typical path is that a story step sets a flag, the cutscene code later reads
 * it, plays and sets it back to false. Callers reach the face through the slot's Current(), which
 * can be null. The slot's pointer is separate for each face type, so a test that installs its own
 * HubStory leaves HubWindows and HubHud on the real hub.
 */
#pragma once
#include "engine/core/Event.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/FaceSlot.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
class VideoPlayer;
} // namespace engine
class GameController;
// A declaration is enough for the rvalue reference parameter below; code that creates or moves a
// hold needs the full type.
class HeroHold;

// The hub's story state as the game code reads and raises it: the cutscene and tutorial flags that
// story steps set and the cutscenes clear, the game-wide story events and the videos.
// The hub (GameController) is the game's own; tests install their own through the slot.
class HubStory : public FaceSlot<HubStory, GameController> {
public:
    virtual ~HubStory() = default;

    // Returns nothing to wait on. Code that follows the video subscribes to
    // GetEventWhenVideoStarts and GetEventWhenVideoStops before calling this, since nothing here
    // promises that the start is raised only after the return.
    virtual void PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay) = 0;
    // Separate from GetGlassActiveState, which has a setter while this has none; do not swap one
    // for the other without checking the implementation.
    virtual bool IsGlassActive() const = 0;
    virtual void InitializeGlassEvents() = 0;
    virtual void EndGlassEvents() = 0;
    virtual void GlassClosed() = 0;
    virtual void WaitForCH4R() = 0;
    virtual void OpenMapForMarkers(int markerIndex) = 0;
    virtual void PreviewChapter2Badge() = 0;
    // The end of this badge is announced by GetPlayEarlArrivingToVillage, so subscribe to that
    // before starting the badge.
    virtual void PreviewChapter5Badge() = 0;
    virtual void GoToForestBuildBridge() = 0;
    virtual bool GetTutorialHanzoHouseActive() const = 0;
    // A bool and not a count: if two steps pass true and one cutscene passes false, nothing is
    // left pending.
    virtual void SetTutorialHanzoHouseActive(bool value) = 0;
    virtual void HighlightJournalElementNewFlower() = 0;
    // The result can be an empty pointer, so test it before drawing.
    virtual std::shared_ptr<engine::Sprite> GetQuestTypeSprite(Enums::TypeOfQuestImage questType) const = 0;
    virtual bool GetGlassActiveState() const = 0;
    virtual void SetGlassActiveState(bool value) = 0;
    virtual bool GetIsTutorialHomeDecorActive() const = 0;
    virtual void SetIsTutorialHomeDecorActive(bool value) = 0;
    // Each event getter has to return the same lasting Event on every call; otherwise a listener
    // added through one call would miss a raise made through another. The reference is mutable, so
    // callers can raise the event as well as subscribe.
    virtual engine::Event<>& GetTutorialHomeDecorationEnded() = 0;
    // The scene flags are independent, and nothing in this interface stops two from being true at
    // once. The code that reads them decides which scene goes first.
    virtual bool GetShowHotelTutorialScene() const = 0;
    virtual void SetShowHotelTutorialScene(bool value) = 0;
    virtual bool GetShowCompaniopnTejonCutsene() const = 0;
    virtual void SetShowCompaniopnTejonCutsene(bool value) = 0;
    virtual bool GetShowEzraSuspiciousVillageScene() const = 0;
    virtual void SetShowEzraSuspiciousVillageScene(bool value) = 0;
    virtual bool GetShowEzraSuspiciousMountainScene() const = 0;
    virtual void SetShowEzraSuspiciousMountainScene(bool value) = 0;
    virtual bool GetShowBeaverCutsene() const = 0;
    virtual void SetShowBeaverCutsene(bool value) = 0;
    virtual bool GetShowChapter4Scene() const = 0;
    virtual void SetShowChapter4Scene(bool value) = 0;
    virtual bool GetShowOwlTutorialScene() const = 0;
    virtual void SetShowOwlTutorialScene(bool value) = 0;
    // The watering can, the shovel and the seeds have an event each, so a tutorial step can wait
    // for one tool without filtering out the others.
    virtual engine::Event<>& GetWateringCanUsedOnTutorialGardening() = 0;
    virtual engine::Event<>& GetShovelUsedOnTutorialGardening() = 0;
    virtual engine::Event<>& GetSeedsUsedOnTutorialGardening() = 0;
    virtual engine::Event<>& GetTutorialHotel() = 0;
    virtual engine::Event<>& GetTutorialCamera() = 0;
    virtual engine::Event<>& GetTutorialGardening() = 0;
    virtual engine::Event<>& GetTutorialTreasureHunt() = 0;
    virtual engine::Event<>& GetEventWhenVideoStarts() = 0;
    virtual engine::Event<>& GetEventOpenMapWindow() = 0;
    virtual engine::Event<>& GetEventOpenJournalFromInventory() = 0;
    virtual engine::Event<>& GetOnTutorialTeleportOpened() = 0;
    virtual engine::Event<>& GetEventWhenNormalGlassHits() = 0;
    // The only event in this class with a payload; its listeners must accept an int.
    virtual engine::Event<int>& GetEventAfterVideoWeatherPlays() = 0;
    virtual bool GetShowingItem() const = 0;
    virtual void SetShowingItem(bool value) = 0;
    virtual bool GetTutorialInteractionActive() const = 0;
    virtual void SetTutorialInteractionActive(bool value) = 0;
    virtual bool GetTutorialShakeTree() const = 0;
    virtual void SetTutorialShakeTree(bool value) = 0;
    virtual bool GetTutorialMovementActive() const = 0;
    virtual void SetTutorialMovementActive(bool value) = 0;
    virtual bool GetShowIntroScene() const = 0;
    virtual void SetShowIntroScene(bool value) = 0;
    virtual bool GetShowOwlCutscene() const = 0;
    virtual void SetShowOwlCutscene(bool value) = 0;
    virtual bool GetShowInstrumnetCutscene() const = 0;
    virtual void SetShowInstrumnetCutscene(bool value) = 0;
    virtual bool GetShowCraftyCutsene() const = 0;
    virtual void SetShowCraftyCutsene(bool value) = 0;
    virtual bool GetShowEzraEnteringScene() const = 0;
    virtual void SetShowEzraEnteringScene(bool value) = 0;
    virtual bool GetShowZadDadEnterVillageScene() const = 0;
    virtual void SetShowZadDadEnterVillageScene(bool value) = 0;
    virtual bool GetIsInventoryOpened() const = 0;
    virtual void SetIsInventoryOpened(bool value) = 0;
    virtual bool GetIsBuildingBridgeActive() const = 0;
    virtual void SetIsBuildingBridgeActive(bool value) = 0;
    virtual engine::Event<>& GetEventGiveItemToNPC() = 0;
    virtual engine::Event<>& GetEventWhenVideoStops() = 0;
    virtual engine::Event<>& GetBuildForestBridge() = 0;
    // Golden and normal glass are announced separately, for opening, closing and hits alike. A
    // listener that cares about both has to subscribe to both sets.
    virtual engine::Event<>& GetGoldenGlassOpened() = 0;
    virtual engine::Event<>& GetGoldenGlassClosed() = 0;
    virtual engine::Event<>& GetNormalGlassOpened() = 0;
    virtual engine::Event<>& GetNormalGlassClosed() = 0;
    virtual engine::Event<>& GetEventWhenGoldenGlassHits() = 0;
    virtual engine::Event<>& GetEventOnUseItem() = 0;
    virtual engine::Event<>& GetShowBrokenBridgeMountains() = 0;
    virtual engine::Event<>& GetOnDisableAlwaysNightMode() = 0;
    virtual engine::VideoPlayer* GetVideoPlayer() const = 0;
    // Unlike the overload without arguments, this one takes over a hold on the hero. The rvalue
    // reference makes the caller pass a temporary or use std::move, and a moved hold should not be
    // used afterwards.
    virtual void WaitForCH4R(HeroHold&& heldUntilThen) = 0;
    virtual void HighlightJournalElementNewTreasure() = 0;
    virtual bool GetNewFishFished() const = 0;
    virtual void SetNewFishFished(bool value) = 0;
    // Write-only through this face: there is no matching getter here.
    virtual void SetIndexLastPlayedSong(int value) = 0;
    // Whether the credits go on into the forest's epilogue rather than back to the title.
    virtual bool GetCreditsAfterBossFight() const = 0;
    // Set this before the credits decide where to go: true leads to the epilogue, false to the
    // title.
    virtual void SetCreditsAfterBossFight(bool value) = 0;
    virtual void HighlightJournalElementNewFish() = 0;
    // The following companion's current puppet unlocks the outfit; nothing when none follows.
    virtual void UnlockCompanionOutfit(int index) = 0;
    // Armed by the guide's glass cutscene for the tower entrance's glass tutorial.
    virtual bool GetIsTutorialGlassActive() const = 0;
    // Pass false once the tutorial has run, or the flag stays armed for the next visit to the
    // entrance.
    virtual void SetIsTutorialGlassActive(bool value) = 0;
    // The chapter badges that set the chapter themselves.
    virtual void PreviewChapter1Badge() = 0;
    // Chapters 2 and 5 have their previews further up, outside this group, so do not rely on those
    // to set the chapter.
    virtual void PreviewChapter3Badge() = 0;
    virtual void PreviewChapterEpilogueBadge() = 0;
    virtual void HideStarsFragment() = 0;
    virtual void HighlightJournalElementNewSong() = 0;
    // Raised when the chapter-5 badge has finished: the owl comes back to the village.
    virtual engine::Event<>& GetPlayEarlArrivingToVillage() = 0;
};

// Both Current() and Of() need the complete GameController, so they are instantiated once in the
// hub's own sources and only linked to from here.
extern template class FaceSlot<HubStory, GameController>;
