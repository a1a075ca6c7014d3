#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <cstdint>
#include <memory>

class ItemData;

// One of the three star fragments of the guide's story: taken, it is counted in the save with its
// place's flag and shown on the new-item card, but never enters the bag; the third calls the guide.
class PickStarFragment final : public engine::Component {
public:
    enum class Type : std::int32_t { Beach = 0, Mountain = 1, Jungle = 2 };
    static constexpr const char* ThirdFragmentEvent = "29B";

    std::shared_ptr<ItemData> starFragment; // shown on the card
    engine::Event<> eventWhenCollected;
    Type type = Type::Beach;

    // Wired to the pickup's collection.
    void PickUpStarFragment();
};
