/*
 * Checks that completed quests are remembered by id and announced once, and what listeners hear
 * when they join late, leave, or stay through a reset.
 */
#include "foundation/util/CompletedQuestsData.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(CompletedQuestsDataTest, RepeatedCompletionRaisesOnce) {
    CompletedQuestsData data;
    std::vector<std::string> raised;
    engine::Subscription token =
        data.QuestCompleted.Subscribe([&](const std::string& id) { raised.push_back(id); });
    data.AddCompletedQuest("q1");
    data.AddCompletedQuest("q1");
    EXPECT_EQ(raised, (std::vector<std::string>{"q1"}));
    EXPECT_TRUE(data.IsQuestCompleted("q1"));
    EXPECT_FALSE(data.IsQuestCompleted("q2"));
}

// Joining after a and b brings one immediate call, not one for each earlier completion, so a late
// listener has to ask the data which quests are done.
TEST(CompletedQuestsDataTest, LateListenerHearsTheEmptyIdOnlyThenLaterCompletions) {
    CompletedQuestsData data;
    data.AddCompletedQuest("a");
    data.AddCompletedQuest("b");
    std::vector<std::string> heard;
    engine::Subscription token =
        data.AddQuestCompletedListener([&](const std::string& id) { heard.push_back(id); });
    EXPECT_EQ(heard, (std::vector<std::string>{""}));
    data.AddCompletedQuest("c");
    data.RemoveQuestCompletedListener(token);
    data.AddCompletedQuest("d");
    EXPECT_EQ(heard, (std::vector<std::string>{"", "c"}));
}

TEST(CompletedQuestsDataTest, ClearingForAnotherSlotForgetsCompletionsButKeepsListeners) {
    CompletedQuestsData data;
    std::vector<std::string> heard;
    engine::Subscription token =
        data.AddQuestCompletedListener([&](const std::string& id) { heard.push_back(id); });
    data.AddCompletedQuest("a");
    data.ResetRuntimeState();
    EXPECT_FALSE(data.IsQuestCompleted("a"));
    // The reset forgot a, so the same id is announced again. The joining call is not repeated,
    // which shows the original subscription carried on.
    data.AddCompletedQuest("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"", "a", "a"}));
}
