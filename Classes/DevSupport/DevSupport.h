#pragma once
// The developer server selection, read from "select_server.ccbi": the servers of the development list in
// a table, the chosen one set as the game server's domain, a country button cycling ten codes, and a close
// button that starts the chain again from the splash against them. The list is fetched on a worker of the
// screen's own; the table is filled when the fetch ends. Built only with the developer screens.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <atomic>
#include <string>

#include "DevSupport/serverListCell.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "Util/WorkerThread.h"
#include "engine/base/Vector.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

class DevSupport : public engine::Layer,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public engine::MemberVariableAssigner,
                   public LayoutSelectorResolver,
                   public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "select_server.ccbi";
    static constexpr const char* kClassName = "DevSupport";
    // In the writable folder; fetched anew at every opening.
    static constexpr const char* kListFile = "server_list.json";
    static constexpr const char* kDefaultServer = "dev_KR";
    static constexpr const char* kStagingServer = "alpha_JP";
    static constexpr int kCountryCount = 10;
    static constexpr int kTableTag = 1;
    static const char* const kCountryCodes[kCountryCount];

    // A server address in the parts the table shows.
    struct ServerUrl {
        std::string scheme;  // up to and including "//"
        std::string host;
        std::string port;  // with its leading ':'; empty when there is none
    };
    // False (a failed check) for a url without "//". The port is read between the host and the first '/'
    // after it; a path after that is not part of the server's address.
    static bool splitUrl(const std::string& url, ServerUrl& out);

    ENGINE_CREATE_FUNC(DevSupport)
    // A new scene holding the screen; null when the layout cannot be read.
    static engine::Scene* scene();
    // Null when the layout yields no DevSupport.
    static DevSupport* createByCCB();
    ~DevSupport() override;
    // Starts fetching the list.
    bool init() override;

    // --- buttons ---------------------------------------------------------------------------------------------
    // Once: the chain starts again from the splash.
    void onClose(engine::Ref* sender);
    // The next country code, shown and set.
    void onCountryCode(engine::Ref* sender);
    void onCellClicked(engine::Ref* sender);
    // Sets the cell's server as the game server's domain; nothing once closing.
    void refreshUrls(serverListCell* cell);
    // Ends the engine.
    void shutDown();

    // --- the table -------------------------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- state, for the tests --------------------------------------------------------------------------------
    const engine::Vector<serverListCell*>& getCells() const { return _cells; }
    int getDefaultCellIndex() const { return _defaultCellIndex; }
    bool isClosing() const { return _closing; }
    // The list's fetch ended and the table was filled.
    bool isListShown() const { return _listShown; }
    engine::Label* getAddressLabel() const { return _addressLabel; }
    engine::Label* getCountryLabel() const { return _countryLabel; }

protected:
    DevSupport() = default;

private:
    // The worker's job: the list into the writable folder.
    static void downloadList(const std::string& url, const std::string& path, const std::atomic<bool>* stop,
                             std::atomic<bool>* received);
    void watchDownload();
    void showList();
    void readList();
    void addStagingCell();
    // False when the cell could not be made.
    bool addCell(const std::string& name, const ServerUrl& url);
    void addCurrentUrlLabel();
    void addTable();
    void selectFirstCell();
    void showNoServer();

    engine::Vector<serverListCell*> _cells;
    bool _closing = false;
    int _defaultCellIndex = -1;
    engine::Layer* _tableLayer = nullptr;    // "table_layer"
    engine::Label* _addressLabel = nullptr;  // "lbl_addr"
    engine::Label* _countryLabel = nullptr;  // "lbl_country_code"
    int _countryIndex = 0;
    engine::TableView* _table = nullptr;  // a child of the table layer
    bool _listShown = false;
    std::atomic<bool> _listReceived{false};
    WorkerThread _listDownload;  // declared last: it is joined before the flag it writes goes
};

// Makes the layout class "DevSupport".
using DevSupportLoader = LayoutLoader<DevSupport, engine::LayerLoader>;
#endif
