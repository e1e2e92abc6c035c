// The library's start as the host performs it: the entry once with the stand-in VM, then the launch of
// the application it made; a library without the entry gets the host's blank scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "host/LibraryLaunch.h"
#include "platform/jni/JniRuntime.h"
#include "tests/host/HostEngineTest.h"

namespace host_test {
namespace {

// Counts its launches and answers each as the test chose. The count goes up before the answer, so
// a refused launch still counts as one.
class LaunchingApplication : public engine::Application {
public:
    explicit LaunchingApplication(bool finishes) : _finishes(finishes) {}
    bool applicationDidFinishLaunching() override {
        ++launches;
        return _finishes;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int launches = 0;

private:
    bool _finishes;
};

// What the test's library entry does; the entry is a plain function, so it reads this.
struct EntryScript {
    jint answer = JNI_VERSION_1_6;
    bool makesApplication = true;
    bool launchFinishes = true;
};

// The entry takes no test object, so its orders and its results pass through these globals. The
// application is owned here and outlives launchLibrary, which lets the test read its count
// afterwards.
EntryScript g_entryScript;
std::unique_ptr<LaunchingApplication> g_application;
JavaVM* g_vmSeen = nullptr;
int g_entryCalls = 0;

jint testEntry(JavaVM* vm, void*) {
    ++g_entryCalls;
    g_vmSeen = vm;
    // Made whatever the answer will be: in the "entry refused" case an application exists, and its
    // zero launches show that the refusal stopped the start.
    if (g_entryScript.makesApplication) {
        g_application = std::make_unique<LaunchingApplication>(g_entryScript.launchFinishes);
    }
    return g_entryScript.answer;
}

// Clears what the entry left behind, the application first, before the base class tears down.
// g_entryScript is not reset, so a test sets it before using testEntry.
class LibraryLaunch : public HostEngineTest {
protected:
    void TearDown() override {
        g_application.reset();
        g_vmSeen = nullptr;
        g_entryCalls = 0;
        HostEngineTest::TearDown();
    }
};

TEST_F(LibraryLaunch, EntryGetsTheStandInVmOnceThenTheApplicationLaunches) {
    struct Case {
        const char* name;
        EntryScript script;
        host::LaunchOutcome outcome;
        int launches;
    };
    const Case cases[] = {
        {"launches", {JNI_VERSION_1_6, true, true}, host::LaunchOutcome::Game, 1},
        {"launch refused", {JNI_VERSION_1_6, true, false}, host::LaunchOutcome::Failed, 1},
        {"entry refused", {JNI_ERR, true, true}, host::LaunchOutcome::Failed, 0},
        {"no application", {JNI_VERSION_1_6, false, true}, host::LaunchOutcome::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "no application" case would find the application of the case before
        // it.
        g_application.reset();
        g_entryCalls = 0;
        g_entryScript = c.script;
        EXPECT_EQ(host::launchLibrary(&testEntry), c.outcome);
        EXPECT_EQ(g_entryCalls, 1);
        EXPECT_EQ(g_vmSeen, &platform::jni::javaVM());
        EXPECT_EQ(g_application ? g_application->launches : 0, c.launches);
    }
    // Logged by the last case, the one whose entry answers well but makes nothing.
    EXPECT_TRUE(platform::androidLog().contains("the game did not start: JNI_OnLoad made no application"));
}

TEST_F(LibraryLaunch, WithoutTheEntryTheHostRunsABlankSceneAndSaysSo) {
    EXPECT_EQ(host::launchLibrary(nullptr), host::LaunchOutcome::BlankScene);
    // One pass of the main loop comes before the running scene is looked at.
    engine::Director::getInstance()->mainLoop(0.f);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_TRUE(platform::androidLog().contains("no JNI_OnLoad: running a blank scene"));
}

}  // namespace
}  // namespace host_test
