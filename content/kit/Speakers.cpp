#include "content/kit/Speakers.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "engine/core/Resources.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include <memory>

namespace content {

namespace {

struct Speaker {
    const char* id;
    const char* name;
    const char* portrait; // a sprite of the art, or none
};

// Signs and notices speak with the empty id: they show no name and no face.
constexpr Speaker Speakers[] = {
    {art::HeroName, "Zad", "Portrait.Zad"},
    {"", "", nullptr},
    {"NPC_BIRD_02", "Didi", nullptr},
    // The companions of the forest camp.
    {"Biscuit", "Biscuit", "Portrait.Biscuit"},
    {"Mochi", "Mochi", "Portrait.Mochi"},
    {"Clover", "Clover", "Portrait.Clover"},
    // The platypus of the forest, met on the beach.
    {"NPC_PLATYPUS_01", "Platypus", "Portrait.Platypus"},
    // The guide, in person and in the mirror.
    {"Coronya", "Coronya", "Portrait.Coronya"},
    // The mouse of the beach, who teaches Zad to furnish his house.
    {"NPC_MOUSE_02", "Mouse", "Portrait.Mouse"},
};

} // namespace

void RegisterSpeakers(engine::ResourceStore& store) {
    if (store.Contains(HubSpeakersPath)) return;
    auto list = std::make_shared<NPCInfoDictionary>();
    list->name = "NPCInfoDictionary";
    for (const Speaker& speaker : Speakers)
        list->currentNPCList.push_back(
            {speaker.id, speaker.name, speaker.portrait ? art::Art(speaker.portrait) : nullptr});
    store.Add(HubSpeakersPath, list);
}

} // namespace content
