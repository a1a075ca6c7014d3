#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class WindowManager;

// The journal, as far as the hub opens it: one window with six tabs (friends, treasures, fishing,
// farming, music, selfies) that holds the hero and stops game time while open.
class JornalWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "journalwindow";
    static constexpr int TabCount = 6;

    engine::Ref<WindowManager> window;       // the journal panel; may be none
    engine::Ref<engine::Object> closeButton; // shown only while closing is allowed
    bool canOpenWindow = true;
    bool canCloseWindow = true;
    bool isItOpen = false;
    int currentLabel = 0;

    // The villagers the friends tab lists, by their object's name.
    struct FriendJornal {
        std::string NPC;
        std::shared_ptr<engine::Sprite> head;
    };
    struct Friends {
        std::vector<FriendJornal> frinedsJornal;
    } friends;

    void OpenWindow(bool CanCloseWindow);
    void CloseWindow();
    void ChangeOfLabel(int type);

protected:
    // A journal switched off while open must not leave the hero held or time stopped.
    void OnDeactivate() override { Close(); }

private:
    bool RefusesToOpen() const;
    void Close();

    WindowSession session{HeroKey};
};
