/*
 * Keeps the camp's figures in step with the companion records in the save and runs the three
 * sequences that change them: choosing a companion, sending companions back and the tutorial. One
 * handle carries whichever sequence is running, so they never overlap. Each sequence marks in a
 * flag what it takes from the player, such as menus, controls, speeds and the clear screen, and
 * Release uses those flags to give back exactly that. A choice and the tutorial both write the
 * records first and then call HandOver, which rebuilds the camp from them.
 */
#include "npc/camp/CompanionsSelector.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/ui/UIFader.h"
#include "npc/companion/NPCFollower.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <string>

namespace {
constexpr float TutorialHeroSpeed = 2.0f;
constexpr float TutorialCompanionSpeed = 1.8f;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

UIFader* Fader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}
} // namespace

void CompanionsSelector::OnStart() {
    StartRoutine(StartRoutineDelayed());
}

engine::Routine CompanionsSelector::StartRoutineDelayed() {
    // The first reading of the save waits StartDelay seconds instead of happening in OnStart
    // itself.
    co_await engine::WaitForSeconds{StartDelay};
    CheckSaves();
}

void CompanionsSelector::OnDeactivate() {
    // The sequence is stopped first so that it can take nothing more; as it will never reach its
    // own Release, the call below does that work.
    sequence.Stop();
    Release();
}

engine::Object* CompanionsSelector::Figure(int companionID) const {
    // Ids come from the save, so one outside the list gives none instead of reading past its end.
    if (companionID < 0 || companionID >= static_cast<int>(companions.size())) return nullptr;
    return companions[static_cast<std::size_t>(companionID)].Get();
}

void CompanionsSelector::CheckSaves() {
    // All figures are hidden first, so one whose record is locked, following or absent stays
    // hidden. With companion 0 following, 1 unlocked and 2 locked, only figure 1 stands at the
    // camp and the count is 1.
    for (const engine::Ref<engine::Object>& figure : companions)
        SetShown(figure, false);
    followingCompanions = 0;
    bool anyShown = false;
    for (const CompanionSaveData& record : SaveData::current().CompanionSaveData) {
        if (record.isFollowing == 1) {
            ++followingCompanions;
            continue;
        }
        if (record.unlocked != 1) continue;
        if (engine::Object* figure = Figure(record.id)) {
            figure->SetActive(true);
            anyShown = true;
        } else {
            engine::Log::Warning("No camp figure for companion " + std::to_string(record.id), &GetObject());
        }
    }
    // The fire is lit when at least one figure was shown; an empty camp leaves it as it was.
    if (anyShown)
        if (Toggle* fire = firePitToggle.Get()) fire->TurnOn();
}

bool CompanionsSelector::StartSequence(engine::Routine routine) {
    // A request made during a sequence is dropped, not queued, and false tells the caller that
    // nothing started.
    if (sequence.IsRunning()) {
        engine::Log::Info("The camp is busy; the request waits for nothing", &GetObject());
        return false;
    }
    sequence = StartRoutine(std::move(routine));
    return true;
}

void CompanionsSelector::SwitchCompanion(int companionID) {
    StartSequence(ChooseCompanion(companionID));
}

void CompanionsSelector::MakeCompanionsStayInPlace() {
    // Counted afresh from the records, so the decision does not rest on the last CheckSaves. With
    // nobody out, no sequence starts and the screen is not covered.
    followingCompanions = 0;
    for (const CompanionSaveData& record : SaveData::current().CompanionSaveData)
        if (record.isFollowing == 1) ++followingCompanions;
    if (followingCompanions > 0) StartSequence(SendBack());
}

void CompanionsSelector::UnlockAllCompanions() {
    std::vector<CompanionSaveData>& records = SaveData::current().CompanionSaveData;
    // Records are made only when the save has none, one for each camp figure with its place as the
    // id; existing records are left as they are.
    if (records.empty())
        for (std::size_t i = 0; i < companions.size(); ++i)
            records.push_back(CompanionSaveData{static_cast<int>(i), 1, 0});
    engine::Log::Info("Companion records: " + std::to_string(records.size()), &GetObject());
}

void CompanionsSelector::StartTutorial() {
    if (SaveData::current().tutorialCompanionShowed == 1) return;
    int chosen = -1;
    for (std::size_t i = 0; i < compis.size(); ++i) {
        engine::Object* figure = compis[i].Get();
        // Only figures visible at the camp qualify, and the loop runs on, so the last one that
        // qualifies is chosen.
        if (!figure || !figure->ActiveInHierarchy()) continue;
        // The figure's place at the camp is its companion id.
        chosen = static_cast<int>(i);
        // Turns the place in compis into a companion id: if compis[1] is the same object as
        // companions[3], the id is 3. A figure not found in companions keeps its place in compis.
        for (std::size_t j = 0; j < companions.size(); ++j)
            if (companions[j].Get() == figure) chosen = static_cast<int>(j);
    }
    if (chosen < 0) return;
    // The save is marked only once the sequence has been accepted, so a busy camp leaves the
    // tutorial to be asked for again.
    if (!StartSequence(Tutorial(chosen))) return;
    SaveData::current().tutorialCompanionShowed = 1;
    engine::Log::Info("The camp's tutorial starts with companion " + std::to_string(chosen), &GetObject());
}

void CompanionsSelector::MarkFollowing(int companionID) {
    // Every record is written, which takes the mark off the companion that was out before.
    // Choosing 2 among ids 0, 1 and 2 leaves 0, 0 and 1.
    for (CompanionSaveData& record : SaveData::current().CompanionSaveData)
        record.isFollowing = record.id == companionID ? 1 : 0;
    engine::Log::Info("Companion ID: " + std::to_string(companionID));
}

// Expects MarkFollowing to have run: CheckSaves reads those marks and would otherwise put the
// chosen figure back at the camp. Both callers cover the screen beforehand, which hides the
// exchange of figure and follower.
void CompanionsSelector::HandOver(int companionID) {
    SaveData& save = SaveData::current();
    save.currentActiveCompanionID = companionID;
    save.isCompanionFollowingPlayer = 1;
    NPCFollower* follower = NPCFollower::Instance();
    if (follower) follower->ActivateCompanion(companionID);
    CheckSaves();
    engine::Log::Info("Companion " + std::to_string(companionID) + " is out with Zad", &GetObject());
    engine::Object* figure = Figure(companionID);
    if (!figure) return;
    figure->SetActive(false);
    if (!follower) return;
    engine::NavMeshAgent* walker = follower->agent.Get();
    // The agent is off while the position is set directly, and it comes back on only if it was on
    // before.
    const bool agentOn = walker && walker->Enabled();
    if (walker) walker->SetEnabled(false);
    follower->GetTransform().SetPosition(figure->transform.Position());
    if (walker && agentOn) walker->SetEnabled(true);
}

// Runs at the end of each sequence and when one is cut short, so it cannot assume how far the
// sequence got. Each flag is cleared as its part is given back, which keeps a second call from
// restoring the same thing twice.
void CompanionsSelector::Release() {
    hold.Release();
    if (NPCController* figure = talkingFigure.Get()) figure->StopTalking();
    talkingFigure.Reset();
    SetShown(cameraBanner, false);
    SetShown(cameraTutorial, false);
    HeroControl* hero = HeroControl::Current();
    // Speeds come back only if the tutorial changed them; after a plain choice the stored values
    // would be meaningless.
    if (speedsChanged) {
        speedsChanged = false;
        if (hero) {
            if (Movement* mover = HeroBody::Current()->Movement()) mover->Velocity(heroSpeed);
            hero->SetNormalSpeed(heroSpeed);
        }
        if (NPCFollower* follower = NPCFollower::Instance())
            if (engine::NavMeshAgent* walker = follower->agent.Get()) walker->speed = companionSpeed;
    }
    if (heroDisabled) {
        heroDisabled = false;
        if (hero) {
            hero->SetEnabled(true);
            hero->EnablePlayerInteraction();
        }
    }
    if (screenCovered) {
        screenCovered = false;
        if (UIFader* fader = Fader()) fader->FadeOut();
    }
    HubHud* hub = HubHud::Current();
    if (controlsHidden) {
        controlsHidden = false;
        if (hub) SetShown(hub->GetJoystickCanvas(), true);
    }
    if (menusHidden) {
        menusHidden = false;
        if (hub) hub->ActivatePauseWindowAndBag();
    }
}

namespace {
// Holds the hero, hides the menus and covers the screen: the opening of every camp sequence.
struct Cover {
    // A flag is set only where the hub or the fader was there to act on, so Release undoes nothing
    // that was not done.
    static void Apply(HeroHold& hold, bool& menusHidden, bool& screenCovered) {
        hold.Hold();
        if (HubHud* hub = HubHud::Current()) {
            hub->DeactivatePauseWindowAndBag();
            menusHidden = true;
        }
        if (UIFader* fader = Fader()) {
            fader->FadeIn();
            screenCovered = true;
        }
    }
};

// Clears the flag along with the cover, so the Release that follows does not fade the screen out a
// second time.
void Uncover(bool& screenCovered) {
    if (!screenCovered) return;
    screenCovered = false;
    if (UIFader* fader = Fader()) fader->FadeOut();
}
} // namespace

engine::Routine CompanionsSelector::ChooseCompanion(int companionID) {
    Cover::Apply(hold, menusHidden, screenCovered);
    co_await engine::WaitForSeconds{1.5f};
    // The records change after 1.5 seconds of fading, and before HandOver, which depends on them.
    MarkFollowing(companionID);
    HandOver(companionID);
    Uncover(screenCovered);
    co_await engine::WaitForSeconds{1.0f};
    Release();
}

engine::Routine CompanionsSelector::SendBack() {
    Cover::Apply(hold, menusHidden, screenCovered);
    co_await engine::WaitForSeconds{0.1f};
    SaveData& save = SaveData::current();
    // All marks are cleared before the figures are shown, so the loop further down needs to ask
    // only whether a companion is unlocked.
    for (CompanionSaveData& record : save.CompanionSaveData)
        record.isFollowing = 0;
    if (NPCFollower* follower = NPCFollower::Instance()) {
        // The follower's own state is switched off as well as its object, so it is not left marked
        // as active while hidden.
        follower->canFollow = false;
        follower->isActive = false;
        follower->GetObject().SetActive(false);
    }
    for (const engine::Ref<engine::Object>& figure : companions)
        SetShown(figure, false);
    for (const CompanionSaveData& record : save.CompanionSaveData)
        if (record.unlocked == 1)
            if (engine::Object* figure = Figure(record.id)) figure->SetActive(true);
    save.isCompanionFollowingPlayer = 0;
    engine::Log::Info("The companions are back at the camp", &GetObject());
    Uncover(screenCovered);
    co_await engine::WaitForSeconds{1.0f};
    Release();
}

// Shows one line under the figure's head and name and waits for the player's answer. A missing
// figure gives an empty name and no head, and the line is still shown.
engine::Routine CompanionsSelector::Line(NPCController* figure, const char* key) {
    if (HubDialogue* hub = HubDialogue::Current())
        hub->OpenNPCDialog(figure ? figure->head : nullptr, figure ? figure->npcName : std::string(), key);
    co_await engine::WaitForSeconds{0.2f};
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
    }
    if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    co_await engine::WaitForSeconds{0.4f};
}

engine::Routine CompanionsSelector::Tutorial(int companionID) {
    engine::Object* figureObject = Figure(companionID);
    NPCController* figure = figureObject ? figureObject->GetComponent<NPCController>() : nullptr;
    Cover::Apply(hold, menusHidden, screenCovered);
    co_await engine::WaitForSeconds{1.5f};

    // The record is marked here, but the figure stays at the camp through the talk; the follower
    // takes its place only in HandOver near the end.
    MarkFollowing(companionID);
    Uncover(screenCovered);
    co_await engine::WaitForSeconds{1.0f};

    HeroBody* hero = HeroBody::Current();
    if (HubHud* hub = HubHud::Current()) {
        SetShown(hub->GetJoystickCanvas(), false);
        controlsHidden = true;
    }
    if (hero) {
        HeroControl::Current()->SetEnabled(false);
        heroDisabled = true;
        if (WayPoint* path = firstPathPlayer.Get(); path && hero->Movement())
            path->SetTarget(*hero->Movement());
        // The speed to return to is stored before the tutorial's slower one is set.
        heroSpeed = HeroControl::Current()->GetIniSpeed();
        if (Movement* mover = hero->Movement()) mover->Velocity(TutorialHeroSpeed);
    }
    NPCFollower* follower = NPCFollower::Instance();
    engine::NavMeshAgent* walker = follower ? follower->agent.Get() : nullptr;
    // Read before the override below; the other way round, Release would restore 1.8 as the
    // companion's normal speed.
    companionSpeed = walker ? walker->speed : 0.0f;
    if (walker) walker->speed = TutorialCompanionSpeed;
    speedsChanged = true;
    if (figure) {
        figure->StartTalking();
        // Kept in a member as well as the local pointer, so that Release can end the talk if the
        // tutorial is cut short.
        talkingFigure = engine::Ref<NPCController>(figure);
    }
    co_await Line(figure, "CompanionTutorial_01");
    co_await engine::WaitForSeconds{1.0f};

    SetShown(cameraTutorial, true);
    // The hold ends before the walk along the path begins. Interaction is switched off in its
    // place, and Release enables it again through heroDisabled.
    hold.Release();
    if (HeroControl* current = HeroControl::Current()) {
        current->DisablePlayerInteraction();
        if (WayPoint* path = firstPathPlayer.Get()) path->FollowPath();
    }
    co_await engine::WaitForSeconds{2.5f};

    if (HeroBody* current = HeroBody::Current(); current && figureObject && current->Movement()) {
        // Turns the hero to face the companion after the walk: with the figure at x 5 and the hero
        // at x 3 he looks right. Equal positions give left.
        const bool right = figureObject->transform.Position().x > current->GetTransform().Position().x;
        current->Movement()->ExternalChangeDirection(right ? Movement::Direction::Right
                                                           : Movement::Direction::Left);
    }
    for (const char* key : {"CompanionTutorial_02", "CompanionTutorial_03", "CompanionTutorial_04"})
        co_await Line(figure, key);
    SetShown(cameraBanner, true);
    co_await engine::WaitForSeconds{1.0f};
    for (const char* key : {"CompanionTutorial_05", "CompanionTutorial_06"})
        co_await Line(figure, key);
    co_await engine::WaitForSeconds{1.0f};
    SetShown(cameraBanner, false);
    co_await Line(figure, "CompanionTutorial_07");
    co_await engine::WaitForSeconds{1.0f};

    // The talk and the tutorial camera end here, before the fade; resetting the reference keeps
    // Release from stopping the talk again.
    if (NPCController* talking = talkingFigure.Get()) talking->StopTalking();
    talkingFigure.Reset();
    SetShown(cameraTutorial, false);
    if (UIFader* fader = Fader()) {
        fader->FadeIn();
        // Left set on purpose through the exchange below: this path has no Uncover, so the final
        // Release is what clears the screen.
        screenCovered = true;
    }
    co_await engine::WaitForSeconds{0.8f};
    // Runs 0.8 seconds into the fade, so the figure's disappearance and the follower's arrival
    // happen behind the cover.
    HandOver(companionID);
    co_await engine::WaitForSeconds{0.7f};
    Release();
}
