/*
 * Draws one result cell from a toy record and a percentage. setItemInfo only stores them and
 * refresh draws what is stored, so a cell given a new result needs both calls, in that order. The
 * record is held by pointer and must outlive its use here.
 */
#include "ToyLab/ToyLabCrossPreviewTableItem.h"

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "ToyLab/ToyLabMgr.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/sprites/Sprite.h"

bool ToyLabCrossPreviewTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyball", _spToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_info", _nodeInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_probability", _nodeProbability)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_probability", _lblProbability)) return true;
    return false;
}

void ToyLabCrossPreviewTableItem::setItemInfo(const TbToy* toy, float probability) {
    _toy = toy;
    _probability = probability;
}

void ToyLabCrossPreviewTableItem::setVisibleProbability(bool visible) { CommonUtil::setVisible(_nodeProbability, visible); }

std::string ToyLabCrossPreviewTableItem::probabilityText(float probability) {
    // The value is not scaled by 100: 0.5 reads "0.50%".
    return make_string::format("%.2f%%", static_cast<double>(probability));
}

void ToyLabCrossPreviewTableItem::refresh() {
    if (!_toy) return;
    CommonUtil::setVisible(_nodeInfo, false);
    const bool had = _toy->isHave();
    const TbItem* ball = DataMgr::instance()->getTbItem(_toy->getLinkItemId());
    const std::string& code = _toy->getResourceCode();
    // The hidden picture needs all three: a ball row, its cross-invisible mark and a toy not yet
    // had. Without the row, or once the toy is had, the normal picture is used.
    const std::string picture = ball && ball->isCrossInvisible() && !had ? IconUtil::getInvisibleToyballFromResourceCode(code)
                                                                         : IconUtil::getToyballFromResourceCode(code);
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
    // When the picture does not load, the button keeps the image it had.
    if (_spToyball && texture) _spToyball->setNormalImage(engine::Sprite::createWithTexture(texture));
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), had ? "collected" : "basics");
    CommonUtil::setVisibleByName(this, "node_event", ToyLabMgr::instance()->isCrossEventToy(_toy->getId()));
    // Written even while the probability is hidden, so showing it later needs no refresh.
    CommonUtil::setString(_lblProbability, probabilityText(_probability));
}
