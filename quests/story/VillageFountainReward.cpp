/*
 * Gives the reward once per save: the first activation plays the tween on the top object and swaps
 * to the floor object when its time is up, while later ones show the floor object at once.
 */
#include "quests/story/VillageFountainReward.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"

void VillageFountainReward::ShowOnFloor() {
    if (engine::Object* floor = onFloorObject.Get()) floor->SetActive(true);
    if (TweenUtilities* top = onTopObject.Get()) top->GetObject().SetActive(false);
}

void VillageFountainReward::OnActivate() {
    ShowOnFloor();
    if (SaveData::current().fountainRewardCalled != 0) return;
    if (TweenUtilities* top = onTopObject.Get()) {
        top->GetObject().SetActive(true);
        if (engine::Object* floor = onFloorObject.Get()) floor->SetActive(false);
        top->TweenAll();
    }
    // Marked at the start of the flight, so an activation after an interrupted one shows the
    // reward on the floor.
    MarkObjectAsCalled();
    engine::Log::Info("The fountain gives its reward", &GetObject());
    landing = StartRoutine(LandOnTheFloor());
}

engine::Routine VillageFountainReward::LandOnTheFloor() {
    // The extra 0.01 puts the swap just after the set time: 1.5 gives 1.51 seconds.
    co_await engine::WaitForSeconds{tweenTimeToWait + 0.01f};
    ShowOnFloor();
}

void VillageFountainReward::MarkObjectAsCalled() {
    SaveData::current().fountainRewardCalled = 1;
}
