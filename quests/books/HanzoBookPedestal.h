#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/ScreenCover.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Object;
}
class InteractionSource;
class ItemData;
class NPCInteractionWindow;

// The pedestal of one of Hanzo's lost books: once the pedestals are lit it takes its book from the
// bag through the give-item window, and afterwards opens the book in the reading window.
class HanzoBookPedestal final : public engine::Component {
public:
    static constexpr const char* HeroKey = "HanzoBookPedestal";

    int bookID = 0;
    engine::Ref<engine::Object> pedestalBookObject;
    std::shared_ptr<ItemData> bookItemData;
    engine::Ref<InteractionSource> interactionTrigger;
    int bookDiscovered = 0;
    int bookTaken = 0;
    int bookReturned = 0;
    bool canActivate = false;
    static bool isGivingItem; // a hand-over runs at one of the pedestals
    bool itemSelectorIsShaking = false;

    void SetupPedestal();
    void PedestalInteraction();
    void OpenBook();
    void OpenItemSelection();
    void CheckItemSelected();
    void SaveBookData();
    void HashSavedBookData();
    void PutBookOnPedestal();
    void CloseItemSelection();
    bool IsListeningToWindow() const { return itemGiven.IsConnected() || windowClosed.IsConnected(); }
    bool IsGiving() const { return giving.IsRunning(); }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine GiveItemSequence();
    // The window closed by the player without the book: the pedestal stops listening to it, so a
    // later give-item window of a quest or a statue never runs this hand-over.
    void WindowClosed();
    void StopListening();
    void GiveControlsBack();
    NPCInteractionWindow* Window() const;

    HeroHold hold{HeroKey};
    ScreenCover cover;
    engine::Subscription pedestalsLit;
    engine::Subscription itemGiven;
    engine::Subscription windowClosed;
    engine::RoutineSlot giving;
    bool started = false;
};
