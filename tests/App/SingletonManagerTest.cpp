// The singleton template and the manager of the five data managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Gacha/GachaDataManager.h"
#include "SingletonManager.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "tests/support/GameTest.h"

namespace app_test {
namespace {

// Names in the order of destruction. The list lives outside the managers because it is written by
// their destructors and read after they are gone.
std::vector<std::string> g_destroyed;
// Counts the update calls that reach the recording candy factory manager, whichever instance
// receives them.
int g_factoryUpdates = 0;

// Each records its destruction; registered before the manager, which then keeps them.
template <class Manager>
class Recording : public Manager {
public:
    explicit Recording(const char* name = "") : _name(name) {}
    // Runs before the destructor of the wrapped manager, so an entry marks the start of that
    // manager's destruction.
    ~Recording() override { g_destroyed.push_back(_name); }

private:
    std::string _name;
};

struct RecordingCandyFactory : Recording<CandyFactoryDataManager> {
    RecordingCandyFactory() : Recording("candy factory") {}
    // Takes the place of the real tick, so the count depends only on whether the manager calls it
    // and not on any factory data.
    void update() override { ++g_factoryUpdates; }
};
struct RecordingToyCollection : Recording<ToyCollectionDataManager> {
    RecordingToyCollection() : Recording("toy collection") {}
};
struct RecordingToyAdmin : Recording<ToyAdminDataManager> {
    RecordingToyAdmin() : Recording("toy management") {}
};
struct RecordingGacha : Recording<GachaDataManager> {
    RecordingGacha() : Recording("gacha") {}
};
struct RecordingExchanger : Recording<ExchangerDataManager> {
    RecordingExchanger() : Recording("exchanger") {}
};

// An empty class with nothing but the template's behaviour. No game code registers it, so it
// starts out absent.
class Probe : public Singleton<Probe> {};

class SingletonManagerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_destroyed.clear();
        g_factoryUpdates = 0;
    }
    void TearDown() override {
        // Removes a probe that a test left registered, so that the next test again starts without
        // one. When none is left the call does nothing.
        Singleton<Probe>::destruct();
        GameTest::TearDown();
    }
    // Each recorder is registered under its base class, so CandyFactoryDataManager::instance()
    // returns the recording one. This has to run before SingletonManager is constructed:
    // constructing keeps an instance that exists, and called later these lines would leave the
    // plain managers in place.
    static void constructRecordingManagers() {
        Singleton<CandyFactoryDataManager>::construct<RecordingCandyFactory>();
        Singleton<ToyCollectionDataManager>::construct<RecordingToyCollection>();
        Singleton<ToyAdminDataManager>::construct<RecordingToyAdmin>();
        Singleton<GachaDataManager>::construct<RecordingGacha>();
        Singleton<ExchangerDataManager>::construct<RecordingExchanger>();
    }
};

TEST_F(SingletonManagerTest, AccessNeverCreatesConstructMakesOneDestructDeletesOnce) {
    // Asking twice, with checkInstance between, shows that neither call creates the object as a
    // side effect.
    EXPECT_EQ(Probe::instance(), nullptr);
    EXPECT_FALSE(Probe::checkInstance());
    EXPECT_EQ(Probe::instance(), nullptr);

    Singleton<Probe>::construct<Probe>();
    Probe* first = Probe::instance();
    ASSERT_NE(first, nullptr);
    // With an instance registered, a second construct keeps it, as the unchanged pointer shows.
    Singleton<Probe>::construct<Probe>();
    EXPECT_EQ(Probe::instance(), first);

    Singleton<Probe>::destruct();
    EXPECT_EQ(Probe::instance(), nullptr);
    // Destroying again with nothing registered must be harmless, because TearDown does just that
    // after this test.
    Singleton<Probe>::destruct();
    EXPECT_FALSE(Probe::checkInstance());
    EXPECT_FALSE(engineLogContains("[ERR]The singleton instance is invalid."));
}

TEST_F(SingletonManagerTest, ASecondInstanceIsReportedAndReplacesTheFirstWhichLeavesItRegistered) {
    Singleton<Probe>::construct<Probe>();
    Probe* first = Probe::instance();
    // Plain new goes around the check in construct. The constructor itself registers the object,
    // so this is where the report is made and the registration moves to the second probe.
    auto* second = new Probe();
    EXPECT_TRUE(engineLogContains("Assert failed: [ERR]The singleton instance is invalid."));
    EXPECT_EQ(Probe::instance(), second);
    // The destructor of an instance that is no longer registered must not clear the registration;
    // if it did, the second probe could no longer be reached and TearDown would not delete it.
    delete first;
    EXPECT_EQ(Probe::instance(), second);
}

TEST_F(SingletonManagerTest, TheManagerMakesTheFiveAndDestroysThemInTableOrder) {
    Singleton<SingletonManager>::construct<SingletonManager>();
    // None of the five was registered beforehand, so constructing the manager is what made them.
    EXPECT_TRUE(CandyFactoryDataManager::checkInstance());
    EXPECT_TRUE(ToyCollectionDataManager::checkInstance());
    EXPECT_TRUE(ToyAdminDataManager::checkInstance());
    EXPECT_TRUE(GachaDataManager::checkInstance());
    EXPECT_TRUE(ExchangerDataManager::checkInstance());
    Singleton<SingletonManager>::destruct();
    EXPECT_FALSE(CandyFactoryDataManager::checkInstance());
    EXPECT_FALSE(ExchangerDataManager::checkInstance());

    constructRecordingManagers();
    Singleton<SingletonManager>::construct<SingletonManager>();
    EXPECT_TRUE(g_destroyed.empty()) << "managers that exist are kept";
    Singleton<SingletonManager>::destruct();
    // The order is part of the contract, so the whole list is compared: a missing, doubled or
    // swapped destruction fails.
    const std::vector<std::string> order{"candy factory", "toy collection", "toy management", "gacha", "exchanger"};
    EXPECT_EQ(g_destroyed, order);
    EXPECT_FALSE(SingletonManager::checkInstance());
}

TEST_F(SingletonManagerTest, UpdateTicksTheCandyFactoriesUntilFinalised) {
    constructRecordingManagers();
    Singleton<SingletonManager>::construct<SingletonManager>();
    SingletonManager::instance()->update(0.5f);
    EXPECT_EQ(g_factoryUpdates, 1);

    SingletonManager::instance()->finalize();
    // finalize ends the five managers while the SingletonManager itself stays registered and can
    // still be called.
    EXPECT_EQ(g_destroyed.size(), 5u);
    // A factory manager made again after the end is no longer ticked, and a second finalize does nothing.
    Singleton<CandyFactoryDataManager>::construct<RecordingCandyFactory>();
    SingletonManager::instance()->update(0.5f);
    SingletonManager::instance()->finalize();
    EXPECT_EQ(g_factoryUpdates, 1);
    // The second finalize left the new factory manager alone, so the test has to destroy it
    // itself.
    EXPECT_TRUE(CandyFactoryDataManager::checkInstance());
    Singleton<CandyFactoryDataManager>::destruct();
}

}  // namespace
}  // namespace app_test
