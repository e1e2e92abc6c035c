/*
 * Drives the title from entering it to the request for a login. scene() reads the layout and
 * stores the message before the layer enters; onEnter then either plays an opening timeline or
 * shows the message, whose buttons lead to doStart or doCancel. The start button checks the
 * network and the stored login type, then opens the account popup or asks the application delegate
 * to log in. g_start gives other code the current layer, and _startRequested lets the button's
 * login request through once per layer.
 */
#include "Title/Start.h"

#include "Adjust/ApiCaller.h"
#include "AppDelegate.h"
#include "Data/DataMgr.h"
#include "Frame/SoundMgr.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "LoginZeloTermsView/LoginZeloTermsView.h"
#include "Pennant/Classes/PennantManager.h"
#include "Title/LoginPopup.h"
#include "Title/TitleArt.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Sprite.h"

Start* Start::g_start = nullptr;

Start::~Start() {
    // A new title may be built while the old layer still exists, so g_start may already point to
    // the new one; only the layer it names may clear it.
    if (g_start == this) g_start = nullptr;
}

engine::Scene* Start::scene(const char* message, bool firstShow) {
    engine::Scene* scene = engine::Scene::create();
    g_start = LayoutFile::read<Start>(
        kLayoutFile, {{"Start", StartLoader::loader()}});
    if (!g_start) return scene;
    // onEnter reads both values, so they must be set before the layer can enter with its scene.
    g_start->setUp(message, firstShow);
    scene->addChild(g_start);
    return scene;
}

void Start::setUp(const char* message, bool firstShow) {
    _firstShow = firstShow;
    // A null pointer must not reach std::string, so it becomes the empty string that onEnter takes
    // as no message.
    _restartMessage = message ? message : "";
}

// --- entering ----------------------------------------------------------------------------------------------

void Start::onEnter() {
    engine::Layer::onEnter();
    // Every login begins here and every restart lands here: the log says which, with its reason.
    engine::log("Start onEnter \"%s\"", _restartMessage.c_str());
    SoundMgr::instance()->playOtherBgm(kMusic);
    if (_restartMessage.empty()) {
        enterWithoutMessage();
    } else {
        enterWithMessage();
    }
    // Runs on both paths, with or without a message.
    DataMgr::instance()->clear();
}

void Start::enterWithoutMessage() {
    runTimeline(_firstShow ? "start_tx_info" : "start_open");
    refreshMessengerToken();
}

void Start::enterWithMessage() {
    // The reason is recognised by its localised text, so the message has to be exactly what STR
    // returns for the key. SERVER_UNAVAILABLE_RESTART gives OK, which logs in, and cancel;
    // SESSION_DISCONNECTED gives a lone OK that only returns to the "start" timeline; another text
    // gives a lone OK that logs in.
    const bool offersCancel = _restartMessage == STR::getUIText("SERVER_UNAVAILABLE_RESTART");
    const bool loginAllowed = _restartMessage != STR::getUIText("SESSION_DISCONNECTED");
    MsgBox* box = MsgBox::createWithFormat(_restartMessage, offersCancel ? MsgBox::TYPE_OK_CANCEL : MsgBox::TYPE_OK);
    if (box) {
        box->setSelector(engine::CallFunc::create(this, loginAllowed ? callfunc_selector(Start::doStart)
                                                                      : callfunc_selector(Start::doCancel)),
                         engine::CallFunc::create(this, callfunc_selector(Start::doCancel)));
        addChild(box, ZLayer::kTop);
        box->setLockBGClick(true);
        box->open();
    }
    // Played even when no box could be created.
    runTimeline("start_no_btn");
    if (loginAllowed) refreshMessengerToken();
}

void Start::refreshMessengerToken() {
    PennantManager* pennant = PennantManager::instance();
    // Without a stored access token there is nothing to refresh, and the call is skipped.
    if (pennant->hasAccessToken()) pennant->pennantAuthRefresh();
}

// --- login ---------------------------------------------------------------------------------------------

void Start::doStart() {
    AppDelegate* delegate = AppDelegate::instance();
    if (!delegate) {
        engine::log("Start: no application delegate to log in with");
        return;
    }
    delegate->reloginWithReplaceScene();
}

void Start::reStart() { doStart(); }

void Start::doCancel() { runTimeline("start"); }

void Start::showLoginPopup() {
    LoginPopup* popup = LoginPopup::createByCCB();
    if (!popup) return;
    addChild(popup);
    popup->open();
}

void Start::showZeloTermsView() {
    // The key defaults to false, so a player who has never agreed gets the terms view.
    if (engine::UserDefault::getInstance()->getBoolForKey(LoginZeloTermsView::kAgreeKey, false)) {
        PennantManager* pennant = PennantManager::instance();
        // A signed-in messenger account already has a user key to log in with; otherwise the
        // messenger sign-in has to come first.
        if (pennant->isMessengerSignedIn()) {
            GamePotManager::instance()->thirdPartySDKLogin(pennant->getUserKey());
        } else {
            pennant->pennantAuthZELOLogin();
        }
        return;
    }
    LoginZeloTermsView* view = LoginZeloTermsView::createByCCB();
    if (!view) return;
    // hideZeloTermsView finds the view again by this tag.
    addChild(view, 0, kTermsViewTag);
    view->open();
}

void Start::hideZeloTermsView() {
    // With no such child the cast gives null and nothing happens.
    if (auto* view = dynamic_cast<LoginZeloTermsView*>(getChildByTag(kTermsViewTag))) view->close();
}

void Start::showNetworkUnavailable() {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("NETWORK_UNAVAILABLE"), MsgBox::TYPE_OK);
    if (!box) return;
    addChild(box);
    box->setLockBGClick(true);
    box->open();
}

// --- handlers ----------------------------------------------------------------------------------------------

void Start::onStart(engine::Ref*) {
    // Checked first, so without a network neither the popup nor a login is started and the button
    // can be tapped again.
    if (!ApiCaller::getInstance()->isNetworkAvailable()) {
        showNetworkUnavailable();
        return;
    }
    const int loginType = GamePotManager::instance()->getLoginType();
    // A stored messenger login resumes only through a signed-in platform account; anything else (signed
    // out, or the SDK not initialised) would use the start up and wait for a login that never comes.
    const bool messengerSignedOut =
        loginType == GamePotManager::THIRDPARTYSDK && !PennantManager::instance()->isMessengerSignedIn();
    // NONE opens the popup, and so does THIRDPARTYSDK while signed out. GOOGLE goes on to doStart
    // without the messenger being asked, because the && stops at the login type.
    if (loginType == GamePotManager::NONE || messengerSignedOut) {
        showLoginPopup();
        return;
    }
    // A second tap would request another login. The popup path returns before the flag is set, so
    // the popup can be opened again after it is closed.
    if (_startRequested) return;
    _startRequested = true;
    doStart();
}

void Start::onTutorialTest(engine::Ref*) { TutorialMgr::resetTutorial(); }

bool Start::onTouchBegan(engine::Touch* touch, engine::Event* event) { return engine::Layer::onTouchBegan(touch, event); }

void Start::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK && keyCode != engine::EventKeyboard::KeyCode::KEY_BACKSPACE) {
        return;
    }
    if (AppDelegate* delegate = AppDelegate::instance()) delegate->showMsgToQuit();
}

// --- layout ------------------------------------------------------------------------------------------------

bool Start::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "flower", _flower)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tutorial", _btnTutorial)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_start", _btnStart)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btn", _lblBtn)) return true;
    // Unknown names are reported as not claimed; there is no base class call here.
    return false;
}

engine::SEL_MenuHandler Start::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onStart", menu_selector(Start::onStart)},
                                                         {"onTutorialTest", menu_selector(Start::onTutorialTest)}});
}

void Start::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    TitleArt::fitToScreenWidth(_bg);
    TitleArt::fitToScreenWidth(_flower);
    CommonUtil::setString(_lblBtn, STR::getUIText("START"));
    // Label names count from 1, like the dots: "lbl_loading_1" gets checkingText(1), and so on up
    // to kCheckingLabelCount.
    for (int dots = 1; dots <= TitleArt::kCheckingLabelCount; ++dots) {
        CommonUtil::setStringByName(this, "lbl_loading_" + std::to_string(dots), TitleArt::checkingText(dots));
    }
    // onKeyReleased gets key events only once the layer has its keyboard enabled.
    setKeyboardEnabled(true);
}
