/*
 * Holds the mirror screen's state and the calls that drive it. The Fill and Next methods for each
 * tab only pass their tab on to one shared Fill and Page, which look up the outfits with ListOf
 * and the slots with SpacesOf. All tabs share one set of paging counters, so a tab has to be
 * filled before its Next method is used, and filling another one starts the count anew.
 */
#pragma once
#include "activities/wardrobe/OutfitData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
class Transform;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine
class CompanionClothing;
class NPCFollower;
class ZadClothing;
class ZadClothingInfo;

// The wardrobe mirror's screen: tabs of outfit slots in pages for Zad (torso, boots, hat, glasses,
// eyes) and the companion (torso), each choice worn at once and kept in the character's clothing
// record, and a button that swaps who stands at the mirror.
class DisplayZadClothing final : public engine::Component {
public:
    // The first four go by Zad's filtered lists, CompanionTorso by the companion's whole outfit
    // list.
    enum class Tab { Torso, Boots, Hats, Extras, CompanionTorso };

    engine::Ref<engine::Object> switchCharacterUI;
    engine::Ref<engine::ui::Button> butonUISwithc;
    engine::Ref<ZadClothing> zadClothingSystem;
    engine::Ref<CompanionClothing> companionClothingSystem;
    engine::Ref<NPCFollower> companion;
    std::vector<std::shared_ptr<engine::Sprite>> zadEyesSprites;
    engine::Ref<engine::Object> mirrorVCam;
    engine::Ref<engine::Object> UICanvas;
    engine::Ref<engine::Object> UICustomizationZad;
    engine::Ref<engine::Object> UICustomizationCompanion;
    engine::Ref<engine::Object> startSelectedObject;
    engine::Ref<engine::Object> playerTransform;
    engine::Ref<engine::Object> companionTransform;
    engine::Ref<engine::Object> mirrorPosTransform;
    engine::Ref<engine::Object> outPosTransform;
    // LoadOutfits writes the unlock flags into these outfits; when it is null, Zad's lists stay
    // empty.
    std::shared_ptr<ZadClothingInfo> zadClothingInfo;
    std::shared_ptr<ZadClothingInfo> companionClothingInfo;
    std::vector<engine::Ref<engine::ui::Image>> torsoSpaces;
    std::vector<engine::Ref<engine::ui::Image>> bootsSpaces;
    std::vector<engine::Ref<engine::ui::Image>> hatSpaces;
    std::vector<engine::Ref<engine::ui::Image>> extraSpaces;
    std::vector<engine::Ref<engine::ui::Image>> companionTorsoSpaces;
    std::shared_ptr<engine::Sprite> interrogationSprite;
    // Copies of the outfits that have a picture for the tab, rebuilt by LoadOutfits; a slot's
    // click carries a position in its list, not the outfit's index.
    std::vector<OutfitData> indexZadTorsos;
    std::vector<OutfitData> indexZadBoots;
    std::vector<OutfitData> indexZadHats;
    std::vector<OutfitData> indexZadExtras;
    // Where the next page starts, counted in whole pages, so it can lie beyond the end of the
    // list.
    int pageCount = 0;
    // Set once the page drawn reaches the end of the list; Page then goes no further forward.
    bool lastPage = false;
    // The page shown, counted from 1; at 1, Page does not go back.
    int countController = 1;
    // Two below countController whenever a page is shown; the difference is the number of pages
    // Page returns by.
    int countController2 = -1;
    // Decides whether torso and glasses choices go to Zad or to the companion.
    bool isZadActive = true;
    bool isOpen = false;

    static constexpr std::string_view HoldKey = "displaywesclothing";

    void ShowCustomizationUI();
    void HideCustomizationUI();
    void LoadOutfits();

    void FillZadTorsoWindow() { Fill(Tab::Torso); }
    void FillZadBootsWindow() { Fill(Tab::Boots); }
    void FillZadTailWindow() { Fill(Tab::Hats); }
    void FillZadGlassesWindow() { Fill(Tab::Extras); }
    void FillCompanionTorsoWindow() { Fill(Tab::CompanionTorso); }
    void NextTorsos(bool toNextPage) { Page(Tab::Torso, toNextPage); }
    void NextBoots(bool toNextPage) { Page(Tab::Boots, toNextPage); }
    void NextHats(bool toNextPage) { Page(Tab::Hats, toNextPage); }
    void NextExtras(bool toNextPage) { Page(Tab::Extras, toNextPage); }
    void NextCompanionTorsos(bool toNextPage) { Page(Tab::CompanionTorso, toNextPage); }

    void ChangeTorso(int index);
    void ChangeBoots(int index);
    void ChangeTail(int index);
    void ChangeGlasses(int index);
    void ChangeZadEyes(int index);
    void DisableGlassesObj();
    void DisableHatObj();
    void ChangeActiveCharacter();
    void SaveCurrentOutfit();

    // The outfit list a tab pages through; the slots it fills.
    const std::vector<OutfitData>& ListOf(Tab tab) const;
    std::vector<engine::Ref<engine::ui::Image>>& SpacesOf(Tab tab);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Fill(Tab tab);
    void Page(Tab tab, bool toNextPage);
    void SetUpPage(Tab tab);
    void Choose(Tab tab, int index);
    void PlayClothesSound();
    void MoveCharacterToPosition(engine::Object& walker, engine::Object& target, float duration);
    void SetWalking(bool walking);
    engine::Routine LoadLater();
    engine::Routine FreeHeroLater();

    WindowSession session{HoldKey};
    std::vector<engine::Subscription> slotClicks; // one per slot of the tab shown
    // One character's straight walk: t grows from 0 to 1 over duration seconds, and the position
    // is read off between from and to.
    struct Walk {
        engine::Ref<engine::Object> walker;
        engine::Vector3 from;
        engine::Vector3 to;
        float duration = 1.0f;
        float t = 0.0f;
        bool arrived = false;
    };
    // Empty while nobody walks; a swap adds two, and they are cleared together once both are over.
    std::vector<Walk> walks;
};
