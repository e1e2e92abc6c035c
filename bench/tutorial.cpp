// The tutorial progress string read into and written from 10 to 10,000 definitions, beside one snprintf of
// the same "%d:%d:%c," record per definition; and TutorialMgr::setData of 500 tutorials of 40 steps (the
// sequence made, every definition and step read) beside parsing their text alone (instructions per step:
// scripts/bench-instructions tutorial).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "Frame/SafeJson.h"
#include "Tutorial/TutorialEventData.h"
#include "Tutorial/TutorialEventSeq.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialSeq.h"
#include "Util/GameReset.h"
#include "engine/core/EngineReset.h"

namespace {

// Ids run from 1 to this count, so it is also the id of the last definition, which
// BM_SetDataOfTheDefinitions looks up.
constexpr int kDefinitions = 500;
constexpr int kSteps = 40;

// Every definition past its first checkpoint, a third of them finished.
std::map<int, sTutorialEventData> definitions(int count) {
    std::map<int, sTutorialEventData> map;
    for (int id = 1; id <= count; ++id) {
        sTutorialEventData& data = map[id];
        data.tutorial_id = id;
        // Steps stay within 1 to 39: id 38 gives 39 and id 39 wraps to 1. None is 0, the value
        // BM_ProgressRead resets them to. BM_SnprintfPerRecord repeats this formula and the one
        // for finished, so a change here must be made there too.
        data.step = 1 + id % 39;
        data.finished = id % 3 == 0;
    }
    return map;
}

void BM_ProgressWritten(benchmark::State& state) {
    const std::map<int, sTutorialEventData> map = definitions(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bench::Collected collected;
        // The string is made and freed while collected is alive, so its allocation counts with the
        // writing.
        const std::string text = TutorialSeq::progressOf(map);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProgressWritten)->ArgNames({"records"})->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(50);

void BM_ProgressRead(benchmark::State& state) {
    std::map<int, sTutorialEventData> map = definitions(static_cast<int>(state.range(0)));
    const std::string text = TutorialSeq::progressOf(map);
    // The text is taken before the steps are zeroed, so only applyProgress can bring them back.
    // The zeroing happens once: from the second round on, the same values are written over
    // themselves.
    for (auto& [id, data] : map) data.step = 0;
    for (auto _ : state) {
        bench::Collected collected;
        TutorialSeq::applyProgress(map, text);
    }
    // The first definition has id 1 and step 2, so 2 here shows that the text reached the map and
    // 0 that it did not.
    state.counters["first_step"] = map.begin()->second.step;
}
BENCHMARK(BM_ProgressRead)->ArgNames({"records"})->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(50);

// The yardstick: one snprintf of a record per definition into a buffer that holds them all.
void BM_SnprintfPerRecord(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The longest record here, "10000:17:F,", takes 11 characters, so 24 for each leaves ample
    // room, and the extra byte holds the last terminator. Made before the loop, the buffer adds no
    // allocation to the measured rounds.
    std::string buffer(static_cast<std::size_t>(count) * 24 + 1, '\0');
    for (auto _ : state) {
        bench::Collected collected;
        std::size_t length = 0;
        for (int id = 1; id <= count; ++id) {
            // The returned length leaves out the terminator, so the next record starts on top of
            // it and the records join into one string. Ten definitions give 63 characters in a
            // buffer of 241.
            length += static_cast<std::size_t>(std::snprintf(&buffer[length], buffer.size() - length, "%d:%d:%c,", id,
                                                             1 + id % 39, id % 3 == 0 ? 'T' : 'F'));
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_SnprintfPerRecord)->ArgNames({"records"})->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(50);

// 500 tutorials of 40 steps of every kind, with the keys a step carries.
std::string tutorialList() {
    const char* const types[] = {"GUIDE", "ARROW", "CUTSCENE", "STORY", "EVENT", "STEP_CAMERA", "STEP_ZOOM"};
    Json::Value list(Json::arrayValue);
    for (int id = 1; id <= kDefinitions; ++id) {
        Json::Value definition;
        definition["tutorial_id"] = id;
        definition["category"] = id % 2 ? "TOWN" : "GUIDE_POPUP";
        definition["save_type"] = 2;
        for (int index = 0; index < kSteps; ++index) {
            Json::Value step;
            // The seven types repeat through the 40 steps: the first five come six times each, the
            // last two five times.
            step["type"] = types[index % 7];
            step["ccb_name"] = "npc_chr_wisla_assistant.ccbi";
            step["animation_name"] = "01";
            step["comment"] = "TUTORIAL_" + std::to_string(id) + "_" + std::to_string(index);
            step["target_type"] = "OBJECT";
            step["target_id"] = 200003;
            step["pos_x"] = 12.5;
            step["pos_y"] = -4.0;
            // One step in each definition is a save point, the 21st.
            step["save"] = index == 20;
            step["custom_valf"] = 1.5;
            definition["list"].append(step);
        }
        list.append(definition);
    }
    // The styled form is indented over many lines, so that whitespace is part of what is parsed
    // and of the bytes counter.
    return list.toStyledString();
}

// Keeps the engine up for the length of a benchmark. Declared first there, it is destroyed last,
// after the parsed list, and the game is reset while the engine is still running.
class TutorialSetUp {
public:
    TutorialSetUp() { bench::startEngine(); }
    ~TutorialSetUp() {
        GameReset::run();
        engine::resetEngine();
    }
};

void BM_SetDataOfTheDefinitions(benchmark::State& state) {
    TutorialSetUp setUp;
    Json::Value list;
    // Parsed once before the loop, so the rounds measure setData without the cost of reading the
    // text.
    SafeJson::parse(tutorialList(), list);
    TutorialMgr* manager = TutorialMgr::instance();
    for (auto _ : state) {
        // Each round starts from a cleared manager. The clearing is outside the scope of
        // collected, but it is still part of the iteration's time.
        manager->clear();
        bench::Collected collected;
        manager->setData(TutorialMgr::TUTORIAL_TUTORIAL, list);
    }
    const TutorialEventSeq* seq = manager->getEventSeq<TutorialEventSeq>(TutorialMgr::TUTORIAL_TUTORIAL);
    // A count of 40 shows that the last definition was read with all its steps; a missing sequence
    // gives 0.
    state.counters["steps"] = seq ? static_cast<double>(seq->getData(kDefinitions)->list.size()) : 0.0;
}
BENCHMARK(BM_SetDataOfTheDefinitions)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ParseOfTheDefinitions(benchmark::State& state) {
    const std::string text = tutorialList();
    for (auto _ : state) {
        // Declared before collected, the list outlives it, so freeing the parsed tree stays out of
        // the collected part. A new list each round keeps earlier results out of the parse.
        Json::Value list;
        bench::Collected collected;
        SafeJson::parse(text, list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseOfTheDefinitions)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
