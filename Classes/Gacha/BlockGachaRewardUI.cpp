/*
 * Shows the prizes of a block gacha draw on up to three cards and offers another draw at the same
 * price. createByCCB() loads the layout, gives each card its animation manager and fills the
 * cards; open() then plays the timeline and shows the price. The gacha id ties the steps together:
 * showPrice() and onOneMore() look the gacha up by it, and close() resets it to 0. The price
 * stored by showPrice() is the one onOneMore() checks.
 */
#include "Gacha/BlockGachaRewardUI.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Frame/STR.h"
#include "Gacha/BlockGachaRewardItem.h"
#include "Gacha/BlockGachaShop.h"
#include "Gacha/GachaDraw.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/InfoCenterNode.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The small icon of what the price is paid in: a currency, or an item for an item price.
std::string priceIcon(const Price& price) {
    // The type id is read by price type: as an item id for an item price, otherwise as a currency
    // type.
    if (price.type == PRODUCT_ITEM) return IconUtil::getFromType("ITEM", price.typeId, nullptr, true);
    return IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price.typeId), true, false);
}

}  // namespace

BlockGachaRewardUI* BlockGachaRewardUI::createByCCB(const std::vector<Reward>& rewards) {
    BlockGachaRewardUI* screen = withRewards(
        LayoutScreen::read<BlockGachaRewardUI>(
            {{"BlockGachaRewardItem", BlockGachaRewardItemLoader::loader()},
             {"IndicatorNode", IndicatorNodeLoader::loader()}}),
        rewards);
    if (!screen) return nullptr;
    for (BlockGachaRewardItem* slot : screen->_items) {
        // Must come before refresh(), because a card without an animation manager refuses its
        // data.
        if (slot) slot->setAnimationManager(LayoutFile::animationManagerOf(slot));
    }
    screen->refresh(rewards);
    return screen;
}

bool BlockGachaRewardUI::open() {
    if (!UILayer::open()) return false;
    runTimeline("open");
    // The gacha id has to be set before opening, since the price is looked up by it.
    showPrice();
    return true;
}

// Does nothing more when the base close fails, so the id, the HUD and the screen's place in its
// parent stay as they were.
bool BlockGachaRewardUI::close() {
    if (!UILayer::close()) return false;
    setGachaId(0);
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(true);
    // Releases the screen: nothing of it is used after this.
    removeFromParentAndCleanup(true);
    return true;
}

// Fills cards in reward order and shows only the holders in use: two rewards fill the first two
// cards and hide the third holder. Rewards beyond the number of cards are not shown.
void BlockGachaRewardUI::refresh(const std::vector<Reward>& rewards) {
    for (size_t i = 0; i < rewards.size() && i < _items.size(); ++i) {
        // A card missing from the layout is skipped without moving the later rewards to other
        // cards.
        if (_items[i]) _items[i]->setData(rewards[i]);
    }
    for (size_t i = 0; i < _holders.size(); ++i) CommonUtil::setVisible(_holders[i], i < rewards.size());
}

void BlockGachaRewardUI::showPrice() {
    // If the gacha isn't found, the previously stored price stays and its amount is shown without
    // a new icon.
    if (const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(getGachaId())) {
        _price = gacha->price;
        CommonUtil::setTexture(_priceIcon, priceIcon(_price));
    }
    CommonUtil::setString(_priceCount, make_string::formatNumber(_price.value));
    if (!_priceNode || !_oneMoreButton) return;
    // Comes after the icon and amount are set, so the icon, caption and amount are centred on the
    // button with their current contents.
    const float x = InfoCenterNode::centerNode(_oneMoreButton->getContentSize().width, _priceIcon, _oneMoreCaption,
                                               _priceCount);
    _priceNode->setPositionX(x);
}

void BlockGachaRewardUI::onClose(engine::Ref*) { close(); }

// Buys another draw of the same gacha. The screen closes only when the request was sent; after a
// shortage or any other outcome it stays open for another try.
void BlockGachaRewardUI::onOneMore(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(getGachaId());
    if (!stage || !gacha) return;
    // What the player holds of the price, as a currency or as an item by the price's kind.
    const int owned = _price.value - GachaDraw::shortfall(_price);
    // For a price of 5 and a shortfall of 2, owned is 3 and the shortage message shows; with a
    // shortfall of 0, owned is 5 and the draw goes ahead.
    if (owned < 1 || owned < _price.value) {
        BlockGachaShop::showTicketShortage();
    } else if (GachaDraw::buyBlockDraw(*gacha) == GachaDraw::Outcome::SENT) {
        close();
    }
    // Uses only the local stage pointer, because close() may already have released this screen.
    stage->refreshHUD(false);
}

// The numbered layout names start at 1 and the arrays at 0, so "item1" and "node1" both belong to
// the first reward. Names not listed here go to the base class.
bool BlockGachaRewardUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "item1", _items[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item2", _items[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item3", _items[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node1", _holders[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node2", _holders[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node3", _holders[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_two_btn", _closeCaption)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_one_more_btn", _oneMoreCaption)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_node", _priceNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_count", _priceCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "oneMoreBtn", _oneMoreButton)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGachaRewardUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(BlockGachaRewardUI::onClose)},
                                   {"on_one_more", menu_selector(BlockGachaRewardUI::onOneMore)}});
}

// Only the fixed captions are set here; the price has to wait for open(), when the gacha id is
// known.
void BlockGachaRewardUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_closeCaption, STR::getUIText("OK"));
    CommonUtil::setString(_oneMoreCaption, STR::getUIText("GACHA_POPUP_MORE"));
}
