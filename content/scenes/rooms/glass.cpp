/*
 * Builds the glass room: a statue with a magnifying glass, a second glass to take from a plinth
 * and a plaque to read. The controller gets Refs to both glasses and to the group with the floor
 * circle, and is turned on once everything is placed. Reading the plaque tells the controller
 * first and then brings up the floor's completion item.
 */
#include "content/kit/TowerWays.h"
#include "content/kit/WalkInRooms.h"

// The glass room.
namespace content::walkinrooms {

void BuildGlassScene(engine::Scene& scene) {
    PrepareRoom(scene, GlassPuzzleScene, {0.0f, -4.0f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.72f, 0.72f, 0.8f, 1.0f});
    art::BuildGround(scene, Hall({0.0f, 0.0f}, 11, 9, 41));
    engine::Object& roomObject = scene.CreateObject("GlassRoom");
    roomObject.SetActive(false);
    GlassRoomController& glass = roomObject.AddComponent<GlassRoomController>();
    glass.RoomIndex = GlassPuzzleRoomIndex;

    engine::Object& statue = scene.CreateObject("GlassStatue");
    statue.transform.SetPosition({0.0f, 1.5f, 0.0f});
    AddLook(statue, "Blocks.Statue");
    AddWall(scene, "GlassStatueFoot", {0.0f, 1.7f, 0.0f}, {1.2f, 0.5f});
    engine::Object& onStatue = scene.CreateObject("StatueGlass");
    onStatue.transform.SetPosition({0.0f, 3.2f, 0.0f});
    AddLook(onStatue, "Item.MagnifyingGlass", 1.8f);
    glass.StatueGlass = engine::Ref<engine::Object>(&onStatue);

    // The glass to take, on a plinth before the statue, and the plaque that tells its story.
    const OpenReward pickUp = AddOpenReward(scene, {2.5f, 0.6f, 0.0f}, 5);
    // Turned on here because this item is there to be taken from the beginning and waits for no
    // event.
    pickUp.item.SetActive(true);
    engine::Object& container = AddGroup(scene, "GlassContainer", true);
    AddFloorPiece(container, "GlassCircle", "ChangeDir.Goal", {2.5f, -0.6f, 0.0f}, 2);
    glass.ItemContainer = engine::Ref<engine::Object>(&container);
    // This field and the next point to the same object, so a change made through one shows in the
    // other.
    glass.ItemScource = engine::Ref<engine::Object>(&pickUp.item);
    glass.ItemScourceGlass = engine::Ref<engine::Object>(&pickUp.item);
    engine::Object& plaque = scene.CreateObject("GlassPlaque");
    plaque.transform.SetPosition({-2.5f, -0.4f, 0.0f});
    AddLook(plaque, "Glass.Plaque");
    AddWall(scene, "GlassPlaqueFoot", {-2.5f, -0.3f, 0.0f}, {0.5f, 0.3f});
    const engine::Ref<GlassRoomController> glassRef(&glass);
    // The floor's completion item, at the statue's foot once the plaque is read.
    std::function<void()> showPrize = AddFloorPrize(scene, GlassPuzzleRoomIndex, {0.0f, -0.8f, 0.0f});
    // The callable that shows the prize is copied into the listener, which runs after this
    // function has returned. If the controller is gone, the prize is not shown either.
    AddInteractable(plaque, {1.4f, 1.4f}).InteractionReceived.AddListener([glassRef, showPrize] {
        if (!glassRef) return;
        glassRef->CompleteRead();
        showPrize();
    });
    AddGoldenGlassDoorway(scene, {-4.0f, 4.1f, 0.0f});
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
