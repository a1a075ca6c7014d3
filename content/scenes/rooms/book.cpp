/*
 * Builds the book room round one chain of events. Using the book on the pedestal calls the
 * controller's CompleteRead; when the waiter's event fires the stone door opens, and the door's
 * own opened event brings in the floor prize. The controller is handed references to the objects
 * it works on while its room object is switched off, and the room object is switched on last.
 */
#include "content/kit/TowerWays.h"
#include "content/kit/WalkInRooms.h"

// The book room.
namespace content::walkinrooms {

void BuildBookScene(engine::Scene& scene) {
    PrepareRoom(scene, BookPuzzleScene, {0.0f, -5.0f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.7f, 0.66f, 0.72f, 1.0f});
    art::BuildGround(scene, Hall({0.0f, 0.0f}, 13, 10, 40));
    AddLamp(scene, {-3.6f, 3.6f, 0.0f});
    AddLamp(scene, {3.6f, 3.6f, 0.0f});
    engine::Object& roomObject = scene.CreateObject("BookRoom");
    // Switched off before the controller is added, so that the controller does not start while its
    // door, waiter and book fields are still empty.
    roomObject.SetActive(false);
    BookControllerPuzzle& book = roomObject.AddComponent<BookControllerPuzzle>();
    book.RoomIndex = BookPuzzleRoomIndex;

    Door& door = AddStoneDoor(scene, "BookDoor", {0.0f, 5.0f, 0.0f}, {2.0f, 1.0f});
    book.doorEnter = engine::Ref<Door>(&door);
    engine::Object& doorway = AddGroup(scene, "Doorway", false);
    AddFloorPiece(doorway, "DoorwayGlow", "Raglan.Tile.Blue", {0.0f, 4.3f, 0.0f}, 3);
    book.doorEnterObjerct = engine::Ref<engine::Object>(&doorway);
    book.Camdoor = engine::Ref<engine::Object>(&AddCamera(roomObject, "CamDoor", {0.0f, 10.0f, 0.0f}, 4.0f));
    engine::Object& waiterObject = roomObject.CreateChild("ReadingEnd");
    Waiter& waiter = waiterObject.AddComponent<Waiter>();
    const engine::Ref<Door> doorRef(&door);
    // The listener outlives this function, so it keeps its own copy of the reference and tests it
    // on each call.
    waiter.actionsAfterWait.AddListener([doorRef] {
        if (doorRef) doorRef->Open();
    });
    book.waiterCutscene = engine::Ref<Waiter>(&waiter);
    // The book cages nothing: the floor's completion item lies before the door it opens.
    door.DoorOpenedEvent.AddListener(AddFloorPrize(scene, BookPuzzleRoomIndex, {0.0f, 3.0f, 0.0f}));

    engine::Object& pedestal = scene.CreateObject("BookPedestal");
    pedestal.transform.SetPosition({0.0f, 0.0f, 0.0f});
    AddLook(pedestal, "Blocks.BookPedestal");
    AddWall(scene, "BookPedestalFoot", {0.0f, 0.2f, 0.0f}, {1.2f, 0.4f});
    engine::Object& reading = pedestal.CreateChild("BookInteraction");
    const engine::Ref<BookControllerPuzzle> bookRef(&book);
    // The area is 1.6 across and the solid foot 1.2, so a player stopped by the foot's side still
    // stands within reach of the book.
    AddInteractable(reading, {1.6f, 1.6f}).InteractionReceived.AddListener([bookRef] {
        if (bookRef) bookRef->CompleteRead();
    });
    book.interactionBook = engine::Ref<engine::Object>(&reading);
    engine::Object& read = AddGroup(scene, "BookRead", false);
    AddFloorPiece(read, "ReadGlow", "Raglan.Tile.Blue", {0.0f, -0.6f, 0.0f}, 2);
    book.bookColliderObject = engine::Ref<engine::Object>(&read);
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
