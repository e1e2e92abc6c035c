/*
 * Writes a profile's values into the nodes bound from the layout. Binding comes first, while the
 * layout is read; setInfo then fills the labels and the portrait, and can be called again to
 * replace them.
 */
#include "MigrationPopup/MigrationLoginProfleInfo.h"

#include "PortraitMgr.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

MigrationLoginProfleInfo::~MigrationLoginProfleInfo() = default;

void MigrationLoginProfleInfo::setInfo(const ProfileInfo& profile) {
    // The check comes before the lookup, so a layout without an image node requests no portrait.
    if (image) CommonUtil::setTexture(image, PortraitMgr::instance()->getPortrait(profile.img_url, false));
    CommonUtil::setString(name, profile.town_name);
    // Labels take text, so this number and the three below are formatted into strings first.
    CommonUtil::setString(level, make_string::formatNumber(profile.user_level));
    CommonUtil::setString(coin, make_string::formatNumber(profile.coin));
    CommonUtil::setString(gem, make_string::formatNumber(profile.gem));
    CommonUtil::setString(star, make_string::formatNumber(profile.star_point));
}

bool MigrationLoginProfleInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "image", image)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "level", level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin", coin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem", gem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "star", star)) return true;
    // False reports the name as not bound here; no base binding is consulted.
    return false;
}
