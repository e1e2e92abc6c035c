#pragma once
// A town stage on the packaged layouts with the platform SDK stand-in answering at once, for the account
// link and migration profile popups.
#include <memory>
#include <string>

#include "Pennant/Classes/PennantManager.h"
#include "Util/CommonUtil.h"
#include "engine/layout/AnimationManager.h"
#include "platform/PlatformReset.h"
#include "platform/activity/FakeActivity.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/ScopedAppDelegate.h"

namespace migration_test {

inline platform::PennantStandIn& sdk() { return platform::PennantStandIn::instance(); }

class MigrationPopupFixture : public town_test::StageFixture {
protected:
    testkit::ScopedAppDelegate app;  // a relogin goes to it

    void SetUp() override {
        StageFixture::SetUp();
        platform::resetPlatform();
        sdk().setSynchronousCallbacks(true);
        activity = std::make_unique<platform::FakeActivity>();
        activity->setSynchronousAnswers(true);
        // The game-backend login a messenger sign-in leads to ends here.
        activity->setLoginOutcome(platform::LoginOutcome::Cancel);
        stage = townStage(false);
    }
    void TearDown() override {
        scene()->removeAllChildren();
        StageFixture::TearDown();
        activity.reset();
        platform::resetPlatform();
    }

    // The platform SDK started on a device of that country.
    void initialiseIn(const std::string& country) {
        sdk().setDeviceDetails({"en", country});
        PennantManager::instance()->pennantInitialize();
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }
    static std::string running(engine::Node* popup) {
        auto* animated = dynamic_cast<LayoutAnimated*>(popup);
        const char* name = animated ? animated->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Frames until the popup's timeline has ended.
    void stepPastTimeline() { stepSeconds(0.5); }
    static engine::Node* named(engine::Node* root, const char* name) {
        return CommonUtil::findNodeByNameRecursive(root, name);
    }

    std::unique_ptr<platform::FakeActivity> activity;
    StageTown* stage = nullptr;
};

}  // namespace migration_test
