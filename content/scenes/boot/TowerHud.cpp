#include "content/scenes/boot/TowerHud.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "tower/blocks/DarkLevelController.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNamesScriptable.h"

namespace content {

namespace {

// The banner: a wooden plate across the upper middle of the screen with the room's name on it.
void AddBanner(engine::Object& canvas, GameController& hub) {
    engine::Object& holder = AddRect(canvas, "PuzzleNameDisplay", {0.5f, 1.0f}, {0.5f, 1.0f}, {10.0f, 10.0f});
    PuzzleNameDisplayController& banner = holder.AddComponent<PuzzleNameDisplayController>();
    banner.puzzleNames = engine::Resources::Load<PuzzleNamesScriptable>(TowerRoomNamesPath);
    engine::Object& panel =
        AddRect(holder, "PuzzleNamePanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {560.0f, 96.0f}, {0.0f, -170.0f});
    AddFrame(panel, art::PlateSprite).raycastTarget = false;
    engine::ui::Text& name = AddTextBox(panel, "PuzzleName", "", 40.0f, {0.05f, 0.1f}, {0.95f, 0.9f});
    Translate(name, "Tower_Room_Blocks");
    engine::ui::CanvasGroup& group = panel.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.interactable = false;
    panel.SetActive(false);
    banner.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&group);
    if (TextTranslate* text = name.GetObject().GetComponent<TextTranslate>())
        banner.textToChange = {engine::Ref<TextTranslate>(text)};
    hub.puzzleNameDisplayController = engine::Ref<PuzzleNameDisplayController>(&banner);
}

// The dark meter: a slate bar at the top left that fills one fifth per step.
void AddDarkMeter(engine::Object& canvas, GameController& hub) {
    engine::Object& holder =
        AddRect(canvas, "DarkCounter", {0.0f, 1.0f}, {0.0f, 1.0f}, {252.0f, 48.0f}, {150.0f, -60.0f});
    DarkLevelController& meter = holder.AddComponent<DarkLevelController>();
    engine::Object& back = AddRect(holder, "DarkCounterOff", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::ui::Image& backImage = back.AddComponent<engine::ui::Image>();
    backImage.sprite = art::Art("Blocks.Meter.Back");
    backImage.raycastTarget = false;
    engine::Object& fill = AddRect(holder, "DarkCounterOn", {0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -18.0f});
    engine::ui::Image& fillImage = fill.AddComponent<engine::ui::Image>();
    fillImage.sprite = art::Art("Blocks.Meter.Fill");
    fillImage.type = engine::ui::ImageType::Filled;
    fillImage.fillMethod = engine::ui::FillMethod::Horizontal;
    fillImage.SetFillAmount(0.0f);
    fillImage.raycastTarget = false;
    meter.onSprite = engine::Ref<engine::ui::Image>(&fillImage);
    meter.offSprite = engine::Ref<engine::ui::Image>(&backImage);
    meter.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    back.SetActive(false);
    fill.SetActive(false);
    hub.darkCounter = engine::Ref<DarkLevelController>(&meter);
}

} // namespace

void AddTowerHud(engine::Object& canvas, GameController& hub) {
    AddDarkMeter(canvas, hub);
    AddBanner(canvas, hub);
}

} // namespace content
