/*
 * Plays the house visit in three stages that share the slot sequence: StartTutorial slows both
 * walkers and sends Hanzo in, HanzoArrived starts the book and its two lines, and ZadArrived
 * starts the ending. Nothing here polls for an arrival, so the ends of the two paths have to call
 * HanzoArrived and ZadArrived. heroTaken marks the hero as held, and both the ending and
 * OnDeactivate give him back through GiveHeroBack.
 */
#include "quests/books/HanzoBooksTutorial.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowSession.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <utility>

namespace {

::Movement* HeroMover() {
    HeroBody* body = HeroBody::Current();
    return body ? body->Movement() : nullptr;
}

} // namespace

void HanzoBooksTutorial::OnStart() {
    HubStory* hub = HubStory::Current();
    if (hub && hub->GetTutorialHanzoHouseActive()) StartTutorial();
}

void HanzoBooksTutorial::StartTutorial() {
    HeroControl* hero = HeroControl::Current();
    WindowSession::HandControlBack();
    if (engine::Object* view = cam.Get()) view->SetActive(true);
    // Both speeds are kept before TutorialSpeed overwrites them. Without a hero the value is 0,
    // which GiveHeroBack takes as nothing to restore.
    initialZadSpeed = hero ? hero->GetIniSpeed() : 0.0f;
    NPCController* turtle = hanzo.Get();
    ::Movement* hanzoMover = turtle ? turtle->movement.Get() : nullptr;
    intialHanzoSpeed = hanzoMover ? hanzoMover->velocity : 0.0f;
    ::Movement* mover = HeroMover();
    if (mover) {
        mover->ExternalChangeDirection(Enums::Direction::Left);
        mover->SetEnabled(true);
        mover->velocity = TutorialSpeed;
    }
    // The path gets its walker here, but the hero sets off only at the end of PutBook.
    if (WayPoint* walk = pathZad.Get()) walk->target = engine::Ref<::Movement>(mover);
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    heroTaken = true;
    if (hanzoMover) hanzoMover->velocity = TutorialSpeed;
    sequence = StartRoutine(EnterAfterFrame());
}

engine::Routine HanzoBooksTutorial::EnterAfterFrame() {
    co_await engine::NextFrame{};
    if (WayPoint* walk = pathHanzoEnter.Get()) walk->FollowPath();
}

void HanzoBooksTutorial::HanzoArrived() {
    if (HeroControl* hero = HeroControl::Current()) {
        // The hero's actions are resumed, but his control component goes off and stays off until
        // GiveHeroBack.
        hero->ResumePlayerActions(ReleasedKey);
        hero->SetEnabled(false);
    }
    // Facing right: no half turn, no mirror.
    if (NPCController* turtle = hanzo.Get())
        if (engine::Animator* look = turtle->GetAnimator()) {
            look->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
            look->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    sequence = StartRoutine(PutBook());
}

engine::Routine HanzoBooksTutorial::PutBook() {
    co_await engine::WaitForSeconds{3.0f};
    if (NPCController* turtle = hanzo.Get()) turtle->GiveThanks();
    // Marks every record that names book 3, so it counts as returned whichever one is read; none
    // is added. OnBookReturned is not raised, so this return starts no book scene.
    for (HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
        if (record.bookID == TutorialBook) record.bookReturned = 1;
    co_await engine::WaitForSeconds{0.5f};
    co_await Line("Turtle_BookTutorial_03", dialog1);
    co_await engine::WaitForSeconds{1.0f};
    co_await Line("Turtle_BookTutorial_04", dialog2);
    if (WayPoint* walk = pathZad.Get()) walk->FollowPath();
}

engine::Routine HanzoBooksTutorial::Line(const char* key, std::shared_ptr<engine::Sprite> picture) {
    HubDialogue* box = HubDialogue::Current();
    if (NPCController* turtle = hanzo.Get()) turtle->ShowDialog(std::move(picture));
    if (box) {
        box->OpenNPCDialog(headHanzoSprite, Speaker, key);
        co_await engine::WaitForSeconds{1.0f};
        box->NPCDialogShowNextArrow();
        co_await box->WaitForInputAndCheckDialogue();
        box->CloseNPCDialog();
    }
    co_await engine::WaitForSeconds{0.8f};
    if (NPCController* turtle = hanzo.Get()) turtle->HideDialog();
}

void HanzoBooksTutorial::ZadArrived() {
    sequence = StartRoutine(FinishAfterFrame());
}

engine::Routine HanzoBooksTutorial::FinishAfterFrame() {
    co_await engine::NextFrame{};
    // Comes before the reading window opens; done later, it would bring the pause and bag buttons
    // back over the open book.
    GiveHeroBack();
    if (NPCController* turtle = hanzo.Get())
        if (::Movement* hanzoMover = turtle->movement.Get()) hanzoMover->velocity = intialHanzoSpeed;
    // The flag is cleared only here, so a visit cut short before this point starts over the next
    // time the house starts.
    if (HubStory* story = HubStory::Current()) story->SetTutorialHanzoHouseActive(false);
    if (HubWindows* windows = HubWindows::Current()) windows->OpenHanzoBooks(TutorialBook);
    if (WayPoint* walk = pathHanzoExit.Get()) walk->FollowPath();
    engine::Log::Info("Hanzo's book tutorial is over", &GetObject());
}

// Runs once for each taking. After a finished tutorial OnDeactivate calls it again, and without
// the flag that call would put the old speed over one set since.
void HanzoBooksTutorial::GiveHeroBack() {
    if (!heroTaken) return;
    heroTaken = false;
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    HeroControl* hero = HeroControl::Current();
    if (hero) {
        hero->SetEnabled(true);
        if (initialZadSpeed > 0.0f) hero->SetNormalSpeed(initialZadSpeed);
    }
    if (::Movement* mover = HeroMover(); mover && initialZadSpeed > 0.0f) mover->velocity = initialZadSpeed;
}

// The sequence stops first, so no later step can act on the hero once he is free.
void HanzoBooksTutorial::OnDeactivate() {
    sequence.Stop();
    GiveHeroBack();
}
