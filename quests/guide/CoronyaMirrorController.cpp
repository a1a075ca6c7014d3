/*
 * Plays a reading of the mirror: OpenMirror copies the event, takes the hold and starts the
 * MirrorSequence routine, which raises the mirror, shows each line's sprite in the bubble while
 * the dialogue box says it, then puts everything back. Whether that routine is running decides if
 * a new opening is refused and if a deactivation has anything to undo. SaveNewMirrorMessage stands
 * apart from this: it stores the id in the save and shows the HUD notification, which a finished
 * reading hides.
 */
#include "quests/guide/CoronyaMirrorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "player/movement/Movement.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaIRLController.h"

namespace {

bool GuideIsVisiting() {
    HubWindows* hub = HubWindows::Current();
    const CoronyaEventController* events = hub ? hub->GetCoronyaEventController() : nullptr;
    const CoronyaIRLController* irl = events ? events->IRLController() : nullptr;
    return irl && irl->IsShowing();
}

} // namespace

void CoronyaMirrorController::OnStart() {
    // SetBubblePosition works from this stored scale and not from the current one, so the sign it
    // writes on one opening does not carry over into the next.
    if (const engine::SpriteRenderer* image = dialogImage.Get())
        dialogImageInitXScale = image->GetTransform().LocalScale().x;
}

void CoronyaMirrorController::OnDeactivate() {
    if (!reading.IsRunning()) return;
    // Put away mid-reading: the box, the bubble, the pose and the hold all go with it.
    reading.Stop();
    spoken.Abandon();
    ShowBubble(false);
    // True only from the raising of the mirror until its closing, so a reading stopped before or
    // after that does not play the closing animation.
    if (raised)
        if (HeroBody* hero = HeroBody::Current()) hero->CloseMirrorAnimation();
    raised = false;
    hold.Release();
    canShowDialog = false;
}

void CoronyaMirrorController::OpenMirror(std::string_view eventIndex) {
    const std::string index(eventIndex);
    if (reading.IsRunning() || GuideIsVisiting()) {
        engine::Log::Info("The mirror is not opened on " + index + " while Coronya is already talking",
                          &GetObject());
        return;
    }
    // Cleared after every reading, so an id the list lacks shows nothing rather than the last one.
    canShowDialog = false;
    if (const CoronyaEventsData* data = coronyaEventsData.get())
        if (const CoronyaEventsData::Event* found = data->Find(index)) {
            currentEvent = *found;
            canShowDialog = true;
        }
    if (!canShowDialog) return;
    openedEventIndex = index;
    // Taken only once the event is found, so an unknown id leaves the hero free.
    hold.Hold();
    SetBubblePosition();
    engine::Log::Info("Zad reads the mirror's message " + index, &GetObject());
    MirrorOpened.Invoke(openedEventIndex);
    reading = StartRoutine(MirrorSequence());
}

engine::Routine CoronyaMirrorController::MirrorSequence() {
    HeroBody* hero = HeroBody::Current();
    if (engine::Object* camera = focusCamera.Get(); camera && hero) {
        const engine::Vector3 at = hero->GetTransform().Position();
        camera->transform.SetPosition({at.x, at.y + 1.0f, -10.0f});
    }
    if (hero) {
        hero->OpenMirrorAnimation();
        raised = true;
    }
    co_await engine::WaitForSeconds{raiseSeconds};
    ShowBubble(true);
    // A copy, so the loop's references stay valid across the waits even if currentEvent is
    // replaced.
    const std::vector<CoronyaEventsData::Dialog> lines =
        currentEvent ? currentEvent->MirrorDialogs : std::vector<CoronyaEventsData::Dialog>{};
    for (const CoronyaEventsData::Dialog& line : lines) {
        if (engine::SpriteRenderer* image = dialogImage.Get()) image->sprite = line.BubbleSprite;
        // Leaves only the loop: the bubble, the pose and the hold are still given back below.
        if (!HubDialogue::Current()) break;
        const ScriptLine said{line.HeadSprite, line.DialogName, line.DialogKey};
        co_await spoken.Confirmed(said, lineSeconds, betweenLinesSeconds);
    }
    ShowBubble(false);
    co_await engine::WaitForSeconds{betweenLinesSeconds};
    // Looked up again, since the hero found at the start may be gone after the waits.
    if (HeroBody* now = HeroBody::Current()) now->CloseMirrorAnimation();
    raised = false;
    // The hold lasts through the lowering, which gets as long as the raising did.
    co_await engine::WaitForSeconds{raiseSeconds};
    hold.Release();
    if (HubHud* hub = HubHud::Current()) hub->HideMirrorNotification();
    if (engine::Object* camera = focusCamera.Get()) camera->SetActive(false);
    canShowDialog = false;
    engine::Log::Info("Zad puts the mirror away", &GetObject());
}

void CoronyaMirrorController::SetBubblePosition() {
    HeroBody* hero = HeroBody::Current();
    const Movement* mover = hero ? hero->Movement() : nullptr;
    // No hero or no mover counts as facing left.
    const bool right = mover && mover->CurrentFacingHorizontal() == Enums::Direction::Right;
    const float s = dialogImageInitXScale;
    GetTransform().SetLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
    // With s = 0.5, facing right gives this object 1 and the image -0.5; facing left gives -1 and
    // 0.5. If the image sits below this object, the product is -0.5 both ways: the bubble changes
    // sides while its picture is not mirrored.
    if (engine::SpriteRenderer* image = dialogImage.Get())
        image->GetTransform().SetLocalScale({right ? -s : s, s, s});
    if (engine::Object* bubble = dialogBubbleObject.Get(); bubble && hero)
        bubble->transform.SetPosition(hero->GetTransform().Position());
}

void CoronyaMirrorController::ShowBubble(bool shown) {
    if (engine::Object* bubble = dialogBubbleObject.Get()) bubble->SetActive(shown);
}

void CoronyaMirrorController::SaveNewMirrorMessage(const std::string& newIndex) {
    if (HubHud* hub = HubHud::Current()) hub->ShowMirrorNotification();
    // One id is kept, so a newer message replaces an unread one.
    SaveData::current().CoronyaMirrorEvent = newIndex;
}
