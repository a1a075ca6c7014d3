/*
 * Turns the tutorial type set on a scene trigger into a song, an instrument and the matching item,
 * then opens that song's lesson in the composer. When the hub windows or the composer are absent,
 * it logs a warning and nothing opens.
 */
#include "activities/music/NpcInstrumentEvent.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"

void NpcInstrumentEvent::TriggerEvent() {
    using Song = Enums::TypeOgSong;
    using Instrument = Enums::TypeOfInstrument;
    Song song{};
    Instrument instrument{};
    // Points at the member for the chosen instrument, so a single call at the end serves all five
    // lessons.
    const std::shared_ptr<ItemData>* item = nullptr;
    switch (type) {
    case TutorialType::Flute:
        song = Song::Windy, instrument = Instrument::Flauta, item = &flute;
        break;
    case TutorialType::Ukelele:
        song = Song::Rain, instrument = Instrument::Ukelele, item = &ukelele;
        break;
    case TutorialType::Bongos:
        song = Song::Earthquake, instrument = Instrument::Bongos, item = &bongos;
        break;
    case TutorialType::Saxofon:
        song = Song::Heat, instrument = Instrument::Saxofon, item = &saxofon;
        break;
    case TutorialType::Melodica:
        song = Song::Fog, instrument = Instrument::Melodica, item = &melodica;
        break;
    // These two teach no song and leave item null, so they return before it is dereferenced.
    case TutorialType::None:
    case TutorialType::Camera:
        return;
    }
    HubWindows* windows = HubWindows::Current();
    WindowMusicController* composer = windows ? windows->GetMusicWindow() : nullptr;
    if (!composer) {
        engine::Log::Warning("NpcInstrumentEvent: no song composer for the tutorial", &GetObject());
        return;
    }
    composer->OpenTutorialSong(song, instrument, *item);
}
