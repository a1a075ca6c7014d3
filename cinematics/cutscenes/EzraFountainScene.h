#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Object;
class PlayableDirector;
class Sprite;
} // namespace engine
class NPCController;
class NPCMainController;
class WayPoint;

// At the village fountain the wolf Ezra works his magic: the village falls into the endless night,
// the star breaks, the map shows the three fragments to find and the portals open. The operations
// are the signals of the scene's track.
class EzraFountainScene final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "ezrafountainscene";
    static constexpr const char* EzraId = "NPC_WOLF_01";
    static constexpr const char* StarBreakSound = "LV_04_VILLAGE_STAR_BROKE";
    static constexpr std::size_t PicturesNeeded = 4;

    engine::Ref<engine::Object> track;
    engine::Ref<engine::PlayableDirector> director;
    engine::Vector3 tmpPosition{};
    engine::Ref<engine::Object> vCamRoom;
    engine::Ref<WayPoint> pathCinematicZad;
    engine::Ref<NPCMainController> ezraNPC;
    engine::Ref<NPCController> ezraNPCCinematic;
    engine::Ref<engine::Animator> ezraAnim;
    engine::Ref<engine::Animator> zadPuppetAnim;
    engine::Ref<engine::Animator> starAnim;
    std::vector<std::shared_ptr<engine::Sprite>> fragmentsStars; // shown in order 0 to 3
    std::shared_ptr<engine::Sprite> ezraHeadSpriteDialogs;

    void EnterCinematic();
    void FollowPathZad();
    void ZadSurprise();
    void FragmentStar();
    void ShowDialog(const std::string& dialogKey);
    void EzraWizardMagic();
    void EzraWizardMode();
    void EzraSurprise();
    void EzraIdle();
    void EndCinematic();

    bool IsRunning() const { return stars.IsRunning(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine StarSound();
    engine::Routine TrackLine(std::string key);
    engine::Routine StarsSequence();
    void QuickBubble(std::size_t index);
    void FaceTheHero();

    HeroHold hold{HoldKey};
    CinematicLines lines;
    engine::RoutineSlot sound;
    engine::RoutineSlot line;
    engine::RoutineSlot stars;
};
