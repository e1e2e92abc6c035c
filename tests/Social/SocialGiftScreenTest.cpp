// The gift screen over a visited town through its real buttons, the stage and the server client: the rows'
// looks by daily count and price, a sent gift's effects and a second one refused, the tooltip, the stamp card's
// slots and the stamping that closes the screen and walks the player's toy into the town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/TbFactor.h"
#include "Data/TbSocialRecords.h"
#include "Hud/StageTownHud.h"
#include "Social/RepresentToySelectPopup.h"
#include "Social/SocialGiftRewardShow.h"
#include "Social/SocialGiftStamp.h"
#include "Social/SocialGiftStamping.h"
#include "Social/SocialGiftTableCell.h"
#include "Social/SocialGiftTableLayer.h"
#include "Social/SocialGiftTableView.h"
#include "Social/SocialGiftTooltipUI.h"
#include "Social/SocialGiftUI.h"
#include "Toy/Toy.h"
#include "Toy/ToySocialGift.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/MissionProgress.h"

namespace {

// The town being visited, and so the receiver of the gifts; kOtherFriend is a second town for
// tests that need another gift on the same day.
constexpr long kMira = 2001;
constexpr long kOtherFriend = 2002;
// Identifies the toy that carries the gift: it is set as the representing toy's client_action_id
// and comes back in the request as toy_client_action_id.
constexpr int64_t kToyAction = 77;
constexpr int kBear = 11;
constexpr int64_t kSmallBox = 1;   // 100 coins, 3 a day
constexpr int64_t kCoinBox = 2;    // 200 coins, 3 a day
constexpr int64_t kFreeBox = 3;    // free, 1 a day
constexpr int64_t kClosedBox = 4;  // 50 coins, none a day

// Most tests send through a row of the gift page and then read what came of it: the request queue,
// the coins, the store's records and the screens on the stage. The queue is read without being
// sent, so a gift's effects are seen before any answer from the server.
class SocialGiftScreenTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        stage->initUI();
        // The tables are filled after the login and initUI, so the tests work with exactly these
        // rows and prices.
        DataMgr* data = DataMgr::instance();
        // A ceiling far above the balances used here, so that it does not interfere with them.
        data->getTbFactor()->maxCurrency = 2000000000;
        data->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "grade": "A"}])"));
        data->setSocialGiftInfo(json(R"([
            {"gift_box_id": 1, "gift_box_text": "GIFT_BOX_SMALL", "gift_box_img": "gift_small", "purchase_currency_type_id": 2,
             "purchase_currency_value": 100, "receive_product_type": "CURRENCY", "receive_currency_id": 3,
             "receive_currency_value": 5, "daily_purchase_limit": 3, "order_seq": 4},
            {"gift_box_id": 2, "gift_box_text": "GIFT_BOX_COIN", "gift_box_img": "gift_box_coin", "purchase_currency_type_id": 2,
             "purchase_currency_value": 200, "receive_product_type": "CURRENCY", "receive_currency_id": 2,
             "receive_currency_value": 300, "daily_purchase_limit": 3, "order_seq": 3},
            {"gift_box_id": 3, "gift_box_text": "GIFT_BOX_SMALL", "gift_box_img": "../gift_small", "purchase_currency_type_id": 2,
             "purchase_currency_value": 0, "receive_product_type": "ITEM", "daily_purchase_limit": 1, "order_seq": 2},
            {"gift_box_id": 4, "gift_box_text": "GIFT_BOX_COIN", "gift_box_img": "gift_box_coin", "purchase_currency_type_id": 2,
             "purchase_currency_value": 50, "receive_product_type": "CURRENCY", "receive_currency_id": 2,
             "receive_currency_value": 12000, "daily_purchase_limit": 0, "order_seq": 1}])"));
        setCard(10, R"([{"stamp_reward_id": 1, "stamp_standard_value": 5, "reward_type": "ITEM", "reward_id": 1, "reward_value": 1}])");
        SocialMgr::instance()->setRepresentToy(
            json(R"({"client_action_id": 77, "toy_id": 11, "toy_level": 3, "is_represent": true})"));
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        // Makes Mira's town the visited one. A test that sends a second gift changes this id
        // first, because a town takes one gift a day from the player.
        EnvMgr::instance()->setUserId(kMira);
    }

    static void setCard(int slots, const char* rewards) {
        // The rewards are the raw text of a JSON array, with "[]" for a card without any.
        DataMgr::instance()->setSocialGiftStampInfo(
            json(("{\"stamp_max_value\": " + std::to_string(slots) + ", \"stamp_reward_list\": " + rewards + "}").c_str()));
    }
    // Stamps already shown on the card.
    static void shownStamps(int count) {
        // Empty objects are enough, because only the number of stamps matters here.
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < count; ++i) list.append(Json::Value(Json::objectValue));
        SocialMgr::instance()->setStampList(list);
    }

    SocialGiftUI* screen() const { return dynamic_cast<SocialGiftUI*>(stage->getChildByTag(StageTag::kSocialGift)); }
    SocialGiftUI* openGiftTab() {
        stage->openSocialGiftUI(true);
        step(30);
        return screen();
    }
    SocialGiftUI* openStampTab() {
        stage->openSocialGiftUI(false);
        step(30);
        return screen();
    }
    // Null when the screen or its table is absent, or when no present cell shows the box. A
    // refresh can rebuild the rows, so tests ask for the row again after one and do not keep the
    // pointer.
    SocialGiftTableCell* rowOf(int64_t giftBoxId) const {
        SocialGiftUI* gift = screen();
        SocialGiftTableView* view = gift && gift->getTableLayer() ? gift->getTableLayer()->getTableView() : nullptr;
        if (!view) return nullptr;
        for (ssize_t index = 0; index < gift->getTableLayer()->numberOfCellsInTableView(view); ++index) {
            engine::TableViewCell* cell = view->cellAtIndex(index);
            auto* row = cell ? dynamic_cast<SocialGiftTableCell*>(cell->getChildByTag(SocialGiftTableLayer::kCellTag)) : nullptr;
            if (row && row->getInfo() && row->getInfo()->giftBoxId == giftBoxId) return row;
        }
        return nullptr;
    }
    MsgBox* newestMessage() const { return testkit::lastChildOf<MsgBox>(stage); }
    // The "send_gift_box" actions waiting for the next batch.
    static std::vector<Json::Value> queuedGifts() {
        // Only looks at the queue, so gifts add up over a test: a second successful send makes
        // two, and a refused one leaves the number as it was.
        std::vector<Json::Value> gifts;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
            if (SafeJson::getString(request.action, "name") == "send_gift_box") gifts.push_back(request.action["data"]);
        }
        return gifts;
    }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
    static bool showsImage(engine::Node* root, const char* name, const std::string& file) {
        auto* sprite = CommonUtil::getChildByName<engine::Sprite>(root, name);
        // The texture cache returns the same texture for the same file, so equal pointers mean
        // that the sprite shows this picture.
        return sprite && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // The player's own toys walking into the town on screen (they carry no box).
    static int walkingPlayerToys() {
        // The first null index ends the walk. Toys with a box id are left out, since a toy that
        // came with a gift carries its box.
        int count = 0;
        ToyMgr* toys = ToyMgr::instance();
        for (int i = 0; toys->getSocialToyFromIndex(i); ++i) count += toys->getSocialToyFromIndex(i)->getBoxId() == 0;
        return count;
    }
    // Sends the coin gift through its row and the confirmation's OK.
    void sendCoinGift() {
        // Goes the player's way: the row's button opens the confirmation and its OK sends. A
        // failed assertion here ends only the helper, so the calling test goes on.
        SocialGiftTableCell* row = rowOf(kCoinBox);
        ASSERT_NE(row, nullptr);
        row->onSend(nullptr);
        MsgBox* confirmation = newestMessage();
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(confirmation->getMessage(), "Send Coin gift for 200?");
        // Gives the box time to open before its button is tapped.
        step(30);
        testkit::tap(testkit::messageBoxButton(confirmation, 0));
        step(2);
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(SocialGiftScreenTest, ARowShowsTodaysCountAgainstItsLimitAndItsPriceOrTheFreeLabel) {
    // One coin gift already went today (to another town).
    SocialMgr::instance()->setUserSendGiftList(
        json(R"([{"receiver_id": 2002, "gift_box_id": 1, "status": 2, "is_send_today": true},
                 {"receiver_id": 2002, "gift_box_id": 1, "status": 2, "is_send_today": true},
                 {"receiver_id": 2002, "gift_box_id": 2, "status": 2, "is_send_today": false}])"));
    // The records all name town 2002, not the visited one: the daily count is per gift box over
    // all towns. Two records of today make 2 for the small box, and the record that is not from
    // today leaves the coin box at 0.
    ASSERT_NE(openGiftTab(), nullptr);
    struct Case {
        int64_t box;
        const char* count;
        const char* limit;
        bool canSend;
        const char* price;  // "" for the free label
    };
    // A row can send while its count is below its limit: 2 of 3 can, 0 of 0 cannot.
    const Case cases[] = {
        {kSmallBox, "2", "3", true, "100"},  // one below the limit
        {kCoinBox, "0", "3", true, "200"},   // yesterday's gift does not count
        {kFreeBox, "0", "1", true, ""},
        {kClosedBox, "0", "0", false, "50"},  // a limit of 0 never sends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SocialGiftTableCell* row = rowOf(c.box);
        ASSERT_NE(row, nullptr);
        // The layout holds each label twice, once for a row that can send and once, with this
        // suffix, for one that is used up. The two count nodes must show one at a time.
        const std::string done = c.canSend ? "" : "_done";
        EXPECT_EQ(testkit::labelText(row, ("lbl_count" + done).c_str()), c.count);
        EXPECT_EQ(testkit::labelText(row, ("lbl_count_limit" + done).c_str()), c.limit);
        EXPECT_EQ(testkit::shown(row, "node_count"), c.canSend);
        EXPECT_EQ(testkit::shown(row, "node_count_done"), !c.canSend);
        auto* send = CommonUtil::getChildByName<engine::MenuItem>(row, "send_btn");
        ASSERT_NE(send, nullptr);
        EXPECT_EQ(send->isEnabled(), c.canSend);
        const bool free = *c.price == '\0';
        EXPECT_EQ(testkit::shown(row, ("lbl_free" + done).c_str()), free);
        EXPECT_EQ(testkit::shown(row, ("lbl_price_count" + done).c_str()), !free);
        if (!free) {
            EXPECT_EQ(testkit::labelText(row, ("lbl_price_count" + done).c_str()), c.price);
        }
    }
    EXPECT_TRUE(showsImage(rowOf(kCoinBox), "gift_icon", "gift_box_coin.png"));
    // The free box is named "../gift_small" in the fixture. The row still appears, as the loop
    // above found it, but its picture is refused with this log line.
    EXPECT_TRUE(logged("Gift box 3 has no plain picture name.")) << "a picture name with a path is not loaded";
}

TEST_F(SocialGiftScreenTest, ASentGiftPaysSendsRecordsStampsAndReservesTheToyAndASecondOneToTheSameTownIsRefused) {
    shownStamps(9);
    // The watch starts before the gift, as the mission's progress is compared with 1 after a
    // single send.
    testkit::watchMission(MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT);
    ASSERT_NE(openGiftTab(), nullptr);
    sendCoinGift();

    const std::vector<Json::Value> sent = queuedGifts();
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& gift = sent[0]["gift_send"][0];
    EXPECT_EQ(SafeJson::getInt64(gift, "receiver_id"), kMira);
    EXPECT_EQ(SafeJson::getInt64(gift, "gift_box_id"), kCoinBox);
    EXPECT_EQ(SafeJson::getInt64(gift, "toy_client_action_id"), kToyAction);
    // 1000 less the price of 200. The request is still in the queue, so the coins go without
    // waiting for the server.
    EXPECT_EQ(coins(), 800) << "paid at once";
    SocialMgr* social = SocialMgr::instance();
    EXPECT_TRUE(social->isSendGift(kMira));
    EXPECT_EQ(social->getUserSendCount(kCoinBox), 1);
    EXPECT_TRUE(testkit::shown(stage->getHud(), "sp_gift_complete")) << "the HUD's gift button redrawn after the record";
    // A sent gift turns the screen to the stamp page by itself, where the new stamp is to be
    // shown.
    EXPECT_EQ(screen()->getOpenType(), SocialGiftUI::STAMP);
    EXPECT_TRUE(social->getReservationSendToy());
    EXPECT_EQ(testkit::missionProgress(MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT), 1);
    EXPECT_EQ(walkingPlayerToys(), 0) << "the toy walks only when the screen closes";

    // The gift page shown again: the same town takes no second gift today.
    screen()->setOpenType(SocialGiftUI::GIFT);
    screen()->refresh();
    SocialGiftTableCell* row = rowOf(kCoinBox);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(testkit::labelText(row, "lbl_count"), "1");
    // Calling send() directly skips the confirmation, so the newest message can only be the
    // refusal. The checks after it repeat the figures of the first gift to show that nothing was
    // paid, queued, recorded or counted again.
    row->send();
    MsgBox* refusal = newestMessage();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getMessage(), STR::getUIText("CANNOT_SEND_GIFT_POPUP_ALREADY"));
    EXPECT_EQ(queuedGifts().size(), 1u);
    EXPECT_EQ(coins(), 800);
    EXPECT_EQ(social->getUserSendCount(kCoinBox), 1);
    EXPECT_EQ(testkit::missionProgress(MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT), 1);
}

TEST_F(SocialGiftScreenTest, TheTenthStampFillsTheCardAndTheNextGiftStartsANewOne) {
    shownStamps(9);
    // Takes the rewards off the card, so no reward show delays the closing and the frame counts
    // below hold.
    setCard(10, "[]");
    ASSERT_NE(openGiftTab(), nullptr);
    sendCoinGift();
    SocialMgr* social = SocialMgr::instance();
    EXPECT_EQ(social->getUserStampCount(), 9) << "the new stamp is not shown yet";
    // Setting up may already have tracked events, so only the increase is compared.
    const std::size_t eventsBefore = platform::attributionRecorder().callsNamed("trackEvent").size();
    step(36);  // "stamp" (0.1 s), then the stamping of slot 10 (0.4 s)
    EXPECT_EQ(social->getUserStampCount(), 10);
    EXPECT_EQ(platform::attributionRecorder().callsNamed("trackEvent").size(), eventsBefore + 1)
        << "a completed card is reported once";
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->getStamp(10)->getStamping()->isVisible());
    step(66);  // the screen closes a second after a stamp without reward
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(walkingPlayerToys(), 1) << "closing after a gift walks the toy into the town";
    EXPECT_FALSE(social->getReservationSendToy());

    // Mira's town has had its gift today, so the next stamp has to come from another one.
    EnvMgr::instance()->setUserId(kOtherFriend);
    ASSERT_NE(openGiftTab(), nullptr);
    sendCoinGift();
    step(36);
    // A full card stays at 10 until the next stamp, which gives 1 and not 11. Slot 1 is therefore
    // the one being stamped and slot 2 stays untouched.
    EXPECT_EQ(social->getUserStampCount(), 1) << "the eleventh stamp starts a new card";
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->getStamp(1)->getStamping()->isVisible());
    EXPECT_FALSE(screen()->getStamp(2)->getStamping()->isVisible());
}

TEST_F(SocialGiftScreenTest, TheGiftTabShowsTheCarryingToyAndItsExchangeButtonOpensTheChooserOverIt) {
    // Replaces the toy table with one that holds a second toy to change to.
    DataMgr::instance()->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "grade": "A"},
                                           {"toy_id": 12, "toy_resource_code": "cat", "grade": "B"}])"));
    // The bear's name has a line break in it. The label drops the break without putting a space in
    // its place, hence "BigBear".
    STR::setLangInfo(json(R"({"langinfo": [{"id": "11", "name": "Big\nBear", "type": "TOY_NAME"},
                                           {"id": "12", "name": "Cat", "type": "TOY_NAME"}]})"));
    SocialGiftUI* gift = openGiftTab();
    ASSERT_NE(gift, nullptr);
    // Looks the toy up anew at each call, because the exchange puts another one in the holder; 0
    // stands for no toy.
    const auto shownToy = [gift] {
        auto* holder = CommonUtil::getChildByName<engine::Node>(gift, "toy_node");
        auto* toy = holder ? dynamic_cast<Toy*>(holder->getChildByTag(SocialGiftUI::kToyTag)) : nullptr;
        return toy ? toy->getId() : 0;
    };
    EXPECT_EQ(shownToy(), kBear);
    EXPECT_EQ(testkit::labelText(gift, "lbl_name"), "BigBear") << "the name on one line";

    testkit::tap(CommonUtil::findNodeByNameRecursive(gift, "btn_exchange"));
    step(2);
    auto* chooser = dynamic_cast<RepresentToySelectPopup*>(stage->getChildByTag(StageTag::kRepresentToySelect));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getLocalZOrder(), ZLayer::kPopup);
    Toy* cat = ToyMgr::instance()->addToy(300002, 12, 0, 4, -1, 0, -1, -1, 0, 0, 0);
    ASSERT_NE(cat, nullptr);
    // The choice is made through the chooser's own handler, and the gift page beneath has to
    // follow it without being opened again.
    chooser->onSelect(cat);
    step(2);
    EXPECT_EQ(shownToy(), 12);
    EXPECT_EQ(testkit::labelText(gift, "lbl_name"), "Cat");
}

TEST_F(SocialGiftScreenTest, AStampWithARewardShowsItAndTheScreenClosesASecondAfterTheShow) {
    shownStamps(4);  // the card's reward waits on slot 5
    ASSERT_NE(openGiftTab(), nullptr);
    sendCoinGift();
    // Searched for at each use and not kept, since the show leaves the stage during the test.
    const auto rewardShow = [this] { return testkit::firstChildOf<SocialGiftRewardShow>(stage); };
    step(36);  // "stamp", then the stamping of slot 5
    SocialGiftRewardShow* show = rewardShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(testkit::labelText(show, "count"), "x1");
    // Longer than the second after which the screen closes when a stamp has no reward, so its
    // being there means the close was held back.
    stepSeconds(2.5);
    EXPECT_NE(screen(), nullptr) << "the screen waits for the show";
    // Waits for the show to end, but for at most 600 frames, so a show that stays open fails the
    // next assertion and does not hang the test.
    for (int frame = 0; frame < 600 && rewardShow(); ++frame) step();
    ASSERT_EQ(rewardShow(), nullptr) << "the show closes by itself";
    ASSERT_NE(screen(), nullptr);
    stepSeconds(1.1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(walkingPlayerToys(), 1);
}

TEST_F(SocialGiftScreenTest, ASendWithoutThePriceInHandOpensTheTopUpAndWithoutAToyDoesNothing) {
    ASSERT_NE(openGiftTab(), nullptr);
    // One coin below the price of 200, the smallest shortage there can be, which the message has
    // to name.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 199, 0);
    rowOf(kCoinBox)->send();
    EXPECT_TRUE(queuedGifts().empty());
    EXPECT_EQ(coins(), 199);
    EXPECT_FALSE(SocialMgr::instance()->isSendGift(kMira));
    MsgBox* topUp = newestMessage();
    ASSERT_NE(topUp, nullptr);
    EXPECT_EQ(topUp->getMessage(), "You need 1 more coins. Buy coins?") << "the top-up asks for the exact shortage";

    SocialMgr::instance()->setRepresentToy(json("{}"));
    // Exactly the price, so a lack of coins cannot be what stops the send; only the missing toy is
    // left as the reason.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 200, 0);
    // The top-up box is still on the stage, so silence is shown by the newest message being the
    // same box as before, not by there being none.
    const MsgBox* before = newestMessage();
    rowOf(kCoinBox)->send();
    EXPECT_TRUE(queuedGifts().empty());
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(newestMessage(), before) << "no toy stops without a message";
    EXPECT_EQ(SocialMgr::instance()->getUserStampCount(), 0);
}

TEST_F(SocialGiftScreenTest, AFreeGiftGoesWithoutConfirmationAndOwningExactlyThePriceSends) {
    ASSERT_NE(openGiftTab(), nullptr);
    // The same handler that opens the confirmation for a priced box; with a price of 0 it sends at
    // once, and the coins stay at 1000.
    rowOf(kFreeBox)->onSend(nullptr);
    EXPECT_EQ(newestMessage(), nullptr);
    ASSERT_EQ(queuedGifts().size(), 1u);
    EXPECT_EQ(coins(), 1000);

    // A second gift needs another town, and the page has to be set back because the first gift
    // turned it to the stamps.
    EnvMgr::instance()->setUserId(kOtherFriend);
    screen()->setOpenType(SocialGiftUI::GIFT);
    screen()->refresh();
    // The balance equals the price, the lowest at which a send is allowed, and ends at 0. The
    // count of 2 afterwards includes the free gift still in the queue.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 200, 0);
    rowOf(kCoinBox)->send();
    EXPECT_EQ(queuedGifts().size(), 2u);
    EXPECT_EQ(coins(), 0);
}

TEST_F(SocialGiftScreenTest, ATooltipTellsWhatTheReceiverGetsAndAnyTouchOnARowClosesIt) {
    // Only currency 2 gets a name, which is the one the coin box and the closed box give.
    STR::setLangInfo(json(R"({"langinfo": [{"id": "2", "name": "Coin", "type": "CURRENCY"}]})"));
    ASSERT_NE(openGiftTab(), nullptr);
    SocialGiftTableLayer* list = screen()->getTableLayer();
    const auto tooltip = [list] { return dynamic_cast<SocialGiftTooltipUI*>(list->getChildByTag(SocialGiftTableLayer::kTooltipTag)); };
    struct Case {
        int64_t box;
        const char* icon;
        const char* title;
    };
    const Case cases[] = {
        {kCoinBox, "common_icon_coin.png", "Coin +300"},
        {kClosedBox, "common_icon_coin.png", "Coin +12000"},  // no thousands separator
        {kFreeBox, "coin_icon.png", STR::getUIText("SOCIAL_GIFT_TOOLTIP")},  // no currency: currency 0's icon, the layout's title
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The tooltip of the case before is still open when the next row asks for its own, so the
        // count of one below checks the replacement as well.
        rowOf(c.box)->onTooltip(nullptr);
        SocialGiftTooltipUI* shown = tooltip();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(testkit::childrenOf<SocialGiftTooltipUI>(list).size(), 1u)
            << "another row's tooltip replaces the first";
        EXPECT_TRUE(showsImage(shown, "sp_icon", c.icon));
        EXPECT_EQ(testkit::labelText(shown, "lbl_title"), c.title);
    }
    // The tap lands on a different row from the one whose tooltip is open; the point is given in
    // the row's own space and turned into world space for the touch.
    testkit::tapAt(rowOf(kSmallBox)->convertToWorldSpace(engine::Vec2(40.f, 27.f)));
    step(2);
    EXPECT_EQ(tooltip(), nullptr);
}

TEST_F(SocialGiftScreenTest, TheCardShowsItsSlotsStampedRewardedOrHiddenByItsSize) {
    struct Case {
        const char* name;
        int slots;
        int shown;
        std::vector<std::string> looks;  // slots 1 to 10; "" hidden
    };
    // Given out of slot order, 5 before 2, so a reward has to be placed by its standard value and
    // not by its position in the list.
    const char* rewards = R"([{"stamp_reward_id": 1, "stamp_standard_value": 5, "reward_type": "ITEM", "reward_id": 1, "reward_value": 1},
                              {"stamp_reward_id": 2, "stamp_standard_value": 2, "reward_type": "CURRENCY", "reward_id": 2, "reward_value": 1000}])";
    // Thirteen stamps on a card of ten leave 3 on the current one: slots 1 to 3 are stamped and
    // the reward on 5 still waits. Six on a card of eight pass slot 5, so its reward shows as
    // stamped, and slots 9 and 10 are hidden. A size of 0 hides all ten.
    const Case cases[] = {
        {"thirteen on ten", 10, 13, {"stamp", "reward_stamp", "stamp", "normal", "reward_item_x1", "normal", "normal", "normal", "normal", "normal"}},
        {"a card of eight", 8, 6, {"stamp", "reward_stamp", "stamp", "stamp", "reward_item_x1_stamp", "stamp", "normal", "normal", "", ""}},
        {"a card of no size", 0, 3, {"", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Card and stamps are set before the screen opens, so it draws its slots from this case's
        // data.
        setCard(c.slots, rewards);
        shownStamps(c.shown);
        SocialGiftUI* gift = openStampTab();
        ASSERT_NE(gift, nullptr);
        for (int k = 1; k <= SocialGiftUI::kSlotCount; ++k) {
            SCOPED_TRACE(k);
            SocialGiftStamp* slot = gift->getStamp(k);
            ASSERT_NE(slot, nullptr);
            const std::string& look = c.looks[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(slot->isVisible(), !look.empty());
            // A hidden slot has no look or number worth checking.
            if (look.empty()) continue;
            auto* manager = slot->getAnimationManager();
            ASSERT_NE(manager, nullptr);
            // The look is told by the name of the last animation sequence the slot finished, so
            // the screen needs the frames stepped on opening before this is read.
            EXPECT_EQ(manager->getLastCompletedSequenceName(), look);
            EXPECT_EQ(testkit::labelText(slot, "number"), std::to_string(k));
        }
        // On the card of size 0 the reward slots are hidden, so their labels are read only for the
        // larger cards.
        if (c.slots >= 5) {
            EXPECT_EQ(testkit::labelText(gift->getStamp(5), "item_count"), "x1");
            EXPECT_EQ(testkit::labelText(gift->getStamp(2), "item_count"), "+1,000");
        }
        EXPECT_FALSE(gift->getStamp(1)->getStamping()->isVisible()) << "shown stamps are not stamped again";
        // Closed before the next case, so that the lookup by tag finds the newly opened screen and
        // not this one.
        gift->close();
        step(2);
    }
}

TEST_F(SocialGiftScreenTest, TheStampTabAloneNeitherStampsNorClosesNorWalksAToy) {
    shownStamps(4);
    SocialGiftUI* gift = openStampTab();
    ASSERT_NE(gift, nullptr);
    // About three seconds, well beyond the one after which the screen closes itself when a stamp
    // was made.
    step(180);
    EXPECT_EQ(screen(), gift) << "nothing to stamp: the screen stays";
    gift->close();
    step(2);
    // The walk depends on the toy reserved by a sent gift; without one, closing the screen brings
    // no toy into the town.
    EXPECT_EQ(walkingPlayerToys(), 0);
}

TEST_F(SocialGiftScreenTest, TheGiftTabStaysClosedWhileTheTownsBoxIsFull) {
    Json::Value received(Json::arrayValue);
    // Ten received gifts are enough to fill the town's box.
    for (int i = 0; i < 10; ++i) received.append(json(R"({"sender_id": 3000, "gift_box_id": 1, "status": 2})"));
    SocialMgr::instance()->setReceiveGiftList(received);
    SocialGiftUI* gift = openStampTab();
    ASSERT_NE(gift, nullptr);
    // The stamp page opens as usual with a full box; it is the change to the gift page that is
    // refused, with a message and the page left as it was.
    gift->onTabGift(nullptr);
    EXPECT_EQ(gift->getOpenType(), SocialGiftUI::STAMP);
    MsgBox* refusal = newestMessage();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getMessage(), STR::getUIText("CANNOT_SEND_GIFT_POPUP_FULL"));
}

}  // namespace
