/*
 * Checks that generated ids are distinct, lower-case, 36-character version 4 text, and that
 * IsValid accepts that exact layout and nothing looser.
 */
#include "engine/platform/Guid.h"
#include <gtest/gtest.h>
#include <set>

using engine::Guid;

TEST(GuidTest, NewIdsHaveTheLowerCaseFormAndDoNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = Guid::NewGuid();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(Guid::IsValid(id)) << id;
        EXPECT_EQ(id[14], '4'); // version 4
        // The variant digit has the binary form 10xx, which leaves only 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(Guid::NewGuid().ToString().size(), 36u);
}

TEST(GuidTest, OnlyTheExactFormIsValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The all-zero id passes, so IsValid checks the layout and not the version digit. The path
    // entry is exactly 36 characters long, so a length check alone would let it through.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
        {"0f8fad5bd9cb469fa16570867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
        {"0f8fad5b_d9cb-469f-a165-70867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-7086772895g0", false},
        {"../../../../../../../../../etc/passw", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Guid::IsValid(c.text), c.valid) << c.text;
}
