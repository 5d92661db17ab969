// The economy's one file: every price and reward read from it, and a malformed one named.
#include "engine/Error.h"
#include "engine/Resources.h"
#include "game/coins/Prices.h"

#include <gtest/gtest.h>

namespace {

using Game::Coins::Prices;

// The six amounts all differ, so a price read from the wrong member shows. The 0 is deliberate: a
// reward of nothing is valid. The cases below edit this text by exact match, spaces included.
const std::string GOOD = R"({"unlockLevelPrice": 50, "coinHintPrice": 25, "extraMovePrice": 10, "skipLevelPrice": 5,
                             "ratingReward": 30, "followReward": 0})";

TEST(Prices, EveryAmountIsReadFromItsMember)
{
    const Prices p = Prices::FromText(GOOD, "prices.json");
    EXPECT_EQ(p.unlockLevelPrice, 50);
    EXPECT_EQ(p.coinHintPrice, 25);
    EXPECT_EQ(p.extraMovePrice, 10);
    EXPECT_EQ(p.skipLevelPrice, 5);
    EXPECT_EQ(p.ratingReward, 30);
    EXPECT_EQ(p.followReward, 0);
    // The root must be set before Load, which takes the shipped file from there.
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    EXPECT_NO_THROW(Prices::Load()) << "the shipped file";
}

TEST(Prices, AMalformedMemberIsADataErrorNamingIt)
{
    struct Case {
        const char* from;
        const char* to;
        const char* named;
    };
    // A negative amount, a fraction, an amount that is too large, a misspelt member and a missing
    // one. The last case also removes the comma in front, so the text stays valid JSON and the
    // error concerns the member.
    for (const Case& c : {Case{R"("skipLevelPrice": 5)", R"("skipLevelPrice": -1)", "skipLevelPrice"},
                          Case{R"("coinHintPrice": 25)", R"("coinHintPrice": 2.5)", "coinHintPrice"},
                          Case{R"("ratingReward": 30)", R"("ratingReward": 30000000)", "ratingReward"},
                          Case{R"("followReward": 0)", R"("followRewards": 0)", "followReward"},
                          Case{R"(, "extraMovePrice": 10)", "", "extraMovePrice"}}) {
        std::string text = GOOD;
        // The fragment must occur in GOOD: if find fails, replace throws out_of_range and the test
        // ends there.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            Prices::FromText(text, "prices.json");
            ADD_FAILURE() << text;
        } catch (const Engine::DataError& e) {
            // The message has to name both the file and the member, so that whoever edits the
            // prices can find the mistake.
            const std::string what = e.what();
            EXPECT_NE(what.find("prices.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
    }
}

} // namespace
