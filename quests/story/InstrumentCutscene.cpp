/*
 * Plays the whole scene as one routine: it takes the hold, shows the lines in order, writes the
 * played record, releases the hold and switches its own object off. The record comes after the
 * last line, so a scene cut short during the lines is not stored as played. Deactivation stops the
 * routine before it lets go of the line and the hold.
 */
#include "quests/story/InstrumentCutscene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "quests/triggers/ActivateOnStartCondition.h"

void InstrumentCutscene::OnStart() {
    playing = StartRoutine(Play());
}

engine::Routine InstrumentCutscene::Play() {
    hold.HoldHero();
    hold.HideMenus();
    co_await engine::WaitForSeconds{1.0f};
    // Walks a copy of the keys, so a change to lineKeys during a wait cannot invalidate the loop.
    for (const std::string& key : std::vector<std::string>(lineKeys)) {
        const ScriptLine line{head, speakerId, key};
        co_await lines.Confirmed(line, 1.0f);
    }
    // A matching record keeps its other fields and only has its done mark set; a new one is added
    // only when none matched.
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
    lines.Abandon();
    hold.ReleaseAll();
}
