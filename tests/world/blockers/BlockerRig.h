/*
 * Sets up one hub and one hero that share game data, tools, a fader and a song composer, so a
 * scene started by either side acts on the same objects. HourRig supplies the hub and ToolRig the
 * hero; the constructor then hangs the remaining parts on them and steps the clock until the
 * hero's own start is over. Tests use the helpers at the end to fill the bag and to read the
 * screen cover and the animator's triggers.
 */
#pragma once
#include "activities/music/WindowMusicController.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "player/tools/VisualToolsBehavior.h"
#include "tests/support/HourRig.h"
#include "tests/support/ToolRig.h"
#include <memory>

// The hub with its sounds, clock, shared fader and song composer, and the hero with his hint bubble,
// axe and pickaxe: what the overworld's scripted blocker and reward scenes touch.
struct BlockerRig {
    TestWorld& world;
    HourRig hours;
    ToolRig rig;
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
    CutingTreesSkill* axe = nullptr;
    PickaxeSkill* pickaxe = nullptr;
    UIFader* fader = nullptr;
    engine::ui::Image* cover = nullptr;
    WindowMusicController* composer = nullptr;

    explicit BlockerRig(TestWorld& world) : world(world), hours(world, 10), rig(world) {
        hub = hours.hub;
        hero = rig.hero;
        hub->gameData = rig.gameData;
        for (const char* trigger :
             {"chopingTriggered", "chopping", "StartPickaxing", "pickaxing", "victoryTriggered"})
            rig.animator->controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        // The triggers were added to a controller the animator already had, so it is bound again
        // to take them up.
        rig.animator->Rebind();
        world.runtime.RegisterTemplate(
            "HeldTool", [](engine::Object& root) { root.AddComponent<VisualToolsBehavior>(); });
        axe = &rig.object->AddComponent<CutingTreesSkill>();
        axe->AxeTemplate = "HeldTool";
        pickaxe = &rig.object->AddComponent<PickaxeSkill>();
        pickaxe->pickaxeTemplate = "HeldTool";
        pickaxe->pickaxeStrongTemplate = "HeldTool";
        hero->cutingTreesSkill = engine::Ref<CutingTreesSkill>(axe);
        hero->pickaxeSkill = engine::Ref<PickaxeSkill>(pickaxe);

        engine::Object& faderObject = world.CreateObject("Fader");
        cover = &faderObject.CreateChild("Cover").AddComponent<engine::ui::Image>();
        cover->color.a = 0.0f;
        cover->GetObject().SetActive(false);
        fader = &faderObject.AddComponent<UIFader>();
        fader->uiElement = cover;
        hub->fadeInGame = fader;
        composer = &world.CreateObject("Composer").AddComponent<WindowMusicController>();
        hub->MusicWindow = composer;
        // The extra 0.1 s carries the clock past the hero's delay; otherwise this putting away
        // could strike a tool that a test's scene has just taken out.
        world.StepSeconds(hero->startDelaySeconds + 0.1f); // the hero's start puts his tools away once
    }

    // A new sprite for each item, so comparing sprite pointers tells which item a hint shows.
    static std::shared_ptr<ItemData> Item(int id) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->sprite = std::make_shared<engine::Sprite>();
        return item;
    }
    void Carry(const std::shared_ptr<ItemData>& item) { rig.bag->AddItem(item, 1, false, false); }
    // Not the opposite of Uncovered(): halfway through a fade, with the cover active at alpha 0.5,
    // both are false. The 0.99 leaves room for float rounding.
    bool Covered() const { return cover->GetObject().ActiveSelf() && cover->color.a > 0.99f; }
    bool Uncovered() const { return !cover->GetObject().ActiveSelf(); }
    bool TriggerSet(const char* name) { return rig.animator->IsTriggerSet(name); }
};
