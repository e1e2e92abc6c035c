// The push settings' list of push kinds: one reload (the popup's refresh after a switch: the scroll kept,
// both rows redrawn, the list aligned) beside the engine's table view of two plain cells (a picture and a
// label) of the same size redrawn. After a first round, which makes the cells, per cell filled: the time
// and the layout files read (instructions per round: scripts/bench-instructions settings).
// The settings popup opened and closed on the town stage, alone and with each of its sub-popups opened from
// its button and closed, beside a bare modal popup's cycle: the time per cycle and the live engine objects
// before the cycles and, by class, what more lives after them.
#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <string>

#include "BenchEngine.h"
#include "LiveObjects.h"
#include "Frame/STR.h"
#include "Setting/Option.h"
#include "Setting/OptionLanguage.h"
#include "Setting/OptionPurchaseInfo.h"
#include "Setting/WarningPopup.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "Setting/OptionMessage.h"
#include "Setting/OptionMessageTable.h"
#include "Setting/OptionMessageTableView.h"
#include "TableSources.h"
#include "Util/CommonUtil.h"
#include "Util/GameReset.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr const char* kPlainCellPicture = "common_button_check_square_on.png";

enum Table { kPushTable, kPlainTable };

// The manual time is the rounds'.
void BM_PushKindListReload(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    STR::g_locale = "en";
    STR::setLocalLangInfo();
    const auto which = static_cast<Table>(state.range(0));
    OptionMessage* popup = OptionMessage::createByCCB();
    auto* list = popup ? CommonUtil::getChildByName<OptionMessageTable>(popup, "table_message_items") : nullptr;
    if (!list || !list->getTableView()) {
        state.SkipWithError("no push kind list");
        engine::resetEngine();
        return;
    }
    scene->addChild(popup);
    const int rows = static_cast<int>(list->numberOfCellsInTableView(nullptr));
    bench::PlainSource plain(rows, list->tableCellSizeForIndex(nullptr, 0), kPlainCellPicture);
    engine::TableView* view = list->getTableView();
    engine::TableViewDataSource* inner = list;
    if (which == kPlainTable) {
        view = engine::TableView::create(&plain, list->getContentSize());
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        scene->addChild(view);
        inner = &plain;
    }
    bench::CountingSource counting(inner);
    view->setDataSource(&counting);
    // The list's reload is its own (offset kept, redraw, alignment); the plain table's a redraw.
    auto one = [&] {
        if (which == kPushTable) {
            list->reload();
        } else {
            view->reloadData();
        }
    };
    one();
    bench::measureFillRounds(state, counting, one);
    state.counters["rows"] = rows;
    view->setDataSource(inner);
    GameReset::run();
    engine::resetEngine();
}
BENCHMARK(BM_PushKindListReload)
    ->ArgNames({"plain"})
    ->Arg(kPushTable)
    ->Arg(kPlainTable)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- the settings popup's cycle ------------------------------------------------------------------------------

// The newest child of that class.
template <class T>
T* newestChildOf(engine::Node* parent) {
    T* found = nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found = typed;
    }
    return found;
}

// A bare modal popup's cycle, or the settings popup's with what its button opens over it (none for the popup
// alone).
struct SubPopupCase {
    const char* name;
    bool bare;
    UILayerModal* (*open)(Option* option, StageTown* stage);
};

const SubPopupCase kSubPopups[] = {
    {"bare modal", true, nullptr},
    {"Option alone", false, nullptr},
    {"OptionMessage", false, [](Option* option, StageTown*) -> UILayerModal* {
         option->onPush(nullptr);
         return newestChildOf<OptionMessage>(option);
     }},
    {"OptionPurchaseInfo", false, [](Option* option, StageTown*) -> UILayerModal* {
         option->onPurchase(nullptr);
         return newestChildOf<OptionPurchaseInfo>(option);
     }},
    {"OptionLanguage", false, [](Option* option, StageTown* stage) -> UILayerModal* {
         option->onLangBtn(nullptr);
         return newestChildOf<OptionLanguage>(stage);
     }},
    {"logout MsgBox", false, [](Option* option, StageTown* stage) -> UILayerModal* {
         option->logoutPopup();
         return newestChildOf<MsgBox>(stage);
     }},
    {"WarningPopup", false, [](Option* option, StageTown* stage) -> UILayerModal* {
         option->onDeleteAccount(nullptr);
         return newestChildOf<WarningPopup>(stage);
     }},
};
constexpr int kSubPopupCount = static_cast<int>(std::size(kSubPopups));

// One cycle: the popup opened on the stage, its sub-popup opened and closed (closing sends nothing), the
// popup closed, then the frame that ends what the closes released. False when something did not open.
bool settingsCycle(const SubPopupCase& sub, StageTown* stage) {
    if (sub.bare) {
        UILayerModal* bare = UILayerModal::create();
        if (!stage->addScreen(bare, ZLayer::kPopup) || !bare->open()) return false;
        bare->close();
    } else {
        Option* option = Option::createByCCB();
        if (!stage->addScreen(option, ZLayer::kPopup, StageTag::kOption) || !option->open()) return false;
        if (sub.open) {
            UILayerModal* opened = sub.open(option, stage);
            if (!opened) return false;
            opened->close();
        }
        option->close();
    }
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    return true;
}

void BM_SettingsPopupCycle(benchmark::State& state) {
    const SubPopupCase& sub = kSubPopups[state.range(0)];
    state.SetLabel(sub.name);
    engine::Scene* scene = bench::startEngine();
    STR::g_locale = "en";
    STR::setLocalLangInfo();
    StageTown* stage = StageTown::create();
    stage->initTownMap();
    scene->addChild(stage);
    // The first cycle makes what stays: the managers, the caches.
    if (!settingsCycle(sub, stage)) {
        state.SkipWithError("a popup did not open");
        GameReset::run();
        engine::resetEngine();
        return;
    }
    const std::map<std::string, std::size_t> before = engine::debug::liveRefsByClass();
    for (auto _ : state) settingsCycle(sub, stage);
    bench::countLiveGrowth(state, before);
    GameReset::run();
    engine::resetEngine();
}
BENCHMARK(BM_SettingsPopupCycle)
    ->ArgName("popup")
    ->DenseRange(0, kSubPopupCount - 1)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
