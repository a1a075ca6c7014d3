/*
 * Puts one instrument at a time on the hero and fires the animator trigger that goes with it.
 * StartPlaying maps the type to a row of a fixed table, removes the previous instrument, spawns
 * the new one and parents it to the right hand, the body's centre or, without a hero, to this
 * object. InstrumentObject remembers the spawned object between calls, so that DeleteInstrument
 * can destroy it on the next start or when DisableSkill ends the playing.
 */
#include "player/tools/InstrumentSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"

// The names are hashed during static initialisation, so setting a trigger later passes an int and
// hashes nothing.
const int InstrumentSkill::PlayUkulele = engine::Animator::StringToHash("PlayUkulele");
const int InstrumentSkill::PlayBongos = engine::Animator::StringToHash("PlayBongos");
const int InstrumentSkill::PlayMelodica = engine::Animator::StringToHash("PlayMelodica");
const int InstrumentSkill::PlayFlute = engine::Animator::StringToHash("PlayFlute");
const int InstrumentSkill::PlaySax = engine::Animator::StringToHash("PlaySax");
const int InstrumentSkill::StopPlayingInstrument = engine::Animator::StringToHash("StopPlayingInstrument");

namespace {

constexpr float ukuleleTiltDegrees = 17.21f;

struct InstrumentPlacement {
    // A pointer to member, so the one static table serves any skill instance and the template name
    // is read from that instance at the moment of spawning.
    const std::string InstrumentSkill::*instrumentTemplate;
    const int* trigger;
    bool inRightHand; // else at the hero's centre
    engine::Vector3 localPosition;
};

// The enum value is used directly as the row index, so the rows must stay in the order of
// Enums::TypeOfInstrument. Value 3, for example, selects the FlautaObject row, while -1 or 5 falls
// outside the five rows and gives null.
const InstrumentPlacement* PlacementOf(Enums::TypeOfInstrument type) {
    static const InstrumentPlacement placements[] = {
        {&InstrumentSkill::UkuleleObject, &InstrumentSkill::PlayUkulele, true, {0.126f, -0.096f, 0.0f}},
        {&InstrumentSkill::BongosObject, &InstrumentSkill::PlayBongos, false, {0.212f, 0.012f, 0.0f}},
        {&InstrumentSkill::MelodicaObject, &InstrumentSkill::PlayMelodica, false, {-0.106f, 0.457f, 0.0f}},
        {&InstrumentSkill::FlautaObject, &InstrumentSkill::PlayFlute, true, {0.082f, 0.0f, 0.0f}},
        {&InstrumentSkill::SaxObject, &InstrumentSkill::PlaySax, true, {0.156f, 0.026f, 0.0f}},
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(placements))) return nullptr;
    return &placements[index];
}

} // namespace

// Prefers the player held by the registry and falls back to the current hero when there is no
// registry or its player yields no body. The result can still be null, so callers check it.
HeroBody* InstrumentSkill::Hero() const {
    if (gameData)
        if (HeroBody* hero = HeroBody::Of(gameData->Player())) return hero;
    return HeroBody::Current();
}

void InstrumentSkill::StartPlaying(Enums::TypeOfInstrument type) {
    const InstrumentPlacement* placement = PlacementOf(type);
    if (!placement) {
        engine::Log::Warning("InstrumentSkill has no instrument of type " +
                                 std::to_string(static_cast<int>(type)) + "; nothing is played.",
                             &GetObject());
        return;
    }
    // One instrument at a time: a second song must not leave the first one in the hands.
    DeleteInstrument();
    HeroBody* hero = Hero();
    engine::Object* instrument = GetRuntime().Instantiate(this->*(placement->instrumentTemplate));
    InstrumentObject = engine::Ref<engine::Object>(instrument);
    // The trigger is set before the check for a spawned object, so the hero plays the animation
    // even if the template produced nothing.
    if (hero)
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger(*placement->trigger);
    if (type == Enums::TypeOfInstrument::Bongos && hero)
        if (Movement* mover = hero->Movement()) {
            // Right is sent last, so it is the direction Movement is left with.
            mover->ExternalChangeDirection(Enums::Direction::Down);
            mover->ExternalChangeDirection(Enums::Direction::Right);
        }
    if (!instrument) return;
    engine::Transform& parent = !hero                    ? GetTransform()
                                : placement->inRightHand ? hero->RightHand()
                                                         : hero->Center();
    // Parent first, then position: the offset is meant relative to the hand or centre, so it has
    // to be written once the parent is in place.
    instrument->transform.SetParent(&parent, true);
    instrument->transform.SetLocalPosition(placement->localPosition);
    if (type == Enums::TypeOfInstrument::Ukelele)
        instrument->transform.SetLocalRotation(engine::Quaternion::Euler(0.0f, ukuleleTiltDegrees, 0.0f));
}

void InstrumentSkill::DeleteInstrument() {
    // A reference whose object is already gone yields null and is just cleared, which makes a
    // repeated call harmless.
    if (engine::Object* instrument = InstrumentObject.Get()) GetRuntime().Destroy(*instrument);
    InstrumentObject.Reset();
}

void InstrumentSkill::DisableSkill() {
    skillEnabled = false;
    DeleteInstrument();
    if (HeroBody* hero = Hero())
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger(StopPlayingInstrument);
}
