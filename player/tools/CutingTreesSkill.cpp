/*
 * Runs axe work on trees: spawns the axe in the hero's hand, starts the shared work loop and turns
 * swing events into wood. StartChopping calls BeginWork first, which sets
 * interactingGatheringZone, then shows the axe, then calls RunWork. RegisterUseAxe handles a swing
 * while that zone is set: it hits the tree, puts wood in the bag and updates the count. When the
 * work ends, the base class calls PutToolAway, which destroys the axe.
 */
#include "player/tools/CutingTreesSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/tools/VisualToolsBehavior.h"
#include <string>

void CutingTreesSkill::OnCreate() {
    RegisterHandler("RegisterUseAxe", [this] { RegisterUseAxe(); });
    RegisterHandler(ChopSound, [this] { HitSound(); });
}

void CutingTreesSkill::SetAxe() {
    if (AxeTemplate.empty()) return; // a hero built without the tool's look
    DeleteAxe();                     // never two axes in one hand
    HeroBody* hero = Hero();
    engine::Object* axe = GetRuntime().Instantiate(AxeTemplate);
    if (!axe) return;
    AxeObject = engine::Ref<engine::Object>(axe);
    tmpAxe = engine::Ref<VisualToolsBehavior>(axe->GetComponent<VisualToolsBehavior>());
    // Parented before the local position and angles are set, since those are relative to the hand.
    // Without a hero the axe hangs on this object.
    axe->transform.SetParent(hero ? &hero->RightHand() : &GetTransform(), false);
    axe->transform.SetLocalPosition(HandPosition);
    axe->transform.SetLocalEulerAngles(HandRotation);
    axe->SetActive(false);
}

void CutingTreesSkill::DeleteAxe() {
    if (engine::Object* axe = AxeObject.Get()) GetRuntime().Destroy(*axe);
    // Clearing the references lets the next StartChopping see that there is no axe and spawn one.
    AxeObject.Reset();
    tmpAxe.Reset();
}

void CutingTreesSkill::StartChopping(const ItemData& item) {
    Request("StartChopping");
    totalCount = 0;
    // With no zone, or with work already running, the axe and the tutorial flags are left alone.
    if (!BeginWork()) return;
    if (!AxeObject) {
        engine::Log::Info("called", &GetObject());
        SetAxe();
        // SetAxe leaves the axe hidden. With no template there is none to show, and the work runs
        // without it.
        if (engine::Object* axe = AxeObject.Get()) axe->SetActive(true);
    } else {
        AxeObject->SetActive(true);
        if (VisualToolsBehavior* visual = tmpAxe.Get()) visual->SetValues(item);
    }
    RunWork();
    GatheringZoneController* zone = interactingGatheringZone.Get();
    if (zone && zone->canShowTutorial) {
        zone->canShowTutorial = false;
        SaveData::current().tutorialChopTreeShowed = 1;
    }
}

void CutingTreesSkill::StopChopping() {
    StopWork();
}

std::shared_ptr<ItemData> CutingTreesSkill::WoodFor(Enums::MapZones zone) const {
    switch (zone) {
    case Enums::MapZones::Village:
    case Enums::MapZones::Stage:
    case Enums::MapZones::Lake:
    case Enums::MapZones::Forest:
    case Enums::MapZones::Mountains:
        return Wood;
    case Enums::MapZones::Beach:
    case Enums::MapZones::Desert:
        return WoodType3;
    case Enums::MapZones::Swamp:
    case Enums::MapZones::Jungle:
        return WoodType2;
    case Enums::MapZones::TowerExterior:
        break;
    }
    return nullptr;
}

void CutingTreesSkill::RegisterUseAxe() {
    // Held on our own: the hit may end the work (the last phase stops the tool) and clear the field.
    const engine::Ref<GatheringZoneController> worked = interactingGatheringZone;
    GatheringZoneController* zone = worked.Get();
    if (!zone) return;
    zone->HitGatheringZone();
    zone->ShakeFoliageTween();
    // Looked up again because the hit may have destroyed the zone.
    zone = worked.Get();
    if (!zone) return;
    if (zone->treeZone != Enums::MapZones::TowerExterior) {
        std::shared_ptr<ItemData> wood = WoodFor(zone->treeZone);
        HeroBody* hero = Hero();
        ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
        if (!wood || !bag) {
            engine::Log::Warning(
                "CutingTreesSkill has no wood item or bag for this tree; the swing gives nothing.",
                &GetObject());
        } else if (!bag->AddItem(wood, zone->QuantityToGive, false, false)) {
            // A full bag ends the swing here, after the tree took its hit but before the count
            // goes up.
            engine::Log::Info("Backpack is full, you can not take chest item", &GetObject());
            return;
        }
    }
    // Adds one per swing whatever QuantityToGive is: three swings giving 2 each show 3. Tower
    // trees give no wood but still count.
    totalCount += 1;
    if (engine::ui::Text* text = zone->QuantityText()) text->text = std::to_string(totalCount);
}

void CutingTreesSkill::HitSound() {
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlayCustomSFX(hitSound, 0.5f, 1.0f);
}
