/*
 * Carries the golden glass scene across two routines joined by the end of a video. Handing holds
 * the hero, takes Ezra out of his daily behaviour and starts the video; its end triggers
 * Receiving, which adds the glass, shows the badge and frees both characters. OnDeactivate undoes
 * the same holds if the scene is cut off.
 */
#include "cinematics/cutscenes/CinematicGoldenStar.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"

void CinematicGoldenStar::GiveStars() {
    handing = StartRoutine(Handing());
}

engine::Routine CinematicGoldenStar::Handing() {
    hold.Hold();
    if (NPCMainController* ezra = ezraController.Get()) {
        ezra->IsOnCinematicRoutine(true);
        ezra->InterruptInteraction();
        if (NPC_Behaviours* day = ezra->Behaviours()) day->PauseBehaviours();
        // Records that Ezra's behaviours were paused, so ReleaseEzra resumes them only in that
        // case.
        ezraTaken = true;
    }
    if (HeroBody* hero = HeroBody::Current()) hero->GiveEzraStar();
    co_await engine::WaitForSeconds{2.2f};
    HubStory* story = HubStory::Current();
    if (!story) co_return;
    // Both handlers are attached before PlayVideo, so a video that stops at once still ends the
    // night and gives the glass.
    nightEnds = story->GetEventWhenVideoStops().Subscribe([] {
        if (HubWorld* world = HubWorld::Current()) world->DisableAlwaysNightMode();
    });
    glassGiven = story->GetEventWhenVideoStops().Subscribe([this] { GiveItemToPlayer(); });
    engine::Log::Info("The golden glass's video plays", &GetObject());
    story->PlayVideo(VideoId, false, 0.0f);
}

void CinematicGoldenStar::GiveItemToPlayer() {
    // A second call during the three-second wait below is dropped, so the glass is not added
    // twice.
    if (receiving.IsRunning()) return;
    receiving = StartRoutine(Receiving());
}

engine::Routine CinematicGoldenStar::Receiving() {
    hold.Hold();
    HeroBody* hero = HeroBody::Current();
    if (ItemsInventory* bag = hero ? hero->GetInventory() : nullptr)
        if (goldenGlass) bag->AddItem(goldenGlass, 1, false, true);
    co_await engine::WaitForSeconds{3.0f};
    if (HubStory* story = HubStory::Current()) {
        story->HideStarsFragment();
        story->PreviewChapter5Badge();
    }
    hold.Release();
    // A later video must neither end the night again nor give a second glass.
    nightEnds.Release();
    glassGiven.Release();
    ReleaseEzra();
    engine::Log::Info("Zad has the golden glass", &GetObject());
}

void CinematicGoldenStar::ReleaseEzra() {
    if (!ezraTaken) return;
    // Cleared first: Receiving and OnDeactivate both call this, and the later call then does
    // nothing.
    ezraTaken = false;
    if (NPCMainController* ezra = ezraController.Get()) {
        ezra->IsOnCinematicRoutine(false);
        if (NPC_Behaviours* day = ezra->Behaviours()) day->ResumeBehaviours();
    }
}

void CinematicGoldenStar::OnDeactivate() {
    handing.Stop();
    receiving.Stop();
    nightEnds.Release();
    glassGiven.Release();
    hold.Release();
    ReleaseEzra();
}
