/*
 * Runs the terms view from layout to consent. While the layout loads, the sign-in state is read
 * once and the tick box's textures are taken; createByCCB then ties the scroll indicator to the
 * list. The table reports the end of the text through readAll, onCheck flips the tick, and both go
 * through refreshAgreeBtnEnable, which alone sets the two agree buttons. onOk starts one of two
 * logins by the same stored sign-in state, then closes the view.
 */
#include "LoginZeloTermsView/LoginZeloTermsView.h"

#include "Frame/GameLog.h"
#include "GamePot/Classes/GamePotManager.h"
#include "LoginZeloTermsView/LoginZeloTermsViewTable.h"
#include "LoginZeloTermsView/LoginZeloTermsViewTableView.h"
#include "Pennant/Classes/PennantManager.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Sprite.h"

namespace {

// Null for a missing image and also for one that is not a sprite; spriteOf passes that null on
// instead of making a sprite without a texture.
engine::Texture2D* textureOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->getTexture() : nullptr;
}

engine::Sprite* spriteOf(engine::Texture2D* texture) {
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

LoginZeloTermsView::~LoginZeloTermsView() = default;

LoginZeloTermsView* LoginZeloTermsView::createByCCB() {
    auto* view = LayoutFile::read<LoginZeloTermsView>(
        kLayoutFile, {{"LoginZeloTermsView", LoginZeloTermsViewLoader::loader()},
                      {"LoginZeloTermsViewTable", LoginZeloTermsViewTableLoader::loader()},
                      {"ScrollBar", ScrollBarLoader::loader()}});
    if (!view) {
        GAME_FAILED_CHECK("Failed to load LoginZeloTermsView.");
        return nullptr;
    }
    // Has to follow the read: the thumb, its bar and the table are bound by the layout, and the
    // table builds its list view while loading.
    view->connectScrollThumb();
    return view;
}

void LoginZeloTermsView::connectScrollThumb() {
    if (!m_scrollThumb) return;
    m_scrollThumb->setAnimationManager(LayoutFile::animationManagerOf(m_scrollThumb));
    m_scrollThumb->setBody(m_scrollBar);
    // Without a table the thumb keeps its body but has nothing to follow.
    if (!m_table) return;
    m_table->setOnDidScroll(m_scrollThumb->followCall(m_table->getTableView()));
}

// --- open and refresh -----------------------------------------------------------------------------------

bool LoginZeloTermsView::open() {
    // The plain screen open: the view stays out of the modal stack.
    if (!UILayer::open()) return false;
    // Uses the state stored at load, so a sign-in finished since then does not change the
    // timeline.
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(),
                                              m_isSignedIn ? "zelo_login_check_agree" : "zelo_login_check");
    return true;
}

void LoginZeloTermsView::refresh() {
    if (m_table) m_table->reload();
    refreshAgreeBtnEnable();
}

// --- the agree buttons ----------------------------------------------------------------------------------

void LoginZeloTermsView::readAll() {
    m_isReadAll = true;
    refreshAgreeBtnEnable();
}

// Signed in, reading to the end is enough and the tick is ignored. Before sign-in both are needed:
// read but not ticked gives disabled, read and ticked gives enabled.
void LoginZeloTermsView::refreshAgreeBtnEnable() {
    const bool enabled = m_isSignedIn ? m_isReadAll : m_isReadAll && m_isChecked;
    CommonUtil::setEnableButton(m_btnAgree, enabled);
    CommonUtil::setEnableButton(m_btnOk, enabled);
}

// --- handlers -------------------------------------------------------------------------------------------

void LoginZeloTermsView::onCheck(engine::Ref*) {
    if (!m_btnCheck) return;
    m_isChecked = !m_isChecked;
    // The two pictures swap roles: once ticked, the ticked picture is the normal one and the
    // unticked one shows while pressed. Unticking swaps them back.
    if (m_isChecked)
        setCheckImages(m_checkedTexture.get(), m_uncheckedTexture.get());
    else
        setCheckImages(m_uncheckedTexture.get(), m_checkedTexture.get());
    refreshAgreeBtnEnable();
}

// New sprites are made at each tick, since the button drops the image it had; only the textures
// are kept. The caller has already checked m_btnCheck.
void LoginZeloTermsView::setCheckImages(engine::Texture2D* normal, engine::Texture2D* selected) {
    m_btnCheck->setNormalImage(spriteOf(normal));
    m_btnCheck->setSelectedImage(spriteOf(selected));
}

void LoginZeloTermsView::onOk(engine::Ref*) {
    const engine::RefPtr<LoginZeloTermsView> keepAlive(this);  // the logins may replace the scene
    PennantManager* pennant = PennantManager::instance();
    // Signed in, the consent is stored before the game login starts. Before sign-in nothing is
    // stored, because this press only starts the messenger login.
    if (m_isSignedIn) {
        // Written through at once: a consent given must survive the process being killed right after.
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey(kAgreeKey, true);
        settings->flush();
        GamePotManager::instance()->thirdPartySDKLogin(pennant->getUserKey());
    } else {
        pennant->pennantAuthZELOLogin();
    }
    close();
}

void LoginZeloTermsView::onCancel(engine::Ref*) { close(); }

// Once signed in, a tap beside the view does not dismiss it, so the player has to answer with a
// button.
void LoginZeloTermsView::onBg() {
    if (m_isSignedIn) return;
    UILayerModal::onBg();
}

// --- layout ---------------------------------------------------------------------------------------------

bool LoginZeloTermsView::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table", m_table)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", m_scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", m_scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_agree", m_btnAgree)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_ok", m_btnOk)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_check", m_btnCheck)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void LoginZeloTermsView::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Read once here; the timeline, the button rule, onOk and onBg all rely on this value staying
    // the same for the view's life.
    m_isSignedIn = PennantManager::instance()->isMessengerSignedIn();
    if (m_btnCheck) {
        // Taken before the first tick, while the button still has the layout's own images: normal
        // is the unticked picture, selected the ticked one.
        m_uncheckedTexture = textureOf(m_btnCheck->getNormalImage());
        m_checkedTexture = textureOf(m_btnCheck->getSelectedImage());
    }
    // Gives the table the view it calls readAll on; without it, scrolling to the end would not
    // enable the buttons.
    if (m_table) m_table->setParent(this);
}

engine::SEL_MenuHandler LoginZeloTermsView::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(LoginZeloTermsView::onOk)},
                                                         {"onCancel", menu_selector(LoginZeloTermsView::onCancel)},
                                                         {"onCheck", menu_selector(LoginZeloTermsView::onCheck)}});
}
