#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
class PlayableDirector;
} // namespace engine
class ItemData;
class NPCMainController;

// At the stage, a track shows Dorothy handing Zad her instrument; the song tutorial teaches its song
// and Dorothy stays where the track left her, her conversation started. The track's signals call
// the operations below.
class InstrumentCutseneController final : public engine::Component {
public:
    static constexpr const char* DorothyObjectName = "NPC_Elephant_Dorothy";
    // The hero is kept still while the track shows his puppet.
    static constexpr std::string_view HoldKey = "instrumentcutscene";

    Enums::TypeOfInstrument type = Enums::TypeOfInstrument::Ukelele;
    std::shared_ptr<ItemData> ulekeleItemData;
    engine::Vector3 finalPosition{};
    engine::Ref<engine::Object> camera;
    engine::Ref<engine::Object> npcObjectInGame; // the older family's Dorothy, with an NPCController
    engine::Ref<engine::Object> npcCutscene;     // Dorothy as the track shows her
    engine::Ref<engine::Object> director;        // the track's player object
    engine::Ref<NPCMainController> dorothyMainController;

    void TeleportRealZad();
    void GiveInstrumnet();
    void OpenTutorialInstrumnet();
    void LeaveOnlyOneNPC();
    void StartInteraction();
    void DeactivateDirector();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine HideInGameDorothy();
    engine::Routine HandOver();
    // The track waits while the song is taught.
    engine::Routine HoldTrackDuringTutorial();
    engine::PlayableDirector* Track() const;

    engine::RoutineSlot hiding;
    engine::RoutineSlot handOver;
    engine::RoutineSlot tutorialWait;
    HeroHold hold{HoldKey};
};
