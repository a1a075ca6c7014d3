#pragma once
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/CapturingAnalytics.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What every tower and puzzle room meets of the rest of the game, in one frame: the hub (with its
// analytics manager and a sound service), the input hub and the hero with a bag, registered in one
// registry, and a blank save record in play. Sounds are recorded by id (the service's table is
// empty, so each id asked for is logged), analytics events by a capturing back-end, and the hero's
// blocker keys are his own list. The hub has started when `alsoBuild` adds a test's room objects,
// all in one frame; their start calls come with the test's next step.
class TowerRig {
public:
    explicit TowerRig(TestWorld& world, const std::function<void(TowerRig&)>& alsoBuild = {}) : world(world) {
        SaveData::current(std::make_shared<SaveData>());
        auto backEnd = std::make_unique<engine::CapturingAnalytics>();
        analytics = backEnd.get();
        engine::Analytics::Install(std::move(backEnd));

        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        sounds = &hubObject.AddComponent<AudioManagerController>();
        sounds->configuration = std::make_shared<AudioSettingsConfiguration>();
        analyticsManager = &hubObject.AddComponent<AnalyticsManager>();
        hub = &hubObject.AddComponent<GameController>();
        hub->gameData = data;
        hub->AudioPoolController = sounds;
        hub->AnalyticsController = analyticsManager;
        hub->bellHour = -1; // the hub's own hour sounds stay out of the recordings
        hub->nightHour = -1;
        input = &world.CreateObject("Input").AddComponent<InputController>();
        input->gameData = data;
        hub->inputController = input;
        hero = &world.CreateObject("Zad").AddComponent<PlayerController>();
        hero->GetObject().tag = "Player";
        hero->gameData = data;
        hero->inventory = bag;
        data->SetPlayer(engine::Ref<PlayerController>(hero));
        data->SetInputController(engine::Ref<InputController>(input));
        world.runtime.EndBuild();
        // The hub starts first, as the persistent scene does long before any room: its start sets
        // the floor and reports the game start, which no tower test is about.
        world.StepFrames(1);
        analytics->events.clear();
        if (!alsoBuild) return;
        world.runtime.BeginBuild(&world.TestScene());
        alsoBuild(*this);
        world.runtime.EndBuild();
    }
    ~TowerRig() {
        engine::Analytics::Install(nullptr);
        SaveData::current(nullptr);
    }
    TowerRig(const TowerRig&) = delete;
    TowerRig& operator=(const TowerRig&) = delete;

    engine::Object& CreateObject(const std::string& name) { return world.CreateObject(name); }

    // A room's save keeper on the room's own object, as its scene gives it one.
    static SavePuzzleController& AddSaveKeeper(engine::Object& room, int index, const std::string& quest) {
        SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
        save.RoomIndex = index;
        save.questName = quest;
        return save;
    }
    // An object the room shows later, such as its reward or its coin.
    engine::Object& CreateHidden(const std::string& name) {
        engine::Object& object = world.CreateObject(name);
        object.SetActive(false);
        return object;
    }

    // A room's plain cage.
    CageItemPuzzles& CreateCage() { return world.CreateObject("Cage").AddComponent<CageItemPuzzles>(); }
    // The room's reward and coin, both hidden, handed to the room's fields of those names.
    template <class Room> void HandRewardTo(Room& room, engine::Object*& item, engine::Object*& coin) {
        item = &CreateHidden("Reward");
        coin = &CreateHidden("Coin");
        room.item = engine::Ref<engine::Object>(item);
        room.coin = engine::Ref<engine::Object>(coin);
    }

    // The hero given a body, a capsule and a mover driving that body, as the walking rooms need him.
    Movement& GiveHeroAMover(engine::Rigidbody2D*& body) {
        engine::Object& zad = hero->GetObject();
        body = &zad.AddComponent<engine::Rigidbody2D>();
        zad.AddComponent<engine::CapsuleCollider2D>();
        Movement& mover = zad.AddComponent<Movement>();
        mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(body);
        hero->movement = engine::Ref<Movement>(&mover);
        return mover;
    }

    std::vector<TowerQuestSaveData>& Records() const { return SaveData::current().Dungeonquest; }
    static TowerQuestSaveData Record(int id, const std::string& label, int done, int statue, int item) {
        TowerQuestSaveData record;
        record.ID = id;
        record.QuestName = label;
        record.IsItDone = done;
        record.ShowedStatue = statue;
        record.ItemColected = item;
        return record;
    }

    // Times the sound was asked for.
    int Played(const std::string& id) const { return world.log.Count("There is no audio with id: " + id); }
    std::vector<std::string> AnalyticsSent() const { return analytics->Names(); }
    bool Holds(const std::string& key) const { return hero->IsHeld(key); }
    const std::vector<std::string>& HeldKeys() const { return hero->currentPlayerActionsCalls; }

    TestWorld& world;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    std::shared_ptr<ItemsInventory> bag = std::make_shared<ItemsInventory>();
    GameController* hub = nullptr;
    AudioManagerController* sounds = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    InputController* input = nullptr;
    PlayerController* hero = nullptr;
    engine::CapturingAnalytics* analytics = nullptr;
};
