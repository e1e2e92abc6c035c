/*
 * Fills a small reward box with an icon, an amount and a text, and plays its opening timeline.
 * createByCCB reads the box and binds its parts; after that either refresh opens it with an empty
 * text or refreshGiftBox opens it with the contents of a gift.
 */
#include "Social/RewardInfoUI.h"

#include "Data/TbSocialRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

RewardInfoUI* RewardInfoUI::createByCCB() {
    auto* box = LayoutFile::read<RewardInfoUI>(kLayoutFile, {{kClassName, RewardInfoUILoader::loader()}});
    // The failed check is reported and null is still returned, so the caller has to test the
    // result.
    if (!box) GAME_FAILED_CHECK("RewardInfoUI loading failed.");
    return box;
}

bool RewardInfoUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", _count)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "board", _board)) return true;
    return false;
}

void RewardInfoUI::refresh() {
    // Clears the text alone; the icon and the count keep what they showed before.
    CommonUtil::setString(_desc, "");
    runTimeline("open");
}

void RewardInfoUI::refreshGiftBox(const SocialGiftInfo* gift) {
    // Without a gift nothing changes and the timeline is not played.
    if (!gift) return;
    // The table holds the currency's id only for a currency reward; any other kind is looked up with 0.
    const std::string icon = IconUtil::getFromType(gift->receiveProductType, gift->receivedAmount.typeId, nullptr, false);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // The icon's path is loaded through the shared texture cache; without a cache the old picture
    // stays, while the amount and the text are still set.
    if (textures) CommonUtil::setTexture(_icon, textures->addImage(icon));
    CommonUtil::setString(_count, make_string::formatNumber(gift->receivedAmount.value));
    CommonUtil::setString(_desc, STR::getUIText("GIFT_INFO_TEXT"));
    runTimeline("open");
}
