/*
 * Builds the whole stage for a talk with the Owl as plain members, so a test only needs to declare
 * one TalkRig. Members initialise in declaration order: the hub, hero, window and clock come
 * first, then the Owl with its child objects and components, then the items and sprites. The
 * constructor body wires these together, activates the Owl and steps two frames. After that a test
 * gives a quest, interacts, reads the lines with simulated key presses, and asks whether the hero
 * is free and the clock runs.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/talk/NPCTalk.h"
#include "player/PlayerController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "screens/journal/JornalWindowController.h"
#include "tests/npc/older/OlderVillagerRig.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <memory>
#include <string>
#include <vector>

// The hub with its menus, a running clock and the give-item window, the hero with a bag, and the
// Owl, an older villager with its head bubble (inside a holder), its hearts and its talk. The hero
// stands in the Owl's zone: it is the one he talks to.
struct TalkRig {
    TestWorld& world;
    engine::InputInjector inject{world.runtime};
    // The clock and window pointers stand ahead of hubRig because its callback fills them in.
    // Declared after it, their nullptr initialisers would run later and wipe what the callback
    // stored.
    TimeController* clock = nullptr;
    NPCInteractionWindow* window = nullptr;
    HubRig hubRig{world, {.menus = true}, [this](HubRig& built) {
                      PlayerController& zad = *built.hero;
                      zad.HintObject = &built.CreateObject("Bubble");
                      zad.HintText = &built.CreateObject("BubbleText").AddComponent<engine::ui::Text>();
                      zad.Hintsprite = &built.CreateObject("BubbleImage").AddComponent<engine::ui::Image>();
                      window = &built.CreateObject("GiveItem").AddComponent<NPCInteractionWindow>();
                      built.hub->npcInteractionWindow = window;
                      clock = &built.CreateObject("Clock").AddComponent<TimeController>();
                      built.hub->timeController = clock;
                  }};
    GameController* hub = hubRig.hub;
    PlayerController* hero = hubRig.hero;
    OlderVillagerRig owl{world, "Owl", {}, {2.0f, 0.0f, 0.0f}};
    NPCController& npc = owl.npc;
    // The holder and the bubble are two objects on purpose: the talk is handed the outer holder,
    // while the villager is handed the ActiveQuestIndicador on the inner object.
    engine::Object& bubbleHolder = owl.root.CreateChild("Bubbles");
    engine::Object& bubbleObject = bubbleHolder.CreateChild("EmotionsBubble");
    engine::SpriteRenderer& icon = bubbleObject.CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
    ActiveQuestIndicador& bubble = bubbleObject.AddComponent<ActiveQuestIndicador>();
    FriendshipController& friendship =
        owl.root.CreateChild("Friendship").AddComponent<FriendshipController>();
    NPCTalk& talk = owl.root.AddComponent<NPCTalk>();
    std::shared_ptr<ItemData> stone = Item(128, "Stone");
    std::shared_ptr<ItemData> apple = Item(2, "Apple");
    std::shared_ptr<ItemData> benchKit = Item(9, "Bench Kit");
    std::shared_ptr<engine::Sprite> happy = engine::Sprite::Create("happy", 8, 8);
    std::shared_ptr<engine::Sprite> scare = engine::Sprite::Create("scare", 8, 8);

    // The parameter hides the member of the same name, but both refer to the same world. The
    // wiring is done before the Owl is activated, so its start-up already finds the bubble,
    // hearts, name and journal entry.
    explicit TalkRig(TestWorld& world) : world(world) {
        SaveData::current().currentChapter = 1;
        hero->HintObject->SetActive(false);
        bubble.picture = engine::Ref<engine::SpriteRenderer>(&icon);
        bubble.happyExpretion = happy;
        bubble.scareExpretion = scare;
        bubble.alertExpretion = bubble.coinsExpretion = bubble.thinkingExpretion =
            engine::Sprite::Create("mark", 8, 8);
        npc.npcName = "Owl";
        npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&bubble);
        npc.frindshipController = engine::Ref<FriendshipController>(&friendship);
        friendship.NPC = engine::Ref<engine::Object>(&owl.root);
        talk.bubbleObject = engine::Ref<engine::Object>(&bubbleHolder);
        hubRig.journal->friends.frinedsJornal.push_back({"Owl", nullptr});
        hero->npcNameToInteract = "Owl";
        owl.Activate();
        world.StepFrames(2);
    }

    // The sprite takes the item's name too, so items with different names get sprites that can be
    // told apart.
    static std::shared_ptr<ItemData> Item(int id, const std::string& name) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->name = name;
        item->sprite = engine::Sprite::Create(name, 8, 8);
        return item;
    }

    // The Owl's quest list of one quest; the villager reads it at once.
    std::shared_ptr<QuestSaveData> GiveQuest(Enums::TypeOfQuest type,
                                             std::vector<std::string> lines = {"ask"}) {
        // Each call makes a new list holding just this quest, which replaces the Owl's former
        // list. The key is the same every time, so two quests from two calls cannot be told apart
        // by it. The returned pointer is the quest in the list, so a test can go on changing it.
        auto quest = std::make_shared<QuestSaveData>();
        quest->name = quest->IdKey = "OWL_TEST";
        quest->quest.type = type;
        // Only a Gather quest asks for items, here two stones; the other types keep their default
        // item list.
        if (type == Enums::TypeOfQuest::Gather) quest->quest.items = {{stone, 2}};
        for (std::string& key : lines)
            quest->quest.dialogueNpc.push_back(Line(std::move(key)));
        quest->quest.dialogueNpcQuestCompleted = {Line("thanks")};
        quest->rewards.items = {benchKit};
        quest->rewards.money = 10;
        quest->rewards.qntOfHearts = 1;
        auto list = std::make_shared<NpcQuestController>();
        list->_quest = {quest};
        npc.questList = list;
        talk.NpcQuestCheck();
        return quest;
    }

    // A line of the Owl's own, with no portrait or picture of its own.
    static DialogueNPCs Line(std::string key, Enums::NPCAnimations animation = Enums::NPCAnimations::Idle) {
        DialogueNPCs line;
        line.keyTextToTranslate = std::move(key);
        line.dialogueAnimation = animation;
        return line;
    }

    // Sets the name again first, so the call addresses the Owl even if a test has changed or
    // cleared it since.
    void Interact() {
        hero->npcNameToInteract = "Owl";
        npc.CheckInteraction();
    }
    // A key press, as the dialogue box waits for one.
    void Press() {
        // One frame passes with the key down and one with it up. Without the second, the next call
        // would find the key still held and give no new press.
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
    // Steps `seconds`, pressing a key now and then so that every line is read.
    void Read(float seconds) {
        // The time is rounded up to half-second rounds, and each round adds the two frames of a
        // press. Read(1.2f) runs at t = 0, 0.5 and 1.0, so it lasts 1.5 s plus six frames. Zero
        // does nothing.
        for (float t = 0.0f; t < seconds; t += 0.5f) {
            world.StepSeconds(0.5f);
            Press();
        }
    }
    // The hero is free only when no hold at all is left, whichever system took it.
    bool Free() const { return hero->currentPlayerActionsCalls.empty(); }
    bool ClockRuns() const { return clock->Enabled(); }
    // Lists the remaining holds with a space after each, so holds A and B give "A B " and a free
    // hero gives an empty string.
    std::string Keys() const {
        std::string keys;
        for (const std::string& key : hero->currentPlayerActionsCalls)
            keys += key + " ";
        return keys;
    }
};
