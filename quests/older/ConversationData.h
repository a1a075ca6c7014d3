#pragma once
#include "engine/core/Component.h"

// A conversation of the oldest request quests: kept in their lists, it holds and does nothing.
class ConversationData final : public engine::Component {};
