#include "DevLogin/LoginLayer.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <cctype>

#include <json/value.h>

#include "Comm/Comm.h"
#include "DevLogin/LoginCell.h"
#include "DevLogin/QuonTableView.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Town/StageInterface.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/TableCells.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"

// The build sets the ticket (PELLMOOR_DEVELOPER_TICKET); none here.
#ifndef PELLMOOR_DEVELOPER_TICKET
#define PELLMOOR_DEVELOPER_TICKET ""
#endif

namespace {

constexpr std::size_t kTicketDigits = 10;
constexpr int64_t kTestAccountBase = 10000;
constexpr int kTestAccounts = 50;
constexpr int64_t kInsertedStaffId = 1125;  // between 1120 and 1130
constexpr float kListMargin = 15.f;

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The staff ids: 1010 to 1300 in steps of 10, with 1125 after 1120.
std::vector<int64_t> staffIds() {
    std::vector<int64_t> ids;
    for (int64_t id = 1010; id <= 1300; id += 10) {
        ids.push_back(id);
        if (id == 1120) ids.push_back(kInsertedStaffId);
    }
    return ids;
}

// The configured names, one a staff id; fewer names leave the rest empty.
std::vector<std::string> staffNames(std::size_t count) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    Json::Value config;
    const std::string path = files->fullPathForFilename(LoginLayer::kStaffNamesFile);
    if (!files->isFileExist(path) || !SafeJson::parse(files->getStringFromFile(path), config)) {
        GameLog::error("%s is missing or not JSON: the staff accounts have no names.", LoginLayer::kStaffNamesFile);
    }
    const Json::Value& names = SafeJson::member(config, "staff_names");
    std::vector<std::string> list(count);
    for (Json::ArrayIndex i = 0; names.isArray() && i < names.size() && i < count; ++i) {
        list[i] = SafeJson::toString(names[i], "");
    }
    return list;
}

// A stored id is the whole text, a positive decimal number.
bool parseLoginId(const std::string& text, long& id) {
    int64_t value = 0;
    if (!SafeJson::parseDecimal(text, value) || value < 1) return false;
    id = static_cast<long>(value);
    return true;
}

}  // namespace

LoginLayer* LoginLayer::createByCCB() { return LayoutScreen::read<LoginLayer, LoginLayerLoader>(); }

std::string LoginLayer::developerTicket() {
    const std::string ticket = PELLMOOR_DEVELOPER_TICKET;
    if (ticket.size() == kTicketDigits && allDigits(ticket)) return ticket;
    GameLog::error("The build sets no developer ticket of %zu decimal digits.", kTicketDigits);
    return "";
}

bool LoginLayer::init() {
    if (!engine::Layer::init()) return false;
    fillAccounts();
    std::string flag;
    if (FileMgr::loadFile(kTutorialFile, flag)) EnvMgr::instance()->setTutorialOn(flag == "1");
    return true;
}

void LoginLayer::fillAccounts() {
    const std::vector<int64_t> ids = staffIds();
    const std::vector<std::string> names = staffNames(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) _accounts.emplace_back(ids[i], names[i]);
    for (int n = 1; n <= kTestAccounts; ++n) _accounts.emplace_back(kTestAccountBase + n, "test" + std::to_string(n));
    _accounts.emplace_back(EnvMgr::kGuideTownUserId, "GUIDE TOWN");
}

void LoginLayer::onEnter() {
    engine::Layer::onEnter();
    if (_tableView || !_tableLayer) return;
    const engine::Size box = _tableLayer->getBoundingBox().size;
    _tableView = QuonTableView::create(this, engine::Size(box.width, box.height - 2.f * kListMargin));
    if (!_tableView) return;
    _tableView->setPosition(engine::Vec2(0.f, kListMargin));
    _tableView->showAsTopDownList(_tableLayer, this);
    _tableView->reloadData();
}

void LoginLayer::onExit() { engine::Layer::onExit(); }

// --- handlers ----------------------------------------------------------------------------------------------

void LoginLayer::onEditBtn(engine::Ref*) {
    GameLog::info("LoginLayer::onEditBtn");
    EnvMgr* env = EnvMgr::instance();
    env->setEditMode(!env->isEditMode());
    CommonUtil::setVisible(_editDisplay, env->isEditMode());
}

// The stored flag is flipped; what shows and is saved is what the environment reports.
void LoginLayer::onTutorialBtn(engine::Ref*) {
    EnvMgr* env = EnvMgr::instance();
    env->setTutorialOn(!env->getTutorialOn());
    showTutorialState();
    const char* flag = env->getTutorialOn() ? "1" : "0";
    FileMgr::saveFile(kTutorialFile, flag, 1);
}

void LoginLayer::onLoginBtn(engine::Ref*) {
    StageInterface* stage = StageInterface::instance();
    std::string stored;
    long loginId = 0;
    if (!FileMgr::loadFile(kLastLoginFile, stored) || !parseLoginId(stored, loginId)) {
        if (stage) stage->showMessage("No last login information.", MsgBox::TYPE_OK, "", 0.f);
        return;
    }
    EnvMgr* env = EnvMgr::instance();
    env->setLoginId(loginId);
    env->setLoginUserKey("UK" + std::to_string(loginId));
    env->setFirstGettingHome(true);
    env->setIsNewAccount(false);
    logInAsDeveloper(loginId);
}

bool LoginLayer::logInAsDeveloper(long loginId) {
    std::string ticket = developerTicket();
    if (!Comm::instance()->login(loginId, ticket)) return false;
    if (StageInterface* stage = StageInterface::instance()) {
        stage->showLoading(false);
        stage->closeLoginUI();
    }
    return true;
}

// --- layout ------------------------------------------------------------------------------------------------

bool LoginLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "edit_btn", _editBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "edit_display", _editDisplay)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "zelo_logout_btn", _zeloLogoutBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tutorial", _lblTutorial)) return true;
    return false;
}

engine::SEL_MenuHandler LoginLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onEditBtn", menu_selector(LoginLayer::onEditBtn)},
                                   {"on_tutorial", menu_selector(LoginLayer::onTutorialBtn)},
                                   {"onLoginBtn", menu_selector(LoginLayer::onLoginBtn)}});
}

void LoginLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    showTutorialState();
    CommonUtil::setVisible(_editDisplay, EnvMgr::instance()->isEditMode());
}

void LoginLayer::showTutorialState() {
    if (_lblTutorial)
        CommonUtil::setString(_lblTutorial, EnvMgr::instance()->getTutorialOn() ? "Tutorial : ON" : "Tutorial : OFF");
}

// --- list --------------------------------------------------------------------------------------------------

engine::Size LoginLayer::cellSizeForTable(engine::TableView*) { return engine::Size(kRowWidth, kRowHeight); }

ssize_t LoginLayer::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_accounts.size()); }

engine::TableViewCell* LoginLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    LoginCell* row = nullptr;
    bool made = false;  // a new row that cannot be read is reported as such
    engine::TableViewCell* cell = cellWithItem(
        table, kRowTag,
        [&made] {
            made = true;
            LoginCell* loaded = LoginCell::createByCCB();
            if (!loaded) GAME_FAILED_CHECK("Failed to load LoginCell.");
            return loaded;
        },
        row);
    if (!row) {
        if (!made) GAME_FAILED_CHECK("LoginCell is nullptr.");
        return cell;
    }
    if (idx >= 0 && idx < static_cast<ssize_t>(_accounts.size()))
        row->setAccount(_accounts[idx].first, _accounts[idx].second);
    return cell;
}
#endif
