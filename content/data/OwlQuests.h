#pragma once

class ActiveQuestIndicador;
class NPCController;

namespace content {

inline constexpr const char* OwlQuestsPath = "Quests/Older/Owl";
inline constexpr const char* OwlGatherQuestId = "OWL_Q1";
inline constexpr const char* OwlMolesQuestId = "OWL_Q2";
inline constexpr const char* OwlHanzoQuestId = "OWL_Q3";

// The Owl's quests (a Gather of two stones for a bench kit, ten coins and a heart; then the news of
// the moles; then an apple taken to Hanzo, whose house it sends Zad to) and the marks of its head bubble,
// shown while the hero stands by it.
void AddOwlQuests(NPCController& owl, ActiveQuestIndicador& bubble);

} // namespace content
