// The currency shop's open categories through the real dispatcher and the development server: an accepted
// answer replaces them, a refused one restarts the game and keeps the ones known.
#include <gtest/gtest.h>

#include "CurrencyShop/CurrencyShopMgr.h"
#include "tests/support/CommFixture.h"

namespace {

class CommActiveShopCategoryTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInAsDeveloper();
    }
    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CommActiveShopCategoryTest, AnAcceptedAnswerReplacesTheCategoriesAndARefusedOneRestarts) {
    struct Case {
        const char* label;
        const char* answer;
        bool refused;
        bool package;
    };
    // The order of the rows matters, since all four run against one CurrencyShopMgr after one
    // login. "PACKAGE" from the first row has to be gone after the second, and the refused row
    // expects false because the malformed list before it left no package to keep.
    const Case cases[] = {
        {"a package among them", R"({"result_list": [{"result": true, "shop_category": ["GEM", "PACKAGE"]}]})", false, true},
        {"gems only", R"({"result_list": [{"result": true, "shop_category": ["GEM"]}]})", false, false},
        {"a malformed list reads as none", R"({"result_list": [{"result": true, "shop_category": "PACKAGE"}]})", false, false},
        {"refused", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied for every row, so that the failure line looked for below can only come from this
        // row's answer.
        engine::engineLog().clear();
        // The refused row has a null answer; the conditional evaluates just the branch it takes,
        // so json() is never given that null.
        server.scriptAction("tb_active_shop_category_get", c.refused ? devserver::ScriptedReply::refusal("closed")
                                                                     : devserver::ScriptedReply::answer(json(c.answer)));
        ASSERT_TRUE(Comm::instance()->activeShopCategoryGet());
        answerAndTick();
        EXPECT_EQ(CurrencyShopMgr::instance()->isPackageProduct(), c.package);
        EXPECT_EQ(logged("ERRMSG CLIENT:ActiveShopCategoryGet failure."), c.refused);
    }
}

}  // namespace
