/*
 * Makes small managers whose destructors write to a shared list, then checks that list to see when
 * and in what order they end. Managers are made on first use and ended either by destroyInstance
 * or by GameReset, which goes from the newest to the oldest and then runs the final steps. The
 * last suite leaves state behind on purpose and relies on the reset between tests to clear it.
 */
#include "Util/LazySingleton.h"

#include <string>
#include <vector>

#include <json/value.h>

#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "UI/UILayerMgr.h"
#include "Util/GameReset.h"
#include "tests/support/GameTest.h"

namespace {

// Endings in the order they happen, shared by all the managers below.
std::vector<std::string> g_ended;

class FirstMgr : public LazySingleton<FirstMgr> {
public:
    ~FirstMgr() { g_ended.push_back("first"); }
    int uses = 0;
};

class SecondMgr : public LazySingleton<SecondMgr> {
public:
    // Its teardown needs the first one, which was made before it and so ends after it.
    ~SecondMgr() { g_ended.push_back(FirstMgr::hasInstance() ? "second, first still there" : "second alone"); }
};

// A manager whose ending makes another: the same reset ends that one too.
class MakesOnEndMgr : public LazySingleton<MakesOnEndMgr> {
public:
    ~MakesOnEndMgr() {
        g_ended.push_back("maker");
        FirstMgr::instance();
    }
};

// Supplies its own making and ending. Both functions are private, so the base needs the friend
// declaration to call them, and the constructor takes an argument, so a plain default construction
// would not compile.
class CustomMgr : public LazySingleton<CustomMgr> {
    friend class LazySingleton<CustomMgr>;
    explicit CustomMgr(int seed) : seed(seed) {}
    static CustomMgr* createInstance() { return new CustomMgr(7); }
    static void deleteInstance(CustomMgr* ending) {
        g_ended.push_back("custom " + std::to_string(ending->seed));
        delete ending;
    }

public:
    int seed;
};

class LazySingletonTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // Cleared after the base set-up, so that endings noted up to then do not count in the
        // test.
        g_ended.clear();
    }
};

TEST_F(LazySingletonTest, MadeOnFirstUseAndKeptUntilDestroyed) {
    EXPECT_FALSE(FirstMgr::hasInstance());
    FirstMgr::instance()->uses = 3;
    EXPECT_EQ(FirstMgr::getInstance()->uses, 3);
    FirstMgr::destroyInstance();
    EXPECT_EQ(g_ended, std::vector<std::string>{"first"});
    EXPECT_EQ(FirstMgr::instance()->uses, 0);  // a fresh one
    FirstMgr::destroyInstance();
    FirstMgr::destroyInstance();  // nothing left to end
    // Two endings from three destroyInstance calls: the last one found no instance and did not
    // make one.
    EXPECT_EQ(g_ended.size(), 2u);
}

TEST_F(LazySingletonTest, ResetEndsManagersNewestFirstEachOnce) {
    FirstMgr::instance();
    SecondMgr::instance();
    CustomMgr::instance();
    GameReset::run();
    EXPECT_EQ(g_ended, (std::vector<std::string>{"custom 7", "second, first still there", "first"}));
    EXPECT_FALSE(FirstMgr::hasInstance());
    EXPECT_FALSE(SecondMgr::hasInstance());
    GameReset::run();
    // Still three entries, since the second reset finds no manager to end.
    EXPECT_EQ(g_ended.size(), 3u);
}

TEST_F(LazySingletonTest, RemadeManagerTakesTheNewestPlace) {
    FirstMgr::instance();
    SecondMgr::instance();
    FirstMgr::destroyInstance();
    FirstMgr::instance();
    g_ended.clear();
    GameReset::run();
    // The remade first manager is now newer than the second, so it ends first and the second no
    // longer finds it.
    EXPECT_EQ(g_ended, (std::vector<std::string>{"first", "second alone"}));
}

TEST_F(LazySingletonTest, ManagerMadeDuringTheResetEndsInTheSameReset) {
    MakesOnEndMgr::instance();
    GameReset::run();
    EXPECT_EQ(g_ended, (std::vector<std::string>{"maker", "first"}));
    EXPECT_FALSE(FirstMgr::hasInstance());
}

void noteFinalStep() { g_ended.push_back("final step"); }

TEST_F(LazySingletonTest, FinalStepsRunOnceAfterEveryTeardownWhateverTheirRegistrationTime) {
    FirstMgr::instance();
    GameReset::atResetEnd(&noteFinalStep);
    SecondMgr::instance();  // made after the final step was registered: still ends before it
    // The same function is registered twice, yet the list below holds one "final step".
    GameReset::atResetEnd(&noteFinalStep);
    GameReset::run();
    EXPECT_EQ(g_ended, (std::vector<std::string>{"second, first still there", "first", "final step"}));
}

TEST_F(LazySingletonTest, EngineResetRunsTheGameReset) {
    FirstMgr::instance();
    // Tearing down and setting up the engine in the middle of the test stands for the change from
    // one test to the next.
    testkit::EngineTest::TearDown();
    testkit::EngineTest::SetUp();
    EXPECT_FALSE(FirstMgr::hasInstance());
    EXPECT_EQ(g_ended, std::vector<std::string>{"first"});
}

// Run twice, in either order (the game suites also run shuffled): each run finds nothing the other made.
class GameFixtureTest : public testkit::GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameFixtureTest, WhatOneTestMadeIsGoneInTheNext) {
    // These checks must come before the lines below, because instance() would make the manager
    // being looked for.
    EXPECT_FALSE(FirstMgr::hasInstance());
    EXPECT_FALSE(EnvMgr::hasInstance());
    EXPECT_FALSE(UILayerMgr::hasInstance());
    EXPECT_STREQ(STR::getUIText("LEFT_BY_A_TEST"), "");
    FirstMgr::instance()->uses = GetParam();
    EnvMgr::instance()->setLoginId(1000 + GetParam());
    UILayerMgr::instance()->addAliveLayer("LeftByATest");
    Json::Value texts;
    Json::Value& entry = texts["langinfo"].append(Json::Value());
    entry["id"] = "LEFT_BY_A_TEST";
    entry["name"] = "left";
    entry["type"] = "UI";
    STR::setLangInfo(texts);
    EXPECT_STREQ(STR::getUIText("LEFT_BY_A_TEST"), "left");
}

// Two runs are needed: whichever comes second would see what the first left.
INSTANTIATE_TEST_SUITE_P(EitherOrder, GameFixtureTest, ::testing::Values(1, 2));

}  // namespace
