#include "DevLogin/LoginCell.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <string>

#include "DevLogin/PasswordUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameServices.h"
#include "Town/StageInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// The developer login screen opens at most one lock at a time.
bool stageShowsPatternLock() {
    const StageInterface* stage = StageInterface::instance();
    if (!stage) return false;
    for (const engine::Node* child : stage->getChildren()) {
        if (dynamic_cast<const PasswordUI*>(child)) return true;
    }
    return false;
}

}  // namespace

LoginCell* LoginCell::createByCCB() {
    return LayoutFile::read<LoginCell>(kLayoutFile, {{kClassName, LoginCellLoader::loader()}});
}

void LoginCell::setAccount(int64_t accountId, const std::string& accountName) {
    _accountId = accountId;
    _accountName = accountName;
    CommonUtil::setString(_name, accountName);
    const std::string picture = std::to_string(accountId) + ".png";
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
    if (!_portrait) return;
    // A recycled row never keeps the portrait of the account it showed before.
    if (texture) _portrait->setTexture(texture);
    _portrait->setVisible(texture != nullptr);
}

void LoginCell::onLogin(engine::Ref*) {
    if (stageShowsPatternLock()) return;
    EnvMgr* env = EnvMgr::instance();
    env->setLoginId(_accountId);
    env->setLoginUserKey("UK" + std::to_string(_accountId));
    env->setLoginName(_accountName);
    GameServices::addOverTown(PasswordUI::createByCCB(), ZLayer::kDeveloperLogin);
}

bool LoginCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "portrait", _portrait)) return true;
    return false;
}

engine::SEL_MenuHandler LoginCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"login_btn", menu_selector(LoginCell::onLogin)}});
}
#endif
