// Loading the static data: a generated base document of about 5 MB read from the cache file through the
// data manager's own path (file read, strict depth-checked parse, every table filled), next to jsoncpp's
// bare parse of the same text. The ratio of the two is the cost of safety and of filling the tables.
// Likewise the gacha machines: 200 machines of 50 prizes each parsed strictly, filed by the data manager and
// by the gacha manager (with its seen file), next to the bare parse of the same text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <json/json.h>

#include "CollectedInstructions.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/SafeJson.h"
#include "Gacha/GachaDataManager.h"
#include "devserver/DevServer.h"
#include "devserver/ServerLog.h"
#include "engine/base/Log.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/FileUtils.h"
#include "platform/android/log.h"

namespace {

constexpr std::size_t kTargetBytes = 5u * 1024u * 1024u;
constexpr int kLevelsPerObject = 5;
// A fixed count, so that callgrind's total divides into a count per load.
constexpr int kLoads = 5;
const char* const kBaseFile = "import_from_db.json";

// One map object with its upgrade and balance rows, one item and one toy: a slice of every big table.
void appendFamily(Json::Value& document, int id) {
    Json::Value object;
    object["object_id"] = id;
    object["object_resource_code"] = "obj_res_" + std::to_string(id);
    object["object_type"] = "FACILITY";
    object["open_exp"] = id % 50;
    object["flash_gem"] = id % 7;
    object["unlock_level"] = id % 40;
    object["is_visible"] = true;
    object["price_slot_id"] = id % 3;
    object["order_seq"] = id;
    object["is_storable"] = true;
    object["is_sellable"] = true;
    object["tag_category"] = "BUILDING";
    object["deco_category"] = "NONE";
    object["build_time"] = 60 * (id % 30);
    document["tb_object"].append(object);
    for (int level = 1; level <= kLevelsPerObject; ++level) {
        Json::Value upgrade;
        upgrade["object_id"] = id;
        upgrade["object_level"] = level;
        upgrade["object_image_step"] = level;
        upgrade["upgrade_exp"] = level * 10;
        upgrade["upgrade_time"] = level * 600;
        upgrade["unlock_level"] = level * 2;
        upgrade["currency_type_id"] = 1;
        upgrade["currency_value"] = level * 1000;
        upgrade["flash_currency_type_id"] = 2;
        upgrade["flash_currency_value"] = level * 5;
        upgrade["flash_upgrade_gem"] = level;
        upgrade["slot_count"] = level + 1;
        upgrade["is_slot_extend"] = level % 2 == 0;
        document["tb_object_upgrade_list"].append(upgrade);
        Json::Value balance;
        balance["object_id"] = id;
        balance["object_level"] = level;
        balance["coin_capacity"] = level * 250;
        document["tb_object_balance_list"].append(balance);
    }
    Json::Value item;
    item["item_id"] = id;
    item["item_code"] = "ITEM_" + std::to_string(id);
    item["type"] = "TOY_BALL";
    item["inventory_type"] = "TOY_BALL";
    item["make_time"] = 3600;
    item["currency_type"] = "COIN";
    item["currency_value"] = 500 + id % 100;
    item["order_seq"] = id;
    item["is_visible"] = id % 2 == 0;
    document["tb_base_item"].append(item);
    Json::Value toy;
    toy["toy_id"] = id;
    toy["toy_resource_code"] = "toy_" + std::to_string(id);
    toy["link_item_id"] = id;
    toy["grade"] = "B";
    toy["color_1"] = "RED";
    toy["color_2"] = "BLUE";
    toy["color_3"] = "";
    toy["toy_score"] = id % 100;
    toy["speed"] = 1.5;
    toy["is_active"] = true;
    toy["tag_category"] = "NONE";
    document["toy_list"].append(toy);
}

std::string compactText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// The base document without its version member, about kTargetBytes long.
std::string generateBaseText() {
    Json::Value probe;
    appendFamily(probe, 1);
    const std::size_t familyBytes = compactText(probe).size();
    const int families = static_cast<int>(kTargetBytes / familyBytes);
    Json::Value document(Json::objectValue);
    for (int id = 1; id <= families; ++id) appendFamily(document, id);
    return compactText(document);
}

// The same document as the cache file holds it, under a version of its own.
std::string withVersion(const std::string& baseText, int version) {
    return "{\"baseinfo_version\":" + std::to_string(version) + "," + baseText.substr(1);
}

const std::string& baseText() {
    static const std::string text = generateBaseText();
    return text;
}

void quietLogs() {
    engine::engineLog().setEcho(false);
    platform::androidLog().setEcho(false);
    devserver::serverLog().setEcho(false);
}

// A writable folder of its own and the version document of a loopback server held by the data manager.
class DataLoadSetUp {
public:
    DataLoadSetUp() {
        quietLogs();
        char pattern[] = "/tmp/bench_data_XXXXXX";
        if (const char* folder = mkdtemp(pattern)) _folder = folder;
        engine::FileUtils::getInstance()->setWritablePath((_folder.empty() ? std::string("/tmp") : _folder) + "/");
        _ready = _server.start();
        EnvMgr::instance()->setGameServerDomain(_server.baseUrl().c_str());
    }
    ~DataLoadSetUp() {
        DataMgr::destroyInstance();
        EnvMgr::destroyInstance();
        _server.stop();
        engine::resetEngine();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    bool ready() const { return _ready; }
    // Writes the cache file and loads it; the first load waits for the server's version document.
    bool writeAndLoad(int version) {
        const std::string text = withVersion(baseText(), version);
        if (!FileMgr::saveFile(kBaseFile, text.data(), text.size())) return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (DataMgr::instance()->initFromDB()) return true;
            DataMgr::waitForTransfers(std::chrono::milliseconds(1000));
        }
        return false;
    }

private:
    std::string _folder;
    devserver::DevServer _server;
    bool _ready = false;
};

void BM_BaseDataLoadThroughDataMgr(benchmark::State& state) {
    DataLoadSetUp setUp;
    if (!setUp.ready() || !setUp.writeAndLoad(1)) {
        state.SkipWithError("no loopback server or first load failed");
        return;
    }
    // Each pass writes a newer version, so the manager loads the file again rather than keeping it.
    int version = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string text = withVersion(baseText(), ++version);
        FileMgr::saveFile(kBaseFile, text.data(), text.size());
        state.ResumeTiming();
        bench::Collected collected;
        if (!DataMgr::instance()->initFromDB()) {
            state.SkipWithError("load refused");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(baseText().size()));
    state.counters["shop_toy_balls"] = static_cast<double>(DataMgr::instance()->getShopToyballList().size());
}
BENCHMARK(BM_BaseDataLoadThroughDataMgr)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

void BM_BaseDataStrictParseOnly(benchmark::State& state) {
    quietLogs();
    const std::string text = withVersion(baseText(), 1);
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value document;
        benchmark::DoNotOptimize(SafeJson::parse(text, document));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BaseDataStrictParseOnly)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

void BM_BaseDataBareJsoncppParse(benchmark::State& state) {
    const std::string text = withVersion(baseText(), 1);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value document;
        std::string errors;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &document, &errors));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["megabytes"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BaseDataBareJsoncppParse)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

// --- the gacha machines ------------------------------------------------------------------------------------

constexpr int kGachaMachines = 200;
constexpr int kPrizesPerMachine = 50;
constexpr int kGachaLoads = 10;

// Every prize kind in turn, each with a rank and a chance text, as the server sends a machine.
Json::Value gachaMachine(int id) {
    static const char* const kKinds[] = {"ITEM", "CURRENCY", "OBJECT", "TOY"};
    static const char* const kRanks[] = {"S", "A", "B", "C"};
    Json::Value machine;
    machine["gacha_id"] = id;
    machine["name"] = "Machine " + std::to_string(id);
    machine["gacha_type"] = id % 10 == 0 ? "BLOCK_GAME_CENTER" : "BOX";
    machine["order_seq"] = kGachaMachines - id;
    machine["unlock_level"] = id % 20;
    machine["reward_count"] = 3;
    machine["ccb"] = "toy_gacha_normal";
    machine["tag_category"] = id % 3 == 0 ? "HOT" : "";
    machine["is_event"] = id % 7 == 0;
    machine["price"]["type"] = "CURRENCY";
    machine["price"]["id"] = 1 + id % 2;
    machine["price"]["value"] = 50 + id;
    machine["prob_info"]["is_check_get"] = false;
    for (int prize = 0; prize < kPrizesPerMachine; ++prize) {
        Json::Value row;
        row["order_seq"] = kPrizesPerMachine - prize;
        row["rare"] = prize % 5;
        row["prob_str"] = std::to_string(prize % 10) + ".5";
        row["product"]["type"] = kKinds[prize % 4];
        row["product"]["id"] = 500 + prize;
        row["product"]["value"] = 1 + prize % 3;
        row["product"]["rank"] = kRanks[prize % 4];
        machine["prob_info"]["prob_list"].append(row);
    }
    return machine;
}

const std::string& gachaListText() {
    static const std::string text = [] {
        Json::Value list(Json::arrayValue);
        for (int id = 1; id <= kGachaMachines; ++id) list.append(gachaMachine(id));
        return compactText(list);
    }();
    return text;
}

// A writable folder of its own for the seen file, and the gacha manager the data manager files into.
class GachaSetUp {
public:
    GachaSetUp() {
        quietLogs();
        char pattern[] = "/tmp/bench_gacha_XXXXXX";
        if (const char* folder = mkdtemp(pattern)) _folder = folder;
        engine::FileUtils::getInstance()->setWritablePath((_folder.empty() ? std::string("/tmp") : _folder) + "/");
        Singleton<GachaDataManager>::construct<GachaDataManager>();
    }
    ~GachaSetUp() {
        Singleton<GachaDataManager>::destruct();
        DataMgr::destroyInstance();
        engine::resetEngine();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }

private:
    std::string _folder;
};

void BM_GachaMachinesThroughDataMgr(benchmark::State& state) {
    GachaSetUp setUp;
    const std::string& text = gachaListText();
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value list;
        if (!SafeJson::parse(text, list)) {
            state.SkipWithError("parse refused");
            break;
        }
        DataMgr::instance()->setGachaList(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["box_machines"] = GachaDataManager::instance()->getGachaCount(GachaInfo::BOX);
}
BENCHMARK(BM_GachaMachinesThroughDataMgr)->Iterations(kGachaLoads)->Unit(benchmark::kMillisecond);

void BM_GachaMachinesBareJsoncppParse(benchmark::State& state) {
    const std::string& text = gachaListText();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value list;
        std::string errors;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &list, &errors));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["kilobytes"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_GachaMachinesBareJsoncppParse)->Iterations(kGachaLoads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
