// The town stage as a screen host: the one current-screen slot, the modeless panels placed over the map,
// the HUD groups, the camera centring and the guide arrows.
#include "Town/StageTown.h"

#include <algorithm>

#include "CurrencyShop/CurrencyShopUI.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Gacha/GachaShop.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Notice/NoticeUI.h"
#include "Profile/PortraitEditUI.h"
#include "Shop/ShopUI.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/Toy.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Town/Actor.h"
#include "Town/MapObject.h"
#include "Town/TiledMap.h"
#include "Town/TownMapLayer.h"
#include "TownObject/FixedBuilding.h"
#include "UI/LayersAndTags.h"
#include "UI/UILayerModal.h"
#include "UI/UILayerModaless.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"

namespace {

// The panel keeps this much of the screen free above it.
constexpr float kPanelTopMargin = 50.f;

// While a shop of objects is the current screen the bottom HUD's menus stay off.
bool holdsMenusOff(UILayer* screen) {
    // A null screen fails all three casts, so an empty slot or a missing screen answers false.
    return dynamic_cast<ShopUI*>(screen) || dynamic_cast<StorageBoxUI*>(screen) || dynamic_cast<GachaShop*>(screen);
}

}  // namespace

// --- the current screen ----------------------------------------------------------------------------------

void StageTown::closeNextFrame(UILayer* screen) {
    // The close is carried out by an action on the screen itself, so the caller can finish its own
    // work with the screen still intact. The slot is left alone here, and onCloseUI empties it if
    // the screen still holds it.
    screen->runAction(engine::CallFunc::create([screen] { screen->close(); }));
}

static_assert(StageTag::kNone == engine::Node::INVALID_TAG, "an untagged screen carries the engine's no-tag");

// Answers false just for a null screen, so a caller can pass on the result of a createByCCB call
// and stop there. It attaches the screen without opening it or touching the current-screen slot;
// open() is the caller's next step.
bool StageTown::addScreen(engine::Node* screen, int zLayer, int tag) {
    if (!screen) return false;
    // Untagged, a screen keeps the tag its layout gave it.
    if (tag == StageTag::kNone) {
        addChild(screen, zLayer);
    } else {
        addChild(screen, zLayer, tag);
    }
    return true;
}

void StageTown::openUI(UILayer* screen) {
    if (!screen) {
        GAME_FAILED_CHECK("Openning UI is NULL.");
        return;
    }
    // The old screen is read before the slot is overwritten, and its close is put off. By the time
    // onCloseUI(previous) comes, the slot holds the new screen, so that late call neither empties
    // the slot nor turns the menus back on under a shop that has just opened.
    UILayer* previous = getCurUI();
    // Opening the current screen again must not close it.
    if (previous && previous != screen) {
        if (auto* panel = dynamic_cast<UILayerModaless*>(previous)) panel->revertSelectedIcon();
        closeNextFrame(previous);
    }
    // The slot is filled before open(), so code that runs during the opening and asks getCurUI()
    // already finds this screen.
    setCurUI(screen);
    screen->open();
    // A screen that is not a UILayerModal, and the currency shop, leave the menus as they found
    // them. If the currency shop replaces a shop that had them off, they stay off until onCloseUI
    // turns them on.
    if (!dynamic_cast<UILayerModal*>(screen) || dynamic_cast<CurrencyShopUI*>(screen)) return;
    // Also undoes the menus a replaced shop left off.
    setEnableMenu(HUD_ALL, !holdsMenusOff(screen));
}

void StageTown::openUIModaless(UILayerModaless* panel, MapObject* object) {
    // Opening comes before placing. Without a map layer the panel is still opened and keeps the
    // position it has.
    openUI(panel);
    adjustUIAndMapPos(panel, object, nullptr);
}

engine::Vec2 StageTown::adjustUIAndMapPos(UILayerModaless* panel, MapObject* object, engine::CallFunc* done) {
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return engine::Vec2();
    }
    // The object's position on the layer becomes the wanted panel position, and the overload
    // taking a Vec2 does the clamping and the scrolling. A zero result can mean a failed check or
    // a panel that already fitted.
    return adjustUIAndMapPos(panel, m_mapLayer->getObjectUiPosOnLayer(object), done);
}

engine::Vec2 StageTown::adjustToyUIAndMapPos(UILayerModaless* panel, Toy* toy, engine::CallFunc* done) {
    if (!m_mapLayer) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return engine::Vec2();
    }
    if (!toy) {
        GameLog::error("StageTown::adjustToyUIAndMapPos without a toy.");
        return engine::Vec2();
    }
    return adjustUIAndMapPos(panel, m_mapLayer->getObjectPosOnLayer(toy->getPosition()), done);
}

engine::Vec2 StageTown::adjustUIAndMapPos(UILayerModaless* panel, engine::Vec2 wanted, engine::CallFunc* done) {
    if (!panel) {
        GameLog::error("StageTown::adjustUIAndMapPos without a panel.");
        return engine::Vec2();
    }
    const engine::Size screen = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    const engine::Rect contents = panel->getContentsRect();
    // The contents rectangle is relative to the panel, so its origin enters both bounds. With a
    // 960x640 screen and contents at (-100, 0) sized 200x300, x may run from 100 to 860 and y from
    // 0 to 290. A wanted (40, 400) is placed at (100, 290), and the shift is (60, -110). The upper
    // bound is applied last and wins when the contents are too large, so they then overflow to the
    // left or at the bottom.
    const engine::Vec2 placed(
        std::min(std::max(wanted.x, -contents.origin.x), screen.width - contents.size.width - contents.origin.x),
        std::min(std::max(wanted.y, -contents.origin.y),
                 screen.height - contents.size.height - contents.origin.y - kPanelTopMargin));
    panel->setPosition(placed);
    // The map moves as far as the panel did, so the object stays under it.
    const engine::Vec2 shift = placed - wanted;
    if (m_mapLayer) {
        m_mapLayer->scrollMap(shift, done);
    } else {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
    }
    return shift;
}

void StageTown::onCloseUI(UILayer* layer) {
    // Done before the slot is compared, because the early return below would otherwise leave this
    // pointer set when the portrait editor closes without being the current screen.
    if (dynamic_cast<PortraitEditUI*>(layer)) m_portraitEditUI = nullptr;
    // A screen already replaced in the slot changes nothing.
    if (!getCurUI() || getCurUI() != layer) return;
    setEnableMenu(HUD_ALL, true);
    setCurUI(nullptr);
}

void StageTown::closeCurUI() {
    if (UILayer* current = getCurUI()) closeNextFrame(current);
}

void StageTown::closeModaless() {
    auto* panel = dynamic_cast<UILayerModaless*>(getCurUI());
    if (!panel) return;
    // Closes at once, unlike closeCurUI, and leaves a current screen of another kind open. The
    // panel is not used after close(); the slot is emptied here whether or not closing has already
    // done so.
    panel->close();
    setCurUI(nullptr);
}

// --- feature screens -----------------------------------------------------------------------------------------

void StageTown::openNoticeUI(bool noticeTab) {
    NoticeUI* notice = NoticeUI::createByCCB();
    if (!addScreen(notice, ZLayer::kPopup, StageTag::kNotice)) return;
    // The notice does not go through openUI, so the current screen stays in its slot. The tab is
    // chosen after opening; without noticeTab the panel keeps the one it opens with.
    notice->open();
    if (noticeTab) notice->setTab(NoticeUI::NOTICE_TAB);
}

// --- HUDs ------------------------------------------------------------------------------------------------

// Both HUDs must exist, even for a type that touches only one.
bool StageTown::checkHuds() const {
    if (!m_moneyHud) {
        GAME_FAILED_CHECK("m_moneyHud is nullptr.");
        return false;
    }
    if (!m_hud) {
        GAME_FAILED_CHECK("m_hud is nullptr.");
        return false;
    }
    return true;
}

void StageTown::setEnableMenu(HudType type, bool enable) {
    if (!checkHuds()) return;
    switch (type) {
        // HUD_ALL reaches the button HUD alone. The money HUD's menu follows just HUD_MONEY and
        // HUD_BOTH, so a shop that turns HUD_ALL off leaves it working.
        case HUD_ALL:
        case HUD_BUTTONS:
            m_hud->setEnableMenu(enable);
            break;
        case HUD_MONEY:
            m_moneyHud->setEnableMenu(enable);
            break;
        case HUD_BOTH:
            m_hud->setEnableMenu(enable);
            m_moneyHud->setEnableMenu(enable);
            break;
        default:
            GAME_FAILED_CHECK("Unknown HudType");
    }
}

void StageTown::hideHud(HudType type) {
    // The range test counts on every valid type lying between HUD_ALL and HUD_BOTH; a new type
    // must be placed inside them.
    if (type < HUD_ALL || type > HUD_BOTH) {
        GAME_FAILED_CHECK("Unknown HudType");
        return;
    }
    if (m_hud && (type == HUD_ALL || type == HUD_BOTH)) {
        m_hud->setEnableMenu(false);
        m_hud->hideAll();
    }
    if (m_hud && type == HUD_BUTTONS) {
        m_hud->setEnableMenu(false);
        m_hud->hideButton();
    }
    if (m_moneyHud && (type == HUD_MONEY || type == HUD_BOTH)) {
        m_moneyHud->setEnableMenu(false);
        m_moneyHud->hideView();
    }
    // The branches have already set this flag on each HUD they found. This call adds checkHuds,
    // which reports a missing HUD after the other one has been hidden.
    setEnableMenu(type, false);
}

void StageTown::showHud(HudType type) {
    if (type < HUD_ALL || type > HUD_BOTH) {
        GAME_FAILED_CHECK("Unknown HudType");
        return;
    }
    if (m_hud && type != HUD_MONEY) {
        m_hud->setEnableMenu(true);
        m_hud->showButton();
    }
    if (m_moneyHud && (type == HUD_MONEY || type == HUD_BOTH)) {
        m_moneyHud->setEnableMenu(true);
        // The view it already has plays again.
        m_moneyHud->showView(m_moneyHud->getViewType());
    }
    setEnableMenu(type, true);
}

void StageTown::showHomeHUD() {
    if (!m_moneyHud) return;
    m_moneyHud->setEnableMenu(true);
    // Picks the view by whose town is on screen, whereas showHud replays the view already set.
    m_moneyHud->showView(EnvMgr::instance()->amIHome() ? StageTownMoneyHud::HOME : StageTownMoneyHud::OTHER_TOWN_VISIT);
}

void StageTown::refreshHUD(bool flush) {
    if (m_moneyHud) m_moneyHud->refresh(flush);
}

void StageTown::showGlobalMessage() {
    if (m_hud) m_hud->showGlobalMessage();
}

// --- camera ----------------------------------------------------------------------------------------------

void StageTown::centerMapPos(engine::Node* object, const engine::Vec2& offset, float seconds) {
    // An object's position is given in its parent's space, so a detached object has no place on
    // the map to move to.
    if (!m_mapLayer || !object || !object->getParent()) return;
    m_mapLayer->stopDefaultZooming(false);
    // The parent converts the position. The object's own conversion would count its offset twice:
    // with an unscaled parent at (100, 50) and an object at (30, 20), the result is (130, 70), not
    // (160, 90).
    const engine::Vec2 world = object->getParent()->convertToWorldSpace(object->getPosition());
    // The move holds the all-touch lock while it eases.
    m_mapLayer->centerToNode(world, offset, 0.f, seconds);
}

void StageTown::centerMapPos(Actor* actor, const engine::Vec2& offset, float seconds) {
    // The cast selects the Node overload; without it this function would call itself without end.
    centerMapPos(static_cast<engine::Node*>(actor), offset + TownMapLayer::kToyCentreOffset, seconds);
}

void StageTown::onFixedBuildingClick(FixedBuilding* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    if (!record) return;
    centerMapPos(building, engine::Vec2::ZERO, kCenterSeconds);
    const TbFactor* factors = DataMgr::instance()->getTbFactor();
    if (factors && record->getId() == factors->blockGameCenterObject) openGameCycleLobby();
}

void StageTown::centerMapPos(long clientActionId, const engine::Vec2& offset, float seconds) {
    // A null from the lookup is stopped by the Node overload.
    if (m_mapLayer) centerMapPos(m_mapLayer->getMapObject(clientActionId), offset, seconds);
}

void StageTown::hideGuideArrows() {
    // Cleared before the map is looked for, so onTouchEnded stops asking for arrows to be hidden
    // even when there is no map.
    m_guideArrowsShown = false;
    TiledMap* map = m_mapLayer ? m_mapLayer->getMapNode() : nullptr;
    if (!map) return;
    // Walks a copy of the list, so the loop holds if hiding an arrow changes the map's children.
    const std::vector<engine::Node*> children = map->getChildren();
    for (engine::Node* child : children) {
        if (auto* building = dynamic_cast<ToyBuilding*>(child)) {
            // A toy building hides its arrow and keeps it, while other objects lose theirs and get
            // a new one from the next showGuideArrow.
            building->hideGuideArrow();
        } else if (child->getChildByTag(kGuideArrowTag)) {
            child->removeChildByTag(kGuideArrowTag, true);
        }
    }
}
