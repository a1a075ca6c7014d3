#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include "foundation/ui/WindowSession.h"
#include "screens/journal/FriendsJornalData.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class WindowManager;
class JornalLabelController;
class FriendsPageController;
class MusicPageController;
class FishPageController;
class SelfiesPageController;
class FlowersShopUIContainer;
class TweenUtilities;

// The journal: one book window with six tabs (friends, treasures, fishing, farming, music, selfies),
// each paged over its page's slots; it also fills the flower store's page, which its own window shows.
class JornalWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "journalwindow";
    static constexpr int TabCount = 6;

    // Where a tab's paging stands: the next catalogue entry to show, whether the page shown is the
    // last, the page number (from 1) and the back-step counter (page number - 2, at least -1).
    struct PageCursor {
        int next = 0;
        bool last = false;
        int page = 1;
        int back = -1;
        void Reset() { *this = PageCursor{}; }
        // Gives each of `slots` slots the next entry (or -1 past the `entries`), moving on.
        void Fill(int slots, int entries, const std::function<void(int slot, int entry)>& show);
        // Next or previous page as the shared rule says; false when the page stays.
        bool Turn(bool toNextPage, int slots);
    };

    engine::Ref<WindowManager> window;       // the journal panel; may be none
    engine::Ref<engine::Object> closeButton; // shown only while closing is allowed
    bool canOpenWindow = true;
    bool canCloseWindow = true;
    bool isItOpen = false;
    Enums::TypeOfPage currentType = Enums::TypeOfPage::Hearts;

    std::vector<engine::Ref<JornalLabelController>> labesl; // by tab
    engine::Ref<engine::ui::Image> tittleIconImage;
    std::shared_ptr<engine::Sprite> heartTittleIcon;
    std::shared_ptr<engine::Sprite> treasureTittleIcon;
    std::shared_ptr<engine::Sprite> fishTittleIcon;
    std::shared_ptr<engine::Sprite> plantTittleIcon;
    std::shared_ptr<engine::Sprite> musicTittleIcon;
    std::shared_ptr<engine::Sprite> selfieTitleIcon;
    engine::Ref<FriendsPageController> frindsPage;
    engine::Ref<MusicPageController> musicPage;
    engine::Ref<FishPageController> fishesPage;
    engine::Ref<FishPageController> flowersPage;
    engine::Ref<FishPageController> treasurePage;
    engine::Ref<SelfiesPageController> selfiesPage;
    engine::Ref<FlowersShopUIContainer> flowersShopPage;
    engine::Ref<engine::ui::Text> textNumberPages;
    engine::Ref<engine::ui::Text> textNumberFlowerStorePages;
    std::shared_ptr<engine::Sprite> interogationSprite;
    engine::Ref<engine::ui::Text> heartCountText;
    std::vector<engine::Ref<TweenUtilities>> tweenItems;

    using FriendJornal = FriendsJornalData::Friend;
    FriendsJornalData friends;

    PageCursor friendsCursor;
    PageCursor treasureCursor;
    PageCursor fishCursor;
    PageCursor flowerCursor;
    PageCursor musicCursor;
    PageCursor selfieCursor;
    PageCursor flowerStoreCursor;

    // Why OpenWindow would do nothing now: switched off, already open, the map open, the hero busy.
    bool RefusesToOpen() const;
    void OpenWindow(bool CanCloseWindow);
    // A tab with a first entry the player has not looked at: the player's next opening turns to it,
    // and it is forgotten once shown.
    void MarkNewEntry(Enums::TypeOfPage tab);
    int newEntryTab = -1;
    void CloseWindow();
    void ChangeOfLabel(int type);
    void ChangePage(bool toNextPage);
    void InitialSetUp();
    void TurnOffPages();
    void DeselectLabels(int index);

    void SetUpFriendsPage();
    void SetUPTreasurePage();
    void SetUpFishingPage();
    void SetUpFlowersPage();
    void SetUpMusicPage();
    void SetUpSelfiesPage();
    void SetUpFlowersStorePage();
    void InitialSetupFlowersUI();
    void ChangePageFlowersShop(bool toNextPage);

    // Game hours as the days the store shows, with one decimal whatever the locale: 36 gives "1.5".
    static std::string DaysToGrow(int hours);

protected:
    // A journal switched off while open must not leave the hero held or time stopped.
    void OnDeactivate() override { Close(); }

private:
    void Close();
    PageCursor& CursorOf(Enums::TypeOfPage type);
    void FillTab(Enums::TypeOfPage type);
    void ShowTitle(const std::shared_ptr<engine::Sprite>& icon);
    void ShowPageNumber(const engine::Ref<engine::ui::Text>& text, int page);
    void FillCollection(FishPageController* page, Enums::TypeOfPage type, int registry);

    WindowSession session{HeroKey};
};
