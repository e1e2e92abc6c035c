// The push settings' list of push kinds: one reload (the popup's refresh after a switch: the scroll kept,
// both rows redrawn, the list aligned) beside the engine's table view of two plain cells (a picture and a
// label) of the same size redrawn. After a first round, which makes the cells, per cell filled: the time
// and the layout files read (instructions per round: scripts/bench-instructions settings).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "Frame/STR.h"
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

}  // namespace

BENCHMARK_MAIN();
