/*
 * Fills four icon slots from the layout and keeps the layer placed over one showcase on the town
 * map. The caller sets the showcase's id first and then makes the layer visible: setVisible looks
 * the showcase up once, and update reuses the held pointers to move the layer. The icon setters
 * work on the slots that onAssignCCBMemberVariable bound while the layout was read. A tap stores
 * the button's tag and then runs the callback, which can ask for the selected icon and the
 * showcase.
 */
#include "Showcase/ShowcaseToyPicture.h"

#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Showcase/Showcase.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

// Covers a picture destroyed while still shown, when setVisible(false) has not stopped the update.
ShowcaseToyPicture::~ShowcaseToyPicture() { unscheduleUpdate(); }

ShowcaseToyPicture* ShowcaseToyPicture::createByCCB() {
    auto* picture = LayoutFile::read<ShowcaseToyPicture>(kLayoutFile, {{"ShowcaseToyPicture", ShowcaseToyPictureLoader::loader()}});
    if (!picture) GAME_FAILED_CHECK("Failed to create ShowcaseToyPicture.");
    return picture;
}

// --- the showcase followed -----------------------------------------------------------------------------------

void ShowcaseToyPicture::setVisible(bool visible) {
    if (visible) {
        StageTown* stage = StageTown::instance();
        TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
        // The id may match no map object, or one that is not a showcase: the cast then gives null
        // and m_showcase stays as it was. With none held the layer is still shown, but update does
        // not move it.
        if (auto* showcase = map ? dynamic_cast<Showcase*>(map->getMapObject(m_showcaseClientActionId)) : nullptr)
            m_showcase = showcase;
        m_uiPosNode = m_showcase ? m_showcase->getUiPosNode() : nullptr;
        // Places the layer at once, so that it need not wait at its old position for the first
        // scheduled update.
        update(0.f);
        scheduleUpdate();
    } else {
        unscheduleUpdate();
        // Both are cleared together, as m_uiPosNode is a plain pointer that counts on the held
        // showcase to stay valid.
        m_showcase = nullptr;
        m_uiPosNode = nullptr;
    }
    engine::Layer::setVisible(visible);
}

void ShowcaseToyPicture::update(float) {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!m_showcase || !m_uiPosNode || !map) return;
    // The node's position is added as an offset to the showcase's: (100, 50) and (0, 30) give the
    // map point (100, 80), which is then converted for the layer.
    setPosition(map->convertMapPosToLayerPos(m_showcase->getPosition() + m_uiPosNode->getPosition()));
}

// --- the icons -------------------------------------------------------------------------------------------------

ShowcaseToyPicture::Icon* ShowcaseToyPicture::icon(int index) {
    // Index 3 gives the last slot; -1 and 4 give null, which the setters take as nothing to do.
    // The range is checked before the cast, since a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && index < kIcons ? &m_icons[static_cast<std::size_t>(index)] : nullptr;
}

void ShowcaseToyPicture::setIconImg(int index, const std::string& image) {
    Icon* slot = icon(index);
    if (slot && !image.empty()) CommonUtil::setTexture(slot->profile, image);
}

void ShowcaseToyPicture::setLevel(int index, int level) {
    Icon* slot = icon(index);
    if (slot && slot->level) CommonUtil::setString(slot->level, "Lv." + std::to_string(level));
}

void ShowcaseToyPicture::setCross(int index, bool inCross) {
    Icon* slot = icon(index);
    if (!slot) return;
    // All three are set on each call, so a slot crossed out earlier gets its level and badge back
    // when inCross is false.
    CommonUtil::setVisible(slot->cross, inCross);
    CommonUtil::setVisible(slot->level, !inCross);
    CommonUtil::setVisible(slot->badge, !inCross);
}

engine::Vec2 ShowcaseToyPicture::getToyIconPos() const {
    const engine::Sprite* first = m_icons[0].profile;
    if (!first || !first->getParent()) return engine::Vec2::ZERO;
    // A node's position is in its parent's coordinates, so the parent has to do the conversion.
    return first->getParent()->convertToWorldSpace(first->getPosition());
}

// --- handlers and layout ---------------------------------------------------------------------------------------

void ShowcaseToyPicture::onClick(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    SoundMgr::instance()->playEff("character_touch.mp3", false);
    // Stored before the callback runs, so that getSelectedIcon already answers for this tap. Tags
    // count from 1 and slots from 0: tag 3 belongs to slot 2.
    m_selectedIcon = button->getTag();
    // The callback may hide this picture: it stays alive to the end of the tap.
    const engine::RefPtr<ShowcaseToyPicture> self(this);
    // A reference of its own, since the callback may replace m_callback through setSelector while
    // it is running.
    const engine::RefPtr<engine::CallFunc> callback = m_callback;
    if (callback) callback->execute();
}

bool ShowcaseToyPicture::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Layout names count from 1: n = 0 tries "icon1", "lbl_lv1", "img_lv1" and "icon_cross_1". A
    // name that fits no slot ends in false.
    for (int n = 0; n < kIcons; ++n) {
        const std::string digit = std::to_string(n + 1);
        Icon& slot = m_icons[static_cast<std::size_t>(n)];
        if (UI_BIND_MEMBER(target, memberName, node, ("icon" + digit).c_str(), slot.profile)) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_lv" + digit).c_str(), slot.level)) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("img_lv" + digit).c_str(), slot.badge)) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("icon_cross_" + digit).c_str(), slot.cross)) return true;
    }
    return false;
}

engine::SEL_MenuHandler ShowcaseToyPicture::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The icon buttons can share this one handler because onClick tells them apart by tag.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(ShowcaseToyPicture::onClick)}});
}
