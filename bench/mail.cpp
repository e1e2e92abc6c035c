// The mailbox: a list answer of 100, 1,000 and 5,000 mails (a tenth of them repeated ids) taken in by
// MailMgr::setMailInfo, beside the same entries read, deduplicated through a keyed index and sorted; and the
// mail list of 500 mails filled and scrolled from its top to its end 20 points a frame, beside the engine's
// table view of plain cells (a picture and a label) of the same size: per cell filled, the time and the layout
// files read (instructions per step: scripts/bench-instructions mail).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <json/value.h>

#include "CollectedInstructions.h"
#include "Frame/EnvMgr.h"
#include "Mail/MailInfo.h"
#include "Mail/MailMgr.h"
#include "Mail/MailTableView.h"
#include "Mail/MailUI.h"
#include "PlayerAtHome.h"
#include "TableSources.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/extensions/TableView.h"

namespace {

constexpr int64_t kNow = 1700000000;
constexpr const char* kPlainCellPicture = "storage_item_bg.png";

enum Table { kMailTable, kPlainTable };

// A list answer's element of `count` mails, every tenth repeating an earlier id, send times shuffled.
Json::Value listElement(int count) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value entry;
        entry["mail_id"] = Json::Int64(i % 10 == 9 ? i / 2 : i);
        entry["mail_type"] = "SYSTEM";
        entry["msg_id"] = 1;
        entry["sender_id"] = 1;
        entry["send_time"] = Json::Int64(kNow - (i * 7919) % 100000);
        entry["is_deletable"] = true;
        entry["attach"]["type"] = "CURRENCY";
        entry["attach"]["id"] = 2;
        entry["attach"]["value"] = 100;
        entry["msg_param"].append("100");
        list.append(entry);
    }
    Json::Value element;
    element["mail_list"] = list;
    return element;
}

// The same outcome with the repeated ids found through a keyed index.
std::vector<MailInfo> keyedDedupeAndSort(const Json::Value& element) {
    std::vector<MailInfo> mails;
    std::unordered_map<int64_t, size_t> placeOfId;
    for (const Json::Value& entry : element["mail_list"]) {
        MailInfo mail = MailInfo::fromJson(entry);
        const auto [place, added] = placeOfId.emplace(mail.mailId, mails.size());
        if (added) {
            mails.push_back(std::move(mail));
        } else {
            mails[place->second] = std::move(mail);
        }
    }
    std::stable_sort(mails.begin(), mails.end(), [](const MailInfo& a, const MailInfo& b) { return a.sendTime > b.sendTime; });
    return mails;
}

void BM_MailFill(benchmark::State& state) {
    bench::startEngine();
    EnvMgr::instance()->setCurrentTime(kNow);
    const Json::Value element = listElement(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench::Collected collected;
        MailMgr::instance()->setMailInfo(element);
    }
    state.counters["mails"] = MailMgr::instance()->getMailCount();
    engine::resetEngine();
}
BENCHMARK(BM_MailFill)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_KeyedDedupeAndSort(benchmark::State& state) {
    const Json::Value element = listElement(static_cast<int>(state.range(0)));
    size_t kept = 0;
    for (auto _ : state) {
        bench::Collected collected;
        kept = keyedDedupeAndSort(element).size();
    }
    state.counters["mails"] = static_cast<double>(kept);
}
BENCHMARK(BM_KeyedDedupeAndSort)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The manual time is the rounds'.
void BM_MailList(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    EnvMgr::instance()->setCurrentTime(kNow);
    MailMgr::instance()->setMailInfo(listElement(500));
    MailUI* mail = MailUI::createByCCB();
    if (!mail || !mail->getTableView()) {
        state.SkipWithError("no mail list");
        engine::resetEngine();
        return;
    }
    scene->addChild(mail);
    const engine::Size cellSize = mail->cellSizeForTable(nullptr);
    const int listed = MailMgr::instance()->getMailCount();
    bench::measureColumnList(state, mail->getTableView(), mail, scene, state.range(0) == kPlainTable, listed, cellSize,
                             kPlainCellPicture, "mails", listed);
    engine::resetEngine();
}
BENCHMARK(BM_MailList)
    ->ArgNames({"plain"})
    ->Arg(kMailTable)
    ->Arg(kPlainTable)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
