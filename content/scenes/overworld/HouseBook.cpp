/*
 * Stands a book on its pedestal at the given place and lets an interaction within a 0.9 by 0.9
 * area open the window of its BookController.
 */
#include "content/scenes/overworld/HouseBook.h"
#include "cinematics/tutorials/BookController.h"
#include "content/art/BooksArt.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "player/interaction/InteractionSource.h"

namespace content {

void AddHouseBook(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& bookObject = scene.CreateObject("PictureBook");
    bookObject.transform.SetPosition(at);
    AddLook(bookObject, art::LostBookOnPedestal(0));
    BookController& book = bookObject.AddComponent<BookController>();
    // Checked at each interaction, so one that comes after the controller is gone does nothing.
    const engine::Ref<BookController> bookRef(&book);
    AddInteractable(bookObject, {0.9f, 0.9f}).InteractionReceived.AddListener([bookRef] {
        if (BookController* shown = bookRef.Get()) shown->OpenWindow();
    });
}

} // namespace content
