/*
 * Adds the tower's overlay to a canvas and stores references to its parts on the GameController,
 * through which the rest of the game can reach them. AddTowerHud builds the dark meter and the
 * room name banner, whose visible parts start inactive under an active holder that carries the
 * controller. AddTowerWindows builds two yes/no windows with one shared builder, which also enters
 * each window in the WindowsController on the hub object.
 */
#include "content/scenes/boot/TowerHud.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "content/names/DataPaths.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "tower/blocks/DarkLevelController.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNamesScriptable.h"
#include "tower/hub/TicketPuzzleWindowController.h"

namespace content {

namespace {

// The banner: a wooden plate at the top middle of the screen with the room's name on it, in the
// HUD's band over the room, so it hides none of the room's walls and doors.
void AddBanner(engine::Object& canvas, GameController& hub) {
    engine::Object& holder = AddRect(canvas, "PuzzleNameDisplay", {0.5f, 1.0f}, {0.5f, 1.0f}, {10.0f, 10.0f});
    PuzzleNameDisplayController& banner = holder.AddComponent<PuzzleNameDisplayController>();
    banner.puzzleNames = engine::Resources::Load<PuzzleNamesScriptable>(TowerRoomNamesPath);
    // The holder is a small anchor point on the screen's top edge, and the panel hangs from its
    // centre. With a height of 96 and an offset of -58, the plate runs from 10 to 106 units below
    // that edge.
    engine::Object& panel =
        AddRect(holder, "PuzzleNamePanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {560.0f, 96.0f}, {0.0f, -58.0f});
    AddFrame(panel, art::PlateSprite).raycastTarget = false;
    engine::ui::Text& name = AddTextBox(panel, "PuzzleName", "", 40.0f, {0.05f, 0.1f}, {0.95f, 0.9f});
    Translate(name, "Tower_Room_Blocks");
    engine::ui::CanvasGroup& group = panel.AddComponent<engine::ui::CanvasGroup>();
    // Hidden in two ways, by zero alpha and by the inactive panel below, so showing the banner
    // takes both activating the panel and raising the alpha.
    group.SetAlpha(0.0f);
    group.interactable = false;
    panel.SetActive(false);
    banner.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&group);
    // The controller changes the translation component and not the raw text, so the name must have
    // been through Translate first; without that component the list is left as it was.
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
    // Stretched over the holder but 12 narrower and 18 lower than it, so the fill is 240 by 30
    // inside the 252 by 48 back, and one step of a fifth uncovers 48 units. It is created after
    // the back so that it draws on top.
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
    // Only the two images are switched off; the holder with the controller stays active, so the
    // meter can still run and turn them on.
    back.SetActive(false);
    fill.SetActive(false);
    hub.darkCounter = engine::Ref<DarkLevelController>(&meter);
}

// A yes/no question in a shaded window, its yes button first in the focus.
struct YesNoWindow {
    // References to objects that live in the canvas tree. The struct owns nothing and is meant for
    // wiring straight after the build, not for keeping.
    WindowManager& window;
    engine::ui::Button& yes;
    engine::ui::Button& no;
};
YesNoWindow AddYesNoWindow(engine::Object& canvas, engine::Object& hubObject, const std::string& name,
                           const std::string& titleKey, const std::string& questionKey) {
    ShadedWindow shown = AddShadedWindow(canvas, name, "Ticket", 700.0f, 400.0f);
    Translate(shown.title, titleKey);
    engine::ui::Text& question =
        AddTextBox(shown.frame, name + "Question", "", 36.0f, {0.08f, 0.42f}, {0.92f, 0.8f});
    Translate(question, questionKey);
    engine::ui::Button& yes = AddButton(shown.frame, name + "Yes", "Yes", 0.3f, 0.2f, 200.0f, 72.0f);
    Translate(LabelOf(yes), "Ticket_Yes");
    engine::ui::Button& no = AddButton(shown.frame, name + "No", "No", 0.7f, 0.2f, 200.0f, 72.0f);
    Translate(LabelOf(no), "Ticket_No");
    ChainHorizontally({&yes, &no});
    shown.window.StartButon = engine::Ref<engine::Object>(&yes.GetObject());
    // All windows share one WindowsController on the hub object. The first call adds it if there
    // is none and later calls find it, so the ticket window is listed ahead of the fairy's; adding
    // one per window would split the list.
    WindowsController* stack = hubObject.GetComponent<WindowsController>();
    if (!stack) stack = &hubObject.AddComponent<WindowsController>();
    stack->windows.push_back(engine::Ref<WindowManager>(&shown.window));
    return {shown.window, yes, no};
}

} // namespace

void AddTowerWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    // The ticket pedestal's question: its buttons are bound by the pedestal each time it asks.
    YesNoWindow ticket =
        AddYesNoWindow(canvas, hubObject, "TicketPuzzleWindow", "Ticket_Title", "Ticket_Pedestal_Question");
    // Sits on the window's own object and gathers the window and both buttons, so the hub needs
    // just this one reference to ask the question.
    TicketPuzzleWindowController& asks =
        ticket.window.GetObject().AddComponent<TicketPuzzleWindowController>();
    asks.confirmationWindow = engine::Ref<WindowManager>(&ticket.window);
    asks.confirmationButton = engine::Ref<engine::ui::Button>(&ticket.yes);
    asks.cancelButton = engine::Ref<engine::ui::Button>(&ticket.no);
    hub.ticketPuzzleWindowController = engine::Ref<TicketPuzzleWindowController>(&asks);
    // The fairy's offer of a ticket: her answers are bound by the fairy as she asks.
    YesNoWindow fairy = AddYesNoWindow(canvas, hubObject, "CoronyaConfirmationWindow", "Ticket_Title",
                                       "Fairy_Ticket_Question");
    // This window has no controller of its own: the hub holds the window and the buttons' objects
    // directly, so code that binds an answer has to fetch the Button component from them.
    hub.coronyaConfirmationWindow = engine::Ref<WindowManager>(&fairy.window);
    hub.coronyaYesButton = engine::Ref<engine::Object>(&fairy.yes.GetObject());
    hub.coronyaNoButton = engine::Ref<engine::Object>(&fairy.no.GetObject());
}

void AddTowerHud(engine::Object& canvas, GameController& hub) {
    AddDarkMeter(canvas, hub);
    AddBanner(canvas, hub);
}

} // namespace content
