#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class InventoryItem;
class ItemSource;

// The hub's table of items left in the world: where each lies, in which scene, and until when. An
// item whose scene loads again before its time is up comes back where it lay. Kept in memory only.
class DropedItemsController final : public engine::Component {
public:
    using Clock = std::chrono::system_clock;
    static constexpr int FreeIndex = 999999;

    struct ObjectInScene {
        std::shared_ptr<InventoryItem> item; // the world source's own stack, so a partial pick-up shows
        engine::Vector3 objectTransform;
        Clock::time_point dropedTime; // the expiry moment, by the wall clock
        std::string sceneName;
        int index = FreeIndex; // the slot's own position while taken
        engine::Ref<engine::Object> objectInScene;
        // Left by the hero: created again when its scene loads. A pickup placed by its scene is not,
        // as the scene brings it back itself.
        bool dropped = false;

        ObjectInScene() = default;
        ObjectInScene(std::shared_ptr<InventoryItem> item, engine::Vector3 position, Clock::time_point time,
                      std::string scene, int index, engine::Ref<engine::Object> object)
            : item(std::move(item)), objectTransform(position), dropedTime(time), sceneName(std::move(scene)),
              index(index), objectInScene(std::move(object)) {}
        bool IsFree() const { return index == FreeIndex; }
    };

    int minutesToDisapear = 1;
    std::vector<ObjectInScene> objectsInScene = std::vector<ObjectInScene>(4);
    // The wall clock; tests put their own here.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    // Takes a free slot, or evicts the item with the least time left (its object goes at once).
    // Returns the slot's position; -1 only when the table has no slot at all.
    int AddAnObjectToTheList(ItemSource& source);
    void RemoveAnObjectToTheList(int index);
    // After a scene load: brings back the items of that scene whose time is not up, frees the rest.
    void CheckTimes();
    int TakenSlots() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Free(ObjectInScene& slot);
    engine::Routine Subscribe();
    void Respawn(ObjectInScene& slot);

    engine::Subscription sceneLoaded;
};
