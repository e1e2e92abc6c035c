// The game's random source: a seed gives the same draws every time, the game reset starts the draws
// again from the process's seed, and that seed comes from the environment when it holds one.
#include "Util/GameRandom.h"

#include <stdlib.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Util/GameReset.h"
#include "engine/base/Log.h"
#include "tests/support/GameTest.h"

namespace {

std::vector<int> draws(int count = 32) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(GameRandom::between(0, 1000000));
    return out;
}

// Sets the seed variable (null: unsets it) for a while and puts back what was there.
class ScopedSeedVariable {
public:
    explicit ScopedSeedVariable(const char* value) {
        if (const char* was = getenv(kRandomSeedVariable)) {
            _was = was;
            _had = true;
        }
        if (value) {
            setenv(kRandomSeedVariable, value, 1);
        } else {
            unsetenv(kRandomSeedVariable);
        }
        GameRandom::reseed();
    }
    ~ScopedSeedVariable() {
        if (_had) {
            setenv(kRandomSeedVariable, _was.c_str(), 1);
        } else {
            unsetenv(kRandomSeedVariable);
        }
        GameRandom::reseed();
    }

private:
    std::string _was;
    bool _had = false;
};

using GameRandomTest = testkit::GameTest;

TEST_F(GameRandomTest, SameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    GameRandom::seed(42);
    const std::vector<int> first = draws();
    GameRandom::seed(42);
    EXPECT_EQ(draws(), first);
    GameRandom::seed(43);
    EXPECT_NE(draws(), first);
    EXPECT_TRUE(engineLogContains("GameRandom seed 42"));
}

TEST_F(GameRandomTest, GameResetStartsTheDrawsAgainFromTheProcessSeed) {
    const std::vector<int> fromTheStart = draws();
    GameReset::run();
    EXPECT_EQ(draws(), fromTheStart);
    GameRandom::seed(7);  // a test's own seed lasts until the reset
    draws();
    GameReset::run();
    EXPECT_EQ(draws(), fromTheStart);
}

TEST_F(GameRandomTest, EnvironmentSeedIsTakenWhenItIsAWholeNumberBelowTwoToThe32) {
    GameRandom::seed(4294967295u);
    const std::vector<int> largest = draws();
    {
        ScopedSeedVariable variable("4294967295");
        EXPECT_EQ(draws(), largest);
    }
    const ScopedSeedVariable unset(nullptr);
    const std::vector<int> deviceSeed = draws();
    struct Case {
        const char* value;
        bool logged;
    };
    const Case refused[] = {{"", false},   {"seven", true}, {"-1", true}, {"4294967296", true},
                            {"12x", true}, {" 5", true},    {"+5", true}, {"99999999999999999999999", true}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.value);
        engine::engineLog().clear();
        ScopedSeedVariable variable(c.value);
        EXPECT_EQ(draws(), deviceSeed) << "the device's seed of the process";
        EXPECT_EQ(engineLogContains("is not a seed; the device gives one"), c.logged);
    }
}

TEST_F(GameRandomTest, BetweenStaysInItsRangeAndReachesBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(GameRandom::between(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(GameRandom::between(3, 3), 3);
    EXPECT_EQ(GameRandom::between(5, 1), 5) << "an empty range gives its low end";
}

}  // namespace
