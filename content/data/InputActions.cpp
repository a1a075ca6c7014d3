#include "content/data/InputActions.h"
#include "engine/core/Resources.h"
#include "engine/input/InputActionAsset.h"
#include <initializer_list>
#include <string>

namespace content {

namespace {

constexpr const char* Pad = "Gamepad";
constexpr const char* Keys = "Keyboard&Mouse";

struct ButtonAction {
    const char* name;
    std::initializer_list<const char*> keys;    // keyboard controls
    std::initializer_list<const char*> buttons; // gamepad controls
};

// The hero walks with the stick, the pad's cross and the keys; the menus only with the stick, the
// cross and the arrows, so that letters typed into the name window never move the focus.
void AddStickAction(engine::InputActionAsset& asset, const char* map, const char* action, bool letters) {
    asset.AddAction(map, action, engine::InputActionType::Value, "Vector2");
    asset.AddBinding(map, action, "<Gamepad>/leftStick", Pad);
    asset.AddBinding(map, action, "<Gamepad>/dpad", Pad);
    asset.AddComposite2D(map, action, "<Keyboard>/upArrow", "<Keyboard>/downArrow", "<Keyboard>/leftArrow",
                         "<Keyboard>/rightArrow", Keys);
    if (letters)
        asset.AddComposite2D(map, action, "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d",
                             Keys);
}

void AddButtons(engine::InputActionAsset& asset, const char* map,
                std::initializer_list<ButtonAction> actions) {
    for (const ButtonAction& action : actions) {
        asset.AddAction(map, action.name);
        for (const char* key : action.keys)
            asset.AddBinding(map, action.name, std::string("<Keyboard>/") + key, Keys);
        for (const char* button : action.buttons)
            asset.AddBinding(map, action.name, std::string("<Gamepad>/") + button, Pad);
    }
}

// Window and title inputs that must reach the screens in either map.
constexpr ButtonAction Close{"CloseWindow", {"escape"}, {"buttonEast"}};
constexpr ButtonAction ClosePuzzle{"ClosePuzzle", {"escape"}, {"buttonEast"}};
// The magnifying glass binds its own close handler to this one.
constexpr ButtonAction CloseGlass{"CloseGlass", {"escape"}, {"buttonEast"}};
// Escape and start also pause, but pausing is refused while a video or cutscene holds the hero.
constexpr ButtonAction Skip{"Skip", {"escape", "enter"}, {"start"}};
constexpr ButtonAction Back{"BackAction", {}, {"select"}};
constexpr ButtonAction Pause{"Pause", {"escape"}, {"start"}};
// The menus get keys that type nothing; the hero's map adds the letters.
constexpr ButtonAction Inventory{"OpenInventory", {"tab"}, {"buttonNorth"}};
constexpr ButtonAction Map{"OpenMap", {"f2"}, {"leftShoulder"}};
constexpr ButtonAction Journal{"OpenJournalFromPause", {"f3"}, {"rightShoulder"}};

} // namespace

std::shared_ptr<engine::InputActionAsset> BuildInputActions() {
    auto asset = std::make_shared<engine::InputActionAsset>();
    asset->name = "ZadInputActions";
    asset->AddControlScheme(Keys, {"Keyboard", "Mouse"});
    asset->AddControlScheme(Pad, {"Gamepad"});

    AddStickAction(*asset, "Player", "Move", true);
    asset->AddAction("Player", "OpenInventory");
    asset->AddBinding("Player", "OpenInventory", "<Keyboard>/i", Keys);
    asset->AddAction("Player", "OpenMap");
    asset->AddBinding("Player", "OpenMap", "<Keyboard>/m", Keys);
    asset->AddAction("Player", "OpenJournalFromPause");
    asset->AddBinding("Player", "OpenJournalFromPause", "<Keyboard>/j", Keys);
    AddButtons(*asset, "Player",
               {
                   {"ActionTry", {"space", "e"}, {"buttonSouth"}},
                   {"Interact", {"space", "e"}, {"buttonSouth"}},
                   {"Roll", {"leftShift"}, {"buttonEast"}},
                   {"UseItem", {"f"}, {"buttonWest"}},
                   Inventory,
                   Map,
                   Journal,
                   {"OpenAlbum", {"k"}, {"leftTrigger"}},
                   Pause,
                   Back,
                   {"TakePhoto", {"c"}, {"rightTrigger"}},
                   {"ClosePhoto", {"escape"}, {"buttonEast"}},
                   {"CloseWindow", {"backspace"}, {}},
                   ClosePuzzle,
                   CloseGlass,
                   {"CloseLupa", {"escape"}, {"buttonEast"}},
                   Skip,
                   {"DevWindow", {"f1"}, {}},
                   // The P key is read by the hero himself.
                   {"EnterEditorMode", {}, {"select"}},
               });

    // Backspace and letters stay free here: the name window reads them as typed text.
    AddStickAction(*asset, "UI", "Navigate", false);
    AddButtons(*asset, "UI",
               {
                   {"Submit", {"enter"}, {"buttonSouth"}},
                   {"Cancel", {"escape"}, {"buttonEast"}},
                   Close,
                   ClosePuzzle,
                   CloseGlass,
                   Skip,
                   Back,
                   Pause,
                   Inventory,
                   Map,
                   Journal,
                   {"DeliverItemToNPC", {"f4"}, {"buttonWest"}},
               });
    asset->AddAction("UI", "Point", engine::InputActionType::PassThrough, "Vector2");
    asset->AddBinding("UI", "Point", "<Mouse>/position", Keys);
    asset->AddAction("UI", "Click", engine::InputActionType::PassThrough, "Button");
    asset->AddBinding("UI", "Click", "<Mouse>/leftButton", Keys);

    AddStickAction(*asset, "HomeDecoration", "HomeDecorMove", true);
    AddButtons(*asset, "HomeDecoration",
               {
                   {"HomeDecorInstantiateNewItem", {"space"}, {"buttonSouth"}},
                   {"HomeDecorEnableGrid", {"g"}, {"buttonNorth"}},
                   {"HomeDecorMoveItemToChest", {"c"}, {"buttonWest"}},
                   {"HomeDecorCloseWindow", {"escape"}, {"buttonEast"}},
                   {"ChangeCustomArea", {"tab"}, {"rightShoulder"}},
                   {"EnterEditorMode", {}, {"select"}},
               });
    return asset;
}

void RegisterInputActions(engine::ResourceStore& store) {
    if (!store.Contains(InputActionsPath)) store.Add(InputActionsPath, BuildInputActions());
}

} // namespace content
