/*
 * Fills a list row from one gift kind and carries out the sending of that kind. The list first
 * hands over itself and the row's index, then the kind, which the row keeps as a pointer and later
 * reads for the price, the send and the tooltip. A tap on the send button goes straight to send
 * for a price of 0, or through a confirmation box otherwise. Tooltips are not made here: the row
 * passes its index, kind and an offset to the list, which owns them.
 */
#include "Social/SocialGiftTableCell.h"

#include <string>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "Social/SocialGiftTableLayer.h"
#include "Social/SocialMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

SocialGiftTableCell::SocialGiftTableCell() {
    // Every touch that reaches the list passes the row first.
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
}

SocialGiftTableCell* SocialGiftTableCell::createByCCB() {
    auto* cell = LayoutFile::read<SocialGiftTableCell>(
        kLayoutFile, {{kClassName, SocialGiftTableCellLoader::loader()}});
    if (!cell) GAME_FAILED_CHECK("SocialGiftTableCell loading failed.");
    return cell;
}

// --- the kind shown ------------------------------------------------------------------------------------------

void SocialGiftTableCell::setTableInfo(SocialGiftTableLayer* layer, ssize_t index) {
    _layer = layer;
    _index = index;
}

void SocialGiftTableCell::setInfo(const SocialGiftInfo* kind) {
    if (!kind) return;
    _kind = kind;
    // A row reused after scrolling may still carry a button scaled by an earlier press.
    if (_sendBtn) _sendBtn->revertScale();
    const std::string picture = kind->imageFile();
    if (!picture.empty()) CommonUtil::setTexture(_giftIcon, picture);
    CommonUtil::setString(_lblInfo, STR::getUIText(kind->textKey));

    const int sent = SocialMgr::instance()->getUserSendCount(static_cast<long>(kind->giftBoxId));
    const int limit = kind->dailyPurchaseLimit;
    // Both looks get the same numbers, and only the visibility below decides which one is seen.
    for (engine::Label* label : {_lblCount, _lblCountDone}) CommonUtil::setString(label, std::to_string(sent));
    for (engine::Label* label : {_lblCountLimit, _lblCountLimitDone}) CommonUtil::setString(label, std::to_string(limit));
    // With a limit of 3, a count of 2 still allows a send and a count of 3 shows the done look; a
    // limit of 0 is done from the start.
    const bool canSend = sent < limit;
    CommonUtil::setVisible(_nodeCount, canSend);
    CommonUtil::setVisible(_nodeCountDone, !canSend);
    placeCount(_nodeCount, _spCountBg);
    placeCount(_nodeCountDone, _spCountBgDone);

    CommonUtil::setEnableButton(_sendBtn, canSend);
    CommonUtil::setVisible(_nodePrice, canSend);
    // This hides the free label of the look not in use. For the look in use, setPrice decides
    // again below, so it has to run after these lines.
    CommonUtil::setVisible(_lblFree, canSend);
    CommonUtil::setVisible(_nodePriceDone, !canSend);
    CommonUtil::setVisible(_lblFreeDone, !canSend);
    if (canSend) setPrice(kind->purchasePrice, _spPriceIcon, _lblPriceCount, _lblFree);
    else setPrice(kind->purchasePrice, _spPriceIconDone, _lblPriceCountDone, _lblFreeDone);
}

void SocialGiftTableCell::placeCount(engine::Node* count, engine::Sprite* background) {
    // The gap is worked out from the background's width, so without a background the layout's own
    // placement stays.
    if (!background) return;
    NodeSortInfo row(NodeSortDir::Right);
    // Half the background reaches out beside the count, so a 40 wide background gives a gap of 20
    // + 5 = 25 after the text.
    row.addNodeWithGap(_lblTodayCountInfo, background->getContentSize().width / 2.f + kCountGap);
    row.addNodeWithGap(count, 0.f);
    NodeSortUtil::nodeSortWithGap(row);
}

void SocialGiftTableCell::setPrice(const Price& price, engine::Sprite* icon, engine::Label* amount, engine::Label* free) {
    const bool priced = price.value > 0;
    CommonUtil::setVisible(icon, priced);
    CommonUtil::setVisible(amount, priced);
    CommonUtil::setVisible(free, !priced);
    // A free kind may name no valid currency, so its type is not looked up for an icon.
    if (!priced) return;
    CommonUtil::setTexture(icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price.typeId), true, false));
    CommonUtil::setString(amount, make_string::formatNumber(price.value));
}

// --- sending ---------------------------------------------------------------------------------------------------

void SocialGiftTableCell::onSend(engine::Ref*) {
    if (!_kind) return;
    const int amount = _kind->purchasePrice.value;
    // Nothing is to be paid, so there is nothing to confirm.
    if (amount == 0) {
        send();
        return;
    }
    MsgBox* box = MsgBox::createWithFormat(
        make_string::format(STR::getUIText("GIFT_SEND_CONFIRM"), STR::getUIText(_kind->textKey), amount), MsgBox::TYPE_OK_CANCEL,
        "", "", "");
    if (!box) return;
    // The box may outlive the gift screen (and so this row): the callback holds the row.
    engine::RefPtr<SocialGiftTableCell> self(this);
    // Only OK gets an action; cancel has none. The action calls send, which checks funds, toy and
    // receiver afresh, since they may have changed while the box was open.
    box->setSelector(engine::CallFunc::create([self] { self->send(); }), nullptr);
    StageTown* stage = StageTown::instance();
    if (stage && stage->addScreen(box, ZLayer::kMessage)) box->open();
}

// Each refusal returns before the request goes out, so a refused send neither pays, records nor
// stamps. A missing stage does not stop the send; it only skips the screen updates.
void SocialGiftTableCell::send() {
    if (!_kind) return;
    const SocialGiftInfo* kind = _kind;
    const auto currency = static_cast<CURRENCY_TYPE>(kind->purchasePrice.typeId);
    const int amount = kind->purchasePrice.value;
    StageTown* stage = StageTown::instance();
    if (amount > 0) {
        // A price of 500 with 320 in hand gives a shortage of 180, and the top-up opens for just
        // that. Holding exactly 500 gives 0 and goes on.
        const int shortage = amount - InventoryMgr::instance()->getCurrency(currency);
        if (shortage > 0) {
            if (stage) stage->openBuyCurrencyUI(currency, shortage);
            return;
        }
    }
    SocialMgr* social = SocialMgr::instance();
    // The request carries this toy's action id, so there is no gift without a toy.
    const RepresentToyData* toy = social->getRepresentToy();
    if (!toy) return;
    // The gift page may be shown again after a send: one gift a day to one user.
    if (!social->checkPossibleSendGift(true)) return;
    // Read now rather than when the box opened, so it is the user current at the moment of
    // sending. The record below must use the same id as the request.
    const long receiver = EnvMgr::instance()->getUserId();
    Comm::instance()->sendSocialGift(receiver, toy->client_action_id, kind->giftBoxId);
    // A free kind pays nothing (and names no currency to pay in).
    if (amount > 0) InventoryMgr::instance()->addCurrency(currency, -amount, 0);
    // Comes after the payment so that the HUD can show the reduced amount.
    if (stage) stage->refreshHUD(false);
    // The send and the stamp are recorded before the gift screen and the HUD button are refreshed,
    // so both can draw the new state.
    social->addUserSendGift(kind, receiver);
    social->addStamp();
    if (stage) stage->openSocialGiftUI(false);
    if (StageTownHud* hud = stage ? stage->getHud() : nullptr) hud->refreshGiftBtn();
    social->setReservationSendToy(true);
    MissionMgr::instance()->onUpdateMission(MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT, 1, 0, false);
}

// --- the tooltip -------------------------------------------------------------------------------------------------

void SocialGiftTableCell::onTooltip(engine::Ref*) {
    if (!_btnTooltip) return;
    const engine::Size size = _btnTooltip->getContentSize();
    // Half the button's size is added to its position: a 30 by 30 button at (200, 40) gives (215,
    // 55). The list adds the row's place and the scroll offset to it.
    const engine::Vec2 offset = _btnTooltip->getPosition() + engine::Vec2(size.width / 2.f, size.height / 2.f);
    if (_layer) _layer->showGiftTooltip(_index, _kind, offset);
}

// Returning false leaves the touch unclaimed, so the row gets no move or end events for it.
bool SocialGiftTableCell::onTouchBegan(engine::Touch*, engine::Event*) {
    if (_layer) _layer->hideGiftTooltip();
    return false;
}

// --- layout ------------------------------------------------------------------------------------------------------

bool SocialGiftTableCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "gift_icon", _giftIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_info", _lblInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_today_count_info", _lblTodayCountInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_count", _nodeCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_count_done", _nodeCountDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_count_bg", _spCountBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_count_bg_done", _spCountBgDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count", _lblCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count_done", _lblCountDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count_limit", _lblCountLimit)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count_limit_done", _lblCountLimitDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "send_btn", _sendBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_price", _nodePrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_price_done", _nodePriceDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_price_icon", _spPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_price_icon_done", _spPriceIconDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price_count", _lblPriceCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price_count_done", _lblPriceCountDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_free", _lblFree)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_free_done", _lblFreeDone)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tooltip", _btnTooltip)) return true;
    return false;
}

engine::SEL_MenuHandler SocialGiftTableCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onSend", menu_selector(SocialGiftTableCell::onSend)},
                                                         {"onTooltip", menu_selector(SocialGiftTableCell::onTooltip)}});
}
