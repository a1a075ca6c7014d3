/*
 * Runs the Hanoi room from opening the board to recording the solve. Opening shows the board and
 * takes the window; closing returns a held disk, copies the stacks into the room and frees the
 * window after a delay. CheckPuzzleCompleted looks at the control pillar alone and, when it is
 * solved, saves, closes the board and raises Solved. The disks' local positions and the pillars'
 * slots are what the room copy is built from, so they must be settled before it is made.
 */
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPilar.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

// In a room already solved, the item shows until it is taken and the coin shows after that; in an
// unsolved room both stay as they are.
void HanoiPuzzleController::OnStart() {
    SavePuzzleController* save = saveController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    const bool taken = save->CheckItemStatus();
    SetShown(item, !taken);
    SetShown(coin, taken);
}

void HanoiPuzzleController::OpenPuzzle() {
    if (open) return;
    SetShown(colliderPuzzleFinished, true);
    // A board reopened within half a second of closing still has a release pending, which would
    // otherwise fire while the board is open.
    releaseRoutine.Stop();
    window.Open([this] { ClosePuzzle(); });
    for (const engine::Ref<engine::Object>& shown :
         {puzzleCanvas, puzzlePointer, exitButton, cameraBigScreenPuzzle})
        SetShown(shown, true);
    open = true;
}

void HanoiPuzzleController::ClosePuzzle() {
    const engine::Object* pointerObject = puzzlePointer.Get();
    bool held = false;
    for (const engine::Ref<engine::Object>& d : {bigDisk, mediumDisk, smallDisk}) {
        // A disk is in hand when its parent carries the Player tag.
        const engine::Transform* parent = d ? d->transform.Parent() : nullptr;
        if (parent && parent->GetObject().CompareTag("Player")) held = true;
    }
    if (held && pointerObject) {
        // The disks go back under the pointer's parent before the reset, because Reset writes
        // local positions, which would be wrong under the moving pointer.
        for (const engine::Ref<engine::Object>& d : {bigDisk, mediumDisk, smallDisk})
            if (engine::Object* o = d.Get()) o->transform.SetParent(pointerObject->transform.Parent(), true);
        ResetPuzzle();
    }
    // Comes after a possible reset, so the room shows the restored stacks and not a disk in
    // mid-air.
    MirrorIntoRoom();
    window.Close();
    for (const engine::Ref<engine::Object>& hidden :
         {puzzleCanvas, puzzlePointer, exitButton, cameraBigScreenPuzzle})
        SetShown(hidden, false);
    open = false;
    releaseRoutine = StartRoutine(ReleaseLater());
    SetShown(colliderPuzzleFinished, !isPuzzleFinished);
}

engine::Routine HanoiPuzzleController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseDelaySeconds};
    window.Release();
}

// The disk type picks the platform and the slot picks the offset. Empty pillars are visited too,
// since their go-up collider has to drop to the empty height.
void HanoiPuzzleController::MirrorIntoRoom() {
    const engine::Vector3 offsets[3] = {offsetFirstPlatform, offsetMiddlePlatform, offsetFinalPlatform};
    for (std::size_t i = 0; i < pilar.size(); ++i) {
        const HanoiPilar* p = pilar[i].Get();
        if (!p) continue;
        for (std::size_t slot = 0; slot < p->disksWithin.size(); ++slot) {
            const HanoiDisk* d = p->disksWithin[slot].Get();
            if (!d) continue;
            engine::Object* platform = nullptr;
            switch (d->diskType) {
            case HanoiDisk::DiskType::Big:
                platform = bigDiskReplica.Get();
                break;
            case HanoiDisk::DiskType::Medium:
                platform = mediumDiskReplica.Get();
                break;
            case HanoiDisk::DiskType::Small:
                platform = smallDiskReplica.Get();
                break;
            case HanoiDisk::DiskType::None:
                break;
            }
            // The offset is subtracted: with the default of -0.1 for slot 1, a disk at y 0.5 puts
            // its platform at 0.6. Slots above the third get no offset.
            const engine::Vector3 offset = slot < 3 ? offsets[slot] : engine::Vector3{};
            if (platform) platform->transform.SetLocalPosition(d->GetTransform().LocalPosition() - offset);
        }
        // A pillar without a collider is logged and passed over; its platforms are already placed
        // and the remaining pillars still get their turn.
        if (i >= colliderToGoUp.size()) {
            engine::Log::Error("HanoiPuzzleController " + GetObject().name +
                                   " has no go-up collider for pillar " + std::to_string(i),
                               &GetObject());
            continue;
        }
        if (engine::Object* goUp = colliderToGoUp[i].Get()) {
            engine::Vector3 at = goUp->transform.LocalPosition();
            at.y = HanoiRules::GoUpHeight(p->Stack(), yPosInitial, yPosColliders);
            goUp->transform.SetLocalPosition(at);
        }
    }
}

void HanoiPuzzleController::ResetPuzzle() {
    for (const engine::Ref<HanoiPilar>& p : pilar)
        if (HanoiPilar* target = p.Get()) target->Reset();
}

void HanoiPuzzleController::CheckPuzzleCompleted() {
    const HanoiPilar* control = pilarToControlPlatforms.Get();
    if (!control || !HanoiRules::IsSolved(control->Stack())) {
        // The flag follows the control pillar, so a check that finds it unsolved takes an earlier
        // finish back.
        isPuzzleFinished = false;
        return;
    }
    engine::Log::Info("Puzzle Completed");
    pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(PedestalComplete, 0.0f, 1.0f, PedestalFadeSeconds));
    if (SavePuzzleController* save = saveController.Get()) save->savePuzzleCompleted();
    ClosePuzzle();
    isPuzzleFinished = true;
    // ClosePuzzle set this collider while the finished flag could still be false, which shows it,
    // so it is hidden again here.
    SetShown(colliderPuzzleFinished, false);
    Solved.Invoke();
}

void HanoiPuzzleController::OnDeactivate() {
    if (open) window.Close();
    // Released even when the board is closed, since a recent close may still be waiting out its
    // delay.
    window.Release();
    open = false;
}

void HanoiPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
