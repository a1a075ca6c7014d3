/*
 * Runs the fairy's visit as a chain of routines driven by the floor's saved record. A floor change
 * leads, after a short wait, to reading the record, which decides whether she stays hidden, stands
 * waiting or flies in. Arriving or being spoken to starts the offer, the window's buttons start
 * the answer, and a ticket that was taken sends her flying off. The hold on the hero and the
 * hidden pause window last from offer to answer, until Finish gives them back. The three progress
 * fields are copies of the record, so a change to them has to be followed by SaveState.
 */
#include "tower/hub/HubRewardTicketController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "tower/hub/RewardTicketRules.h"
#include "tower/hub/TowerHubController.h"
#include <algorithm>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

engine::ui::Button* ButtonOf(engine::Object* object) {
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

} // namespace

void HubRewardTicketController::OnActivate() {
    if (TowerHubController* hub = hubController.Get())
        hubChanged = hub->OnChangedHUBIndex.Subscribe([this] { InitializeRewardTicket(); });
}

void HubRewardTicketController::OnDeactivate() {
    // Whatever was running, the hero and the screens are given back.
    Finish();
}

void HubRewardTicketController::OnDestroy() {
    hubChanged.Release();
}

void HubRewardTicketController::InitializeRewardTicket() {
    // Both notices of one floor change come here; a fairy on her way or talking is left alone.
    if (flight.IsRunning() || talk.IsRunning()) return;
    // Hidden before the wait, so the last floor's fairy does not stand on the new floor for the
    // 0.1 seconds until its record is read.
    SetActive(coronyaInPlaceObject, false);
    init = StartRoutine(Initialize());
}

engine::Routine HubRewardTicketController::Initialize() {
    co_await engine::WaitForSeconds{0.1f};
    CheckOnSaveSystem();
    CheckPuzzleCounterRewardState();
}

// Copies the floor's record into the fields. FindOrCreate also appends a missing record, which
// SaveState relies on, as Save writes only to records that exist. With no HubWorld the previous
// roomId is used.
void HubRewardTicketController::CheckOnSaveSystem() {
    if (HubWorld* hub = HubWorld::Current()) roomId = hub->GetRoomSaveIndex();
    const PuzzleCountersRewardSaveData& record =
        RewardTicketRules::FindOrCreate(SaveData::current().PuzzleCounterRewardSavedData, roomId);
    counterDone = record.puzzleCounterCompleted;
    coronyaAppeard = record.puzzleCounterCoronyaAppeard;
    rewardPicked = record.puzzleCounterTicketTaken;
}

// Works from the fields, so CheckOnSaveSystem must run first. ID stays unset because FairyAt does
// not read it. Completed 1, appeared 0 and taken 0 make her fly in; with appeared 1 she is already
// standing there.
void HubRewardTicketController::CheckPuzzleCounterRewardState() {
    PuzzleCountersRewardSaveData record;
    record.puzzleCounterCompleted = counterDone;
    record.puzzleCounterCoronyaAppeard = coronyaAppeard;
    record.puzzleCounterTicketTaken = rewardPicked;
    SetActive(coronyaInPlaceObject, false);
    switch (RewardTicketRules::FairyAt(record)) {
    case RewardTicketRules::Fairy::Absent:
        break;
    case RewardTicketRules::Fairy::WaitsInPlace:
        SetActive(coronyaInPlaceObject, true);
        break;
    case RewardTicketRules::Fairy::FliesIn:
        CoronyaEnterHub();
        break;
    }
}

void HubRewardTicketController::SaveState() {
    PuzzleCountersRewardSaveData state;
    state.ID = roomId;
    state.puzzleCounterCompleted = counterDone;
    state.puzzleCounterCoronyaAppeard = coronyaAppeard;
    state.puzzleCounterTicketTaken = rewardPicked;
    RewardTicketRules::Save(SaveData::current().PuzzleCounterRewardSavedData, state);
}

void HubRewardTicketController::CoronyaEnterHub() {
    // Saved before the flight starts, so after leaving the hub midway she is found waiting in
    // place, not flying in again.
    coronyaAppeard = 1;
    SaveState();
    engine::Object* flying = coronyaMoving.Get();
    engine::Object* spot = coronyaInPlaceObject.Get();
    if (!flying || !spot) {
        CoronyaInPlaceEnter();
        return;
    }
    flying->SetActive(true);
    flight = StartRoutine(Fly(flyFrom, spot->transform.Position(), true));
}

// Moves her in a straight line by elapsed time: with flySeconds 1.5, a t of 0.75 gives k 0.5,
// halfway. The loop ends before k reaches 1, and on arrival the standing fairy replaces the flying
// one. A flySeconds of 0 skips the loop, so nothing is divided by it.
engine::Routine HubRewardTicketController::Fly(engine::Vector3 from, engine::Vector3 to, bool arriving) {
    float t = 0.0f;
    while (t < flySeconds) {
        if (engine::Object* flying = coronyaMoving.Get()) {
            const float k = std::clamp(t / flySeconds, 0.0f, 1.0f);
            flying->transform.SetPosition(from + (to - from) * k);
        }
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    if (arriving) {
        CoronyaInPlaceEnter();
    } else {
        SetActive(coronyaMoving, false);
    }
}

void HubRewardTicketController::CoronyaInPlaceEnter() {
    SetActive(coronyaMoving, false);
    SetActive(coronyaInPlaceObject, true);
    SetActive(focusCameraObject, true);
    CoronyaInPlaceOnInteractionEvent();
}

void HubRewardTicketController::CoronyaInPlaceOnInteractionEvent() {
    // An interaction during a running offer or answer is ignored, so two dialogues do not overlap.
    if (talk.IsRunning()) return;
    talk = StartRoutine(OfferSequence());
}

engine::Routine HubRewardTicketController::OfferSequence() {
    co_await engine::WaitForSeconds{1.0f};
    HubDialogue* hub = HubDialogue::Current();
    HubWindows* windows = HubWindows::Current();
    hold.Hold();
    if (hub) {
        HubHud::Current()->DeactivatePauseWindowAndBag();
        pauseHidden = true;
        hub->OpenNPCDialog(coronyaHeadSprite, std::string(Speaker), coronyaDescriptionDialogKey);
        dialogueOpen = true;
    }
    co_await engine::WaitForSeconds{1.0f};
    if (hub) hub->NPCDialogShowNextArrow();
    co_await engine::WaitUntil{[] { return engine::Input::AnyKeyDown(); }};
    if (hub) {
        hub->CloseNPCDialog();
        dialogueOpen = false;
        windows->OpenCoronyaConfirmationWindow();
    }
    // Listeners from an earlier talk go first, so one press starts one answer. The routine then
    // ends with the hero still held; the answer frees him through Finish.
    RemoveButtonListeners();
    const engine::Ref<HubRewardTicketController> self(this);
    if (windows) {
        if (engine::ui::Button* yes = ButtonOf(windows->GetCoronyaYesButton()))
            yes->onClick.Bind(self, &HubRewardTicketController::ConfirmationWindowAgreed);
        if (engine::ui::Button* no = ButtonOf(windows->GetCoronyaNoButton()))
            no->onClick.Bind(self, &HubRewardTicketController::ConfirmationWindowDeclined);
    }
}

void HubRewardTicketController::RemoveButtonListeners() {
    HubWindows* hub = HubWindows::Current();
    if (!hub) return;
    if (engine::ui::Button* yes = ButtonOf(hub->GetCoronyaYesButton())) yes->onClick.Clear();
    if (engine::ui::Button* no = ButtonOf(hub->GetCoronyaNoButton())) no->onClick.Clear();
}

void HubRewardTicketController::ConfirmationWindowAgreed() {
    talk = StartRoutine(AnswerSequence(true));
}

void HubRewardTicketController::ConfirmationWindowDeclined() {
    talk = StartRoutine(AnswerSequence(false));
}

// Shows one line of dialogue and ends once a key press has closed it. The text key is held by
// reference in the routine, so the string must outlive it; the callers pass this component's own
// members.
engine::Routine HubRewardTicketController::Line(const std::string& key) {
    HubDialogue* hub = HubDialogue::Current();
    if (hub) {
        hub->OpenNPCDialog(coronyaHeadSprite, std::string(Speaker), key);
        dialogueOpen = true;
    }
    hold.Hold();
    co_await engine::WaitForSeconds{1.0f};
    if (hub) hub->NPCDialogShowNextArrow();
    co_await engine::WaitUntil{[] { return engine::Input::AnyKeyDown(); }};
    co_await engine::WaitForSeconds{0.5f};
    if (hub) hub->CloseNPCDialog();
    dialogueOpen = false;
    SetActive(focusCameraObject, false);
}

engine::Routine HubRewardTicketController::AnswerSequence(bool confirmed) {
    // Done before the first wait, so another press during it does not start a second answer.
    RemoveButtonListeners();
    co_await engine::WaitForSeconds{0.2f};
    HeroBody* hero = HeroBody::Current();
    hold.Hold();
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        pauseHidden = true;
    }
    bool taken = false;
    if (!confirmed) {
        co_await engine::WaitForSeconds{0.5f};
        co_await Line(coronyaDeclinedGiveTicketKey);
    } else if (SaveData::current().isTicketOnBag == 1) {
        co_await engine::WaitForSeconds{0.5f};
        co_await Line(coronyaCantGiveTicketKey);
    } else {
        co_await engine::WaitForSeconds{0.5f};
        ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
        if (!bag || !bag->AddItem(ticket, 1, true, false)) {
            // The ticket stays untaken and the fairy waits; nothing is left held or hidden.
            engine::Log::Warning("Backpack is full, you can not take chest item");
            Finish();
            co_return;
        }
        // Recorded as soon as the bag has the ticket and before the closing line, so leaving
        // during that line does not earn a second one: FairyAt answers Absent from now on.
        rewardPicked = 1;
        SaveState();
        co_await engine::WaitForSeconds{1.5f};
        co_await Line(coronyaGiveTicketKey);
        taken = true;
    }
    if (taken) {
        hold.Hold();
        co_await engine::WaitForSeconds{1.0f};
        engine::Vector3 from = flyFrom;
        // Read before she is hidden; without the standing object the flight starts and ends at
        // flyFrom.
        if (engine::Object* spot = coronyaInPlaceObject.Get()) from = spot->transform.Position();
        SetActive(coronyaInPlaceObject, false);
        if (engine::Object* flying = coronyaMoving.Get()) {
            flying->transform.SetPosition(from);
            flying->SetActive(true);
            flight = StartRoutine(Fly(from, flyFrom, false));
        }
    }
    // The flight runs in its own slot and is not awaited, so the hero is free while she leaves.
    Finish();
}

// May run at any point, even twice in a row: the flags let it close only a dialogue this component
// opened and restore only a pause window it hid, and they are cleared afterwards.
void HubRewardTicketController::Finish() {
    if (HubDialogue* hub = HubDialogue::Current(); dialogueOpen && hub) hub->CloseNPCDialog();
    dialogueOpen = false;
    SetActive(focusCameraObject, false);
    if (HubHud* hub = HubHud::Current(); pauseHidden && hub) hub->ActivatePauseWindowAndBag();
    pauseHidden = false;
    hold.Release();
}
