/*
 * Keeps `level` in step with one villager's record in the save, matched by the villager's object
 * name. After the start delay the record is loaded, or created if the journal lists the villager
 * as a friend. Raising and lowering change the record first and copy it into `level`, which the
 * selfie unlock then tests. Until the villager is set, no friendship record is read or written.
 */
#include "npc/friendship/FriendshipController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include <algorithm>

void FriendshipController::OnStart() {
    StartRoutine(StartLater());
}

engine::Routine FriendshipController::StartLater() {
    co_await engine::WaitForSeconds{StartDelay};
    // Without a parent, the reference set beforehand stays in use.
    if (engine::Object* parent = GetObject().Parent()) NPC = engine::Ref<engine::Object>(parent);
    setUpLevel();
}

// The pointer leads into the villager's own name string, so use it at once and do not store it.
const char* FriendshipController::Name() const {
    const engine::Object* villager = NPC.Get();
    return villager ? villager->name.c_str() : "";
}

void FriendshipController::setUpLevel() {
    if (!TryLoadFriendshipData() && tryCreateSaveDataOnStart) TryCreateSaveData();
}

bool FriendshipController::TryLoadFriendshipData() {
    if (!NPC.Get()) return false;
    for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == Name()) {
            level = record.level;
            return true;
        }
    return false;
}

void FriendshipController::TryCreateSaveData() {
    // The load doubles as the duplicate test: an existing record fills `level` and ends the call,
    // so repeated calls add nothing.
    if (!NPC.Get() || TryLoadFriendshipData()) return;
    HubWindows* hub = HubWindows::Current();
    const JornalWindowController* journal = hub ? hub->GetJornalWindow() : nullptr;
    if (!journal) return;
    for (const JornalWindowController::FriendJornal& friendEntry : journal->friends.frinedsJornal)
        if (friendEntry.NPC == Name()) {
            SaveData::current().FriendshipLevels.push_back({friendEntry.NPC, 0, 0});
            level = 0;
            HubHud::Current()->ShowAnimationJournalUpdated();
            return;
        }
}

// Adding 2 to a record at 1 gives level 3, which meets the default selfie threshold within the
// same call, provided `canUnlockSelfie` is set. The record and the heart total are both raised
// before the hearts display is refreshed.
void FriendshipController::IncreaseFriendship(int amount, bool unlockSelfie) {
    SaveData& save = SaveData::current();
    if (NPC.Get())
        for (FriendshipLevel& record : save.FriendshipLevels) {
            if (record.NPCName != Name() || static_cast<float>(record.level) > maxFriendLevel) continue;
            save.HeartsCollected += amount;
            record.level += amount;
            level = record.level;
            HubHud* hub = HubHud::Current();
            if (engine::Object* counter = hub ? hub->GetHeartsUI() : nullptr)
                if (HeartsControllerUI* hearts = counter->GetComponent<HeartsControllerUI>())
                    hearts->UpdateHeartsValues();
        }
    // Runs even when no record was raised, and then tests `level` as it last stood.
    if (unlockSelfie) TryToUnlockSelfie();
}

void FriendshipController::TryToUnlockSelfie() {
    if (level < levelToUnlockSelfie || !canUnlockSelfie) return;
    HubWindows* hub = HubWindows::Current();
    const SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    if (!catalogue || !catalogue->selfiesData) {
        engine::Log::Warning(std::string("FriendshipController: no selfie catalogue for ") + Name(),
                             &GetObject());
        return;
    }
    const auto& selfies = catalogue->selfiesData->selfies;
    const auto selfie = std::find_if(selfies.begin(), selfies.end(), [this](const SelfiesData::Selfie& s) {
        return s.id == selfieIndexToUnlock;
    });
    // An id the catalogue lacks stops here, before any save record is marked.
    if (selfie == selfies.end()) return;
    if (SideStoriesWindowController* window = hub->GetSideStoriesWindowController())
        window->ShowSelfie(selfie->selfieImage);
    // The save is marked whether or not a window could show the picture. An id without a save
    // record gets none added.
    for (SelfiesSaveData& record : SaveData::current().SelfiesSaveData)
        if (record.id == selfieIndexToUnlock) {
            record.isUnlocked = 1;
            break;
        }
    // Complete only against the whole catalogue: an empty or short save list proves nothing.
    HubWorld::Current()->CheckSelfies();
}

void FriendshipController::DereaseFriendship(int amount) {
    if (!NPC.Get()) return;
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == Name() && record.level >= 0) {
            // The floor is zero: a record at 2 lowered by 5 ends at 0.
            record.level = std::max(0, record.level - amount);
            level = record.level;
        }
}
