#include "quests/story/InstrumentCutscene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "foundation/faces/HeroControl.h"
#include "quests/triggers/ActivateOnStartCondition.h"

void InstrumentCutscene::OnStart() {
    playing = StartRoutine(Play());
}

engine::Routine InstrumentCutscene::Play() {
    hold.HoldHero();
    hold.HideMenus();
    co_await engine::WaitForSeconds{1.0f};
    for (const std::string& key : std::vector<std::string>(lineKeys)) {
        HubDialogue* hub = HubDialogue::Current();
        if (!hub) break;
        hub->OpenNPCDialog(head, speakerId, key);
        lineOpen = true;
        co_await engine::WaitForSeconds{1.0f};
        if (!(hub = HubDialogue::Current())) break;
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
        if (!(hub = HubDialogue::Current())) break;
        hub->CloseNPCDialog();
        lineOpen = false;
        co_await engine::WaitForSeconds{0.4f};
    }
    bool recorded = false;
    for (CinematicSaveData& record : SaveData::current().CinematicsSavedData)
        if (record.CinematicID == ActivateOnStartCondition::InstrumentCinematicId) {
            record.CinematicAlreadyDone = 1;
            recorded = true;
        }
    if (!recorded)
        SaveData::current().CinematicsSavedData.push_back(
            {ActivateOnStartCondition::InstrumentCinematicId, 1, 1});
    if (HubStory* story = HubStory::Current()) story->SetShowInstrumnetCutscene(false);
    hold.ReleaseAll();
    const HeroControl* hero = HeroControl::Current();
    engine::Log::Info("The instrument cutscene played; keys still held: " +
                      std::string(hero && !hero->allowOpenUI() ? "some" : "none"));
    GetObject().SetActive(false);
}

void InstrumentCutscene::OnDeactivate() {
    playing.Stop();
    if (lineOpen) {
        lineOpen = false;
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    }
    hold.ReleaseAll();
}
