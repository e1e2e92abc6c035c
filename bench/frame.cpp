// The frame's text services on the hot paths of every screen: UI text look-ups in a language table of
// 10,000 keys, printf-style formatting of a localised pattern, and numbers with thousands separators.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Frame/STR.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/core/EngineReset.h"

namespace {

// Times single calls of the text helpers and reports them as items per second. The two look-up
// benchmarks fill the shared language table of STR first and empty it again afterwards, so each
// starts from its own load; the formatting ones need no table. Results go through DoNotOptimize,
// which keeps the compiler from dropping the calls.
constexpr int kKeys = 10000;

std::string keyOf(int i) { return "UI_TEXT_KEY_" + std::to_string(i); }

void loadLanguageTable() {
    engine::engineLog().setEcho(false);
    Json::Value table;
    // A reference into the table: the first append turns the empty value into an array there, with
    // no copying back.
    Json::Value& entries = table["langinfo"];
    for (int i = 0; i < kKeys; ++i) {
        Json::Value entry;
        entry["id"] = keyOf(i);
        entry["name"] = "A text of the user interface, number " + std::to_string(i);
        entry["type"] = "UI";
        entries.append(entry);
    }
    STR::setLangInfo(table);
}

void BM_GetUIText(benchmark::State& state) {
    loadLanguageTable();
    std::vector<std::string> keys;
    // 7919 shares no factor with 10,000, so every key comes up exactly once, in a scattered order:
    // 0, 7919, 5838 and so on.
    for (int i = 0; i < kKeys; ++i) keys.push_back(keyOf((i * 7919) % kKeys));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(STR::getUIText(keys[next]));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    STR::reset();
    engine::resetEngine();
}
BENCHMARK(BM_GetUIText);

void BM_GetUITextMissingKey(benchmark::State& state) {
    loadLanguageTable();
    const std::string missing = "NOT_A_KEY";
    for (auto _ : state) benchmark::DoNotOptimize(STR::getUIText(missing));
    state.SetItemsProcessed(state.iterations());
    STR::reset();
    engine::resetEngine();
}
BENCHMARK(BM_GetUITextMissingKey);

void BM_FormatLocalisedPattern(benchmark::State& state) {
    // Takes two ints: at i = 95 they are 5 and 23, for "5d 23h left".
    const std::string pattern = "%dd %dh left";
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(make_string::format(pattern.c_str(), i % 30, i % 24));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatLocalisedPattern);

void BM_FormatRefusedPattern(benchmark::State& state) {
    engine::engineLog().setEcho(false);
    // The pattern asks for three strings and a %n but gets one int, so this times a call whose
    // arguments don't fit.
    for (auto _ : state) benchmark::DoNotOptimize(make_string::format("%s%s%s%n", 1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatRefusedPattern);

void BM_FormatNumber(benchmark::State& state) {
    int value = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(make_string::formatNumber(value));
        // The value changes on each call, yet keeps seven digits for about 1.25 million steps.
        value += 7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumber);

void BM_FormatNumberWithPrecision(benchmark::State& state) {
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(make_string::formatNumberWithPrecision(value, 2));
        value += 0.37;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumberWithPrecision);

}  // namespace

BENCHMARK_MAIN();
