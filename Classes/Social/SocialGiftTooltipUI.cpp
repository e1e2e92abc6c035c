/*
 * Fills the bubble in two steps that do not depend on each other: the icon is set for whatever
 * gift kind arrives, the title only when the kind gives a currency. The layout reader binds both
 * nodes by name, so they are in place before the first fill.
 */
#include "Social/SocialGiftTooltipUI.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/TbSocialRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

SocialGiftTooltipUI* SocialGiftTooltipUI::createByCCB() {
    // The loader is registered under the layout's class name, which lets the reader build this
    // class for the root node.
    auto* tooltip = LayoutFile::read<SocialGiftTooltipUI>(kLayoutFile, {{kClassName, SocialGiftTooltipUILoader::loader()}});
    if (!tooltip) GAME_FAILED_CHECK("SocialGiftTooltipUI loading failed.");
    return tooltip;
}

void SocialGiftTooltipUI::setGiftInfo(const SocialGiftInfo* kind) {
    if (!kind) return;
    const int currency = kind->receivedAmount.typeId;
    // A kind without a currency asks for currency 0, whose failed look-up gives the coin's icon.
    CommonUtil::setTexture(_icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(currency), false, false));
    // Leaving only after the icon is set gives a kind without a currency its picture too.
    if (kind->receivedAmount.type != PRODUCT_CURRENCY) return;
    CommonUtil::setString(_title, std::string(STR::getCurrencyText(currency)) + " +" + std::to_string(kind->receivedAmount.value));
}

bool SocialGiftTooltipUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _title)) return true;
    return false;
}
