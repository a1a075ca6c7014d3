/*
 * Handles the pickaxe in the hero's hand and the stones it yields. SetPickaxe spawns the tool
 * hidden, StartPicking shows it, clears the rock's counters and starts the work loop of the base
 * class, and PutToolAway hides it again without destroying it. During the loop the registered
 * animation handlers do the real work: RegisterUsePickaxe hits the rock, draws a reward by
 * probability, puts it in the bag and updates the counter text. The reward index links three
 * lists, the rewards, the zone's counters and its texts, so their order has to agree.
 */
#include "player/tools/PickaxeSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/tools/VisualToolsBehavior.h"
#include <string>

void PickaxeSkill::OnCreate() {
    // The animation events find these handlers by name, so the strings must match the event names
    // in the pick clip.
    RegisterHandler("RegisterUsePickaxe", [this] { RegisterUsePickaxe(); });
    RegisterHandler("MakePickSound", [this] { MakePickSound(); });
}

void PickaxeSkill::SetPickaxe(int type) {
    // Stored before the template check, so the level is up to date even when no object is spawned.
    // Any type other than 2 uses the normal template.
    pickaxeLevel = type;
    const std::string& name = type == 2 ? pickaxeStrongTemplate : pickaxeTemplate;
    if (name.empty()) return; // a hero built without the tool's look
    DeletePickaxe();          // never two pickaxes in one hand
    HeroBody* hero = Hero();
    engine::Object* pickaxe = GetRuntime().Instantiate(name);
    if (!pickaxe) return;
    pickaxeObject = engine::Ref<engine::Object>(pickaxe);
    tmpPickaxe = engine::Ref<VisualToolsBehavior>(pickaxe->GetComponent<VisualToolsBehavior>());
    // Attached to the hand, or to this object without a hero; the offset and rotation below are
    // relative to that parent and are therefore set afterwards.
    pickaxe->transform.SetParent(hero ? &hero->RightHand() : &GetTransform(), false);
    pickaxe->transform.SetLocalPosition(HandPosition);
    pickaxe->transform.SetLocalEulerAngles(HandRotation);
    // The tool is armed but out of sight until StartPicking shows it.
    pickaxe->SetActive(false);
}

void PickaxeSkill::DeletePickaxe() {
    if (engine::Object* pickaxe = pickaxeObject.Get()) GetRuntime().Destroy(*pickaxe);
    pickaxeObject.Reset();
    tmpPickaxe.Reset();
}

const std::vector<PickaxeSkill::RewardStones>&
PickaxeSkill::RewardsOf(const GatheringZoneController& zone) const {
    return zone.typeGatherStone == GatheringZoneController::GatherStoneType::Especial ? rewardsSpecial
                                                                                      : rewardsNormal;
}

void PickaxeSkill::StartPicking(const ItemData& item) {
    Request("StartPicking");
    // A refusal ends the call before the tool is shown or the counters are cleared, so work
    // already under way keeps its counts.
    if (!BeginWork()) return;
    if (engine::Object* pickaxe = pickaxeObject.Get()) {
        pickaxe->SetActive(true);
        if (VisualToolsBehavior* visual = tmpPickaxe.Get()) visual->SetValues(item);
    }
    if (GatheringZoneController* zone = interactingGatheringZone.Get())
        zone->rewardsCollected.assign(RewardsOf(*zone).size(), 0);
    RunWork();
}

void PickaxeSkill::StopPicking() {
    StopWork();
}

void PickaxeSkill::PutToolAway() {
    if (engine::Object* pickaxe = pickaxeObject.Get()) pickaxe->SetActive(false);
}

// Adds up the probabilities until the sum reaches r. With 0.5, 0.3 and 0.2 and r = 0.7, the sum is
// 0.5 after the first entry and 0.8 after the second, so index 1 is returned. If the sum ends
// below r, through rounding for instance, the first reward is taken. An empty list also gives 0,
// so the caller must check the index against the size.
int PickaxeSkill::PickReward(const std::vector<RewardStones>& rewards, float r) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].probability;
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

// Draws an index without hitting the rock or giving anything.
int PickaxeSkill::RouletteGift() {
    const float r = engine::Random::Value();
    const GatheringZoneController* zone = interactingGatheringZone.Get();
    if (!zone) return 0;
    return PickReward(RewardsOf(*zone), r);
}

void PickaxeSkill::RegisterUsePickaxe() {
    // Held on our own: the hit may end the work (the last phase stops the tool) and clear the field.
    const engine::Ref<GatheringZoneController> worked = interactingGatheringZone;
    GatheringZoneController* zone = worked.Get();
    if (!zone) return;
    zone->HitGatheringZone();
    // Fetched again because the hit may have destroyed the rock, in which case the old pointer
    // would dangle.
    zone = worked.Get();
    if (!zone) return;
    const int index = PickReward(RewardsOf(*zone), engine::Random::Value());
    const std::vector<RewardStones>& rewards = RewardsOf(*zone);
    const std::size_t slot = static_cast<std::size_t>(index);
    // Catches an empty reward list, where the draw still returns 0, and counters that were not
    // sized for this list.
    if (slot >= rewards.size() || slot >= zone->rewardsCollected.size()) {
        engine::Log::Warning("PickaxeSkill drew reward " + std::to_string(index) + " but the rock " +
                                 zone->id + " has " + std::to_string(rewards.size()) + " rewards and " +
                                 std::to_string(zone->rewardsCollected.size()) +
                                 " counters; the swing gives nothing.",
                             &GetObject());
        return;
    }
    zone->rewardsCollected[slot] += 1;
    HeroBody* hero = Hero();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!rewards[slot].price || !bag) {
        engine::Log::Warning("PickaxeSkill has no reward item or bag for rock " + zone->id +
                                 "; the swing gives nothing.",
                             &GetObject());
        return;
    }
    // A false result is treated as a full bag: the swing ends here and the text on the rock stays
    // as it was.
    if (!bag->AddItem(rewards[slot].price, zone->QuantityToGive, false, false)) {
        engine::Log::Info("Backpack is full, you can not take chest item", &GetObject());
        return;
    }
    if (slot >= zone->quantityTexts.size()) {
        engine::Log::Warning("Rock " + zone->id + " has no counter text " + std::to_string(index) +
                                 "; the count is kept but not shown.",
                             &GetObject());
        return;
    }
    // The list can be long enough and still hold an unset or destroyed text, so the reference is
    // checked too.
    if (engine::ui::Text* text = zone->quantityTexts[slot].Get())
        text->text = std::to_string(zone->rewardsCollected[slot]);
}

void PickaxeSkill::MakePickSound() {
    // Without an audio manager the swing is simply silent.
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(PickSound);
}
