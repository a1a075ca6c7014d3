#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

// The HUD hearts counter: always shows the saved total of friendship hearts. It comes up a moment
// after it starts and stays up from then on.
class HeartsControllerUI final : public engine::Component {
public:
    engine::Ref<engine::Object> heartsContainer; // the counter
    engine::Ref<engine::ui::Text> heartsText;    // the number
    bool showing = false;                        // the counter is up
    float startDelaySeconds = 0.2f;
    float setUpDelaySeconds = 0.1f;
    float showSeconds = 2.0f;
    float hideDelaySeconds = 1.0f;

    // Called after anything changes the saved total, and once when a save is applied.
    void UpdateHeartsValues();
    // Adds to the saved total; on the tower only the number changes, elsewhere the counter shows.
    void IngreaseHearts(int qnt);
    void ShowConter();
    // Shows the counter on the tower and hides it elsewhere, a moment later.
    void setUp();

protected:
    void OnStart() override;

private:
    engine::Routine StartUp();
    engine::Routine Show();
    engine::Routine SetUpRoutine();
    void WriteTotal();

    engine::RoutineSlot startUp;
    engine::RoutineSlot show;
    engine::RoutineSlot setUpRoutine;
};
