#pragma once
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include "player/tools/PlayerSkill.h"
#include <memory>
#include <string>

namespace engine {
class Object;
}
class GameData;
class HeroBody;

// The instrument in the hero's hands while a song of the composer plays; visual only.
class InstrumentSkill final : public PlayerSkill {
public:
    static const int PlayUkulele;
    static const int PlayBongos;
    static const int PlayMelodica;
    static const int PlayFlute;
    static const int PlaySax;
    static const int StopPlayingInstrument;

    std::string UkuleleObject; // templates
    std::string BongosObject;
    std::string SaxObject;
    std::string MelodicaObject;
    std::string FlautaObject;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> InstrumentObject;

    // Puts the instrument in the hands in place of the one held, if any.
    void StartPlaying(Enums::TypeOfInstrument type);
    void DisableSkill();
    void DeleteInstrument();

private:
    HeroBody* Hero() const;
};
