#include "DevSupport/DevSupport.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <cstdio>

#include <json/value.h>

#include "AppDelegate.h"
#include "Comm/zeloDefaults.h"
#include "Data/StaticDataDownload.h"
#include "Data/StaticDataTransfer.h"
#include "DevSupport/ServerListSettings.h"
#include "DevSupport/serverListCell.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"

namespace {

constexpr const char* kWatchKey = "DevSupport::watchDownload";
constexpr const char* kCurrentUrlFont = "ZELO";
constexpr float kCurrentUrlFontSize = 15.f;
constexpr float kCurrentUrlFromTop = 20.f;
constexpr float kCellWidth = 350.f;
constexpr float kCellHeight = 30.f;

}  // namespace

const char* const DevSupport::kCountryCodes[kCountryCount] = {"UNK", "KR", "JP", "TW", "TH",
                                                              "HK",  "ID", "US", "MY", "SG"};

// --- creation ------------------------------------------------------------------------------------------------

engine::Scene* DevSupport::scene() {
    DevSupport* screen = createByCCB();
    if (!screen) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(screen);
    return scene;
}

DevSupport* DevSupport::createByCCB() {
    // The screen holds only the engine's kinds.
    auto* screen =
        LayoutFile::readWithEngineLoaders<DevSupport>(kLayoutFile, {{kClassName, DevSupportLoader::loader()}});
    if (!screen) LayoutScreen::reportLoadingFailed(kClassName);
    return screen;
}

DevSupport::~DevSupport() {
    _listDownload.requestStop();
    _listDownload.join();
}

bool DevSupport::init() {
    if (!engine::Layer::init()) return false;
    const std::string url = ServerListSettings::serverListUrl();
    const std::string path = FileMgr::writablePath() + kListFile;
    const std::atomic<bool>* stop = _listDownload.stopFlag();
    std::atomic<bool>* received = &_listReceived;
    // A refused start is logged by the worker; the staging entry is offered then.
    _listDownload.start("serverList", [url, path, stop, received] { downloadList(url, path, stop, received); });
    return true;
}

// The static data's bounds: a stalled server ends the fetch as failed, and the table is filled anyway.
void DevSupport::downloadList(const std::string& url, const std::string& path, const std::atomic<bool>* stop,
                              std::atomic<bool>* received) {
    const bool done = StaticDataTransfer::downloadToFile(url, path, StaticDataDownload::getTimeOuts(), stop);
    // An earlier list must not be read as this one.
    if (!done) std::remove(path.c_str());
    received->store(done);
}

// --- layout --------------------------------------------------------------------------------------------------

bool DevSupport::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_country_code", _countryLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_addr", _addressLabel)) return true;
    return false;
}

engine::SEL_MenuHandler DevSupport::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(
        target, selectorName,
        {{"close", menu_selector(DevSupport::onClose)}, {"on_country_code", menu_selector(DevSupport::onCountryCode)}});
}

void DevSupport::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    addTable();
    onCountryCode(nullptr);
    // One flag read a frame until the fetch ends.
    schedule([this](float) { watchDownload(); }, kWatchKey);
}

void DevSupport::addTable() {
    if (!_tableLayer) return;
    _table = engine::TableView::create(this, _tableLayer->getBoundingBox().size);
    if (!_table) return;
    _table->setDelegate(this);
    _table->setDirection(engine::ScrollView::Direction::VERTICAL);
    _table->setPosition(0.f, 0.f);
    _tableLayer->addChild(_table, 0, kTableTag);
}

// --- the list ------------------------------------------------------------------------------------------------

void DevSupport::watchDownload() {
    if (_listDownload.isRunning()) return;
    unschedule(kWatchKey);
    showList();
}

void DevSupport::showList() {
    if (_listReceived.load()) {
        addCurrentUrlLabel();
        readList();
    } else {
        // The shared transfer has logged libcurl's reason.
        GameLog::info("server_list download failure");
        addStagingCell();
    }
    _listShown = true;
    if (_table) _table->reloadData();
    if (_cells.empty()) {
        showNoServer();
        return;
    }
    selectFirstCell();
}

void DevSupport::addCurrentUrlLabel() {
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    engine::Label* label = engine::Label::createWithSystemFont("current url : " + zeloDefaults::ZELOCURL_BASE_URL(),
                                                               kCurrentUrlFont, kCurrentUrlFontSize);
    if (!label) return;
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(design.width / 2.f, design.height - kCurrentUrlFromTop);
    addChild(label, 0);
}

// A list that cannot be read offers the staging entry, as one that cannot be fetched does.
void DevSupport::readList() {
    std::string text;
    Json::Value list;
    if (!FileMgr::loadFile(kListFile, text) || !SafeJson::parse(text, list) || !list.isArray()) {
        GAME_FAILED_CHECK("server list is invalid");
        addStagingCell();
        return;
    }
    for (const Json::Value& entry : list) {
        if (!SafeJson::getBool(entry, "enable")) continue;
        ServerUrl url;
        if (!splitUrl(SafeJson::getString(entry, "url"), url)) continue;
        const std::string name = SafeJson::getString(entry, "server_name");
        if (addCell(name, url) && name == kDefaultServer) _defaultCellIndex = static_cast<int>(_cells.size()) - 1;
    }
}

void DevSupport::addStagingCell() {
    addCell(kStagingServer, ServerUrl{"https://", std::string(zeloDefaults::stagingHost()), ""});
}

bool DevSupport::addCell(const std::string& name, const ServerUrl& url) {
    serverListCell* cell = serverListCell::create(name.c_str(), url.scheme.c_str(), url.host.c_str(), url.port.c_str(),
                                                  [this](engine::Ref* sender) { onCellClicked(sender); });
    if (!cell) return false;
    _cells.pushBack(cell);
    return true;
}

bool DevSupport::splitUrl(const std::string& url, ServerUrl& out) {
    const std::size_t slashes = url.find("//");
    if (slashes == std::string::npos) {
        GAME_FAILED_CHECK("Invalid url. no //");
        return false;
    }
    out.scheme = url.substr(0, slashes + 2);
    const std::string rest = url.substr(slashes + 2);
    const std::string authority = rest.substr(0, rest.find('/'));
    std::size_t colon = authority.rfind(':');
    // The colons of a bracketed address are no port's.
    const std::size_t bracket = authority.rfind(']');
    if (bracket != std::string::npos && colon != std::string::npos && colon < bracket) colon = std::string::npos;
    out.host = authority.substr(0, colon);
    out.port = colon == std::string::npos ? "" : authority.substr(colon);
    return true;
}

void DevSupport::selectFirstCell() {
    const int index = _defaultCellIndex >= 0 ? _defaultCellIndex : 0;
    refreshUrls(_cells.at(static_cast<std::size_t>(index)));
}

void DevSupport::showNoServer() {
    MsgBox* box = MsgBox::createWithFormat("Check Network and retry", MsgBox::TYPE_OK);
    if (!box) return;
    // The box is a child of the screen: the screen is there when it calls.
    box->setSelector(engine::CallFunc::create([this] { shutDown(); }), nullptr);
    addChild(box);
    box->open();
}

// --- selection -----------------------------------------------------------------------------------------------

void DevSupport::refreshUrls(serverListCell* cell) {
    if (_closing || !cell) return;
    GameLog::info("%s : %s", cell->getName().c_str(), cell->getHost().c_str());
    CommonUtil::setString(_addressLabel, cell->getName());
    EnvMgr::instance()->setGameServerDomain(cell->getDomain().c_str());
    GameLog::info("%s ; %s", zeloDefaults::ZELOCURL_DOMAIN().c_str(), zeloDefaults::ZELOCURL_BASE_URL().c_str());
}

void DevSupport::onCellClicked(engine::Ref* sender) { refreshUrls(dynamic_cast<serverListCell*>(sender)); }

void DevSupport::onCountryCode(engine::Ref*) {
    _countryIndex = (_countryIndex + 1) % kCountryCount;
    const char* code = kCountryCodes[_countryIndex];
    CommonUtil::setString(_countryLabel, std::string("CountryCode : ") + code);
    EnvMgr::instance()->setCountryCode(code);
}

void DevSupport::onClose(engine::Ref*) {
    if (_closing) return;
    _closing = true;
    if (AppDelegate* app = AppDelegate::instance()) app->showSplash(true);
}

void DevSupport::shutDown() { engine::Director::getInstance()->end(); }

// --- the table -----------------------------------------------------------------------------------------------

ssize_t DevSupport::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(_cells.size()); }

// The cells are made once and handed out again, never dequeued.
engine::TableViewCell* DevSupport::tableCellAtIndex(engine::TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _cells.size()) return nullptr;
    return _cells.at(static_cast<std::size_t>(idx));
}

engine::Size DevSupport::cellSizeForTable(engine::TableView*) { return engine::Size(kCellWidth, kCellHeight); }

void DevSupport::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (auto* server = dynamic_cast<serverListCell*>(cell)) server->onClicked(server);
}
#endif
