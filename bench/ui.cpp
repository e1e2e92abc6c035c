// The toolkit's hot paths: a touch began routed by the town stage through 500 touch targets on the map
// (a miss, so the whole tree is searched); each common popup read from its content layout, filled from the
// content's records, opened and closed 1,000 times, which must leave no engine objects behind; the toy
// choice's grid reloaded over 300 and 1,000 toys, beside one copy of the toy registry's list; and the frame
// of one step of a radial wipe drawing the full circle (instructions: scripts/bench-instructions ui Sweep).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "LiveObjects.h"
#include "BonusPopup.h"
#include "CollectedInstructions.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "PlayerAtHome.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Decoration.h"
#include "UI/CircularNode.h"
#include "UI/CommonAlertObjectPopup.h"
#include "UI/CommonDecoAttributePopup.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonFinishPopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonItemInfoPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "UI/ShopShowcaseInfoPopup.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/draw/DrawNode.h"
#include "engine/events/TouchInput.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kTargets = 500;
using bench::kFrameDt;
using bench::addToys;
using bench::startEngine;
using bench::startTown;
using Clock = std::chrono::steady_clock;

void touch(engine::EventTouch::EventCode code, const engine::Vec2& at) {
    engine::TouchInput::getInstance()->touchesInPoints(code, {{0, at}});
}

void BM_TouchBeganThroughStageOf500Targets(benchmark::State& state) {
    engine::Scene* scene = startEngine();
    StageTown* stage = StageTown::create();
    stage->initTownMap();
    scene->addChild(stage);
    for (int i = 0; i < kTargets; ++i) {
        MapObject* object = Decoration::create();
        object->setContentSize(engine::Size(8.f, 8.f));
        stage->getTownMapLayer()->addObject(object);
        object->setPosition(engine::Vec2(static_cast<float>(i % 50) * 10.f, static_cast<float>(i / 50) * 10.f));
    }
    const engine::Vec2 ground(560.f, 310.f);
    for (auto _ : state) {
        touch(engine::EventTouch::EventCode::BEGAN, ground);
        state.PauseTiming();
        touch(engine::EventTouch::EventCode::ENDED, ground);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_TouchBeganThroughStageOf500Targets);

// --- the common popups, each read from its content layout, filled and opened as its openers do ---------------

class BenchPopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(BenchPopup)

protected:
    BenchPopup() = default;
};

using BenchPopupLoader = LayoutLoader<BenchPopup, UILayerLoader>;

// A bare modal popup: a board and one picture, for the cost of the popup machinery alone.
const char* const kBarePopupLayout = R"({"layout": 1, "root": {"kind": "Layer", "class": "BenchPopup",
    "custom": [{"name": "class_id", "type": "string", "value": "BenchPopup"}], "children": [
      {"kind": "Scale9Sprite", "member": "board", "position": [284, 160], "size": [200, 100]},
      {"kind": "Sprite", "texture": "dummy.png", "position": [284, 200]}]},
    "timelines": [{"name": "open", "duration": 0.25}]})";

// The popup added to the scene, filled as its opener fills it, and opened; null when its layout gave none.
// The finish-now popup's start opens it itself.
template <class Popup, class Fill>
UILayerModal* show(engine::Scene* scene, Popup* popup, Fill fill, int z = 0, int tag = -1) {
    if (!popup) return nullptr;
    scene->addChild(popup, z, tag);
    fill(popup);
    if (!popup->isOpen()) popup->open();
    return popup;
}

UILayerModal* openBare(engine::Scene* scene) {
    return show(scene, LayoutFile::read<BenchPopup>("bench_popup.ccbi", {{"BenchPopup", BenchPopupLoader::loader()}}),
                [](BenchPopup* popup) { popup->getAnimationManager()->runAnimationsForSequenceNamed("open"); });
}

constexpr int kShowcase = 1001;  // the bear showcase, levels 1 and 2
constexpr int kToyFactory = 2001;
constexpr int kShovel = 7101;
constexpr int kToyBall = 501;  // linked to the bear, red and blue, grade A with collection points

UILayerModal* openShowcaseInfo(engine::Scene* scene) {
    return show(scene, ShopShowcaseInfoPopup::createByCCB(), [](ShopShowcaseInfoPopup* popup) {
        popup->setObject(DataMgr::instance()->getTbObject(kShowcase), 2, 2);
    });
}

UILayerModal* openFacilityInfo(engine::Scene* scene) {
    return show(scene, CommonFacilityInfoPopup::createByCCB(), [](CommonFacilityInfoPopup* popup) {
        popup->setObject(DataMgr::instance()->getTbObject(kToyFactory), 1);
    });
}

UILayerModal* openItemInfo(engine::Scene* scene) {
    return show(scene, CommonItemInfoPopup::createByCCB(), [](CommonItemInfoPopup* popup) {
        popup->setItem(const_cast<TbItem*>(DataMgr::instance()->getTbItem(kShovel)));
    });
}

// The storage's form: the toy tab with its actor, the point table's tab beside it.
UILayerModal* openToyballInfo(engine::Scene* scene) {
    return show(scene, CommonToyballInfoPopup::createByCCB(), [](CommonToyballInfoPopup* popup) {
        popup->setInfo(DataMgr::instance()->getTbItem(kToyBall), CommonToyballInfoPopup::STORAGE);
    });
}

template <class Popup>
UILayerModal* openAttribute(engine::Scene* scene) {
    return show(scene, Popup::createByCCB(), [](Popup* popup) { popup->addSelectCallback([](auto) {}); }, 0, 1);
}

UILayerModal* openGuide(engine::Scene* scene) {
    return show(scene, CommonGuidePopup::createByCCB("toy_box_popup_info.ccbi"), [](CommonGuidePopup*) {}, 7);
}

UILayerModal* openBonus(engine::Scene* scene) {
    static const Reward bonus = [] {
        Reward gems;
        gems.type = "CURRENCY";
        gems.id = 1;
        gems.value = 10;
        return gems;
    }();
    return show(scene, BonusPopup::createByCCB(), [](BonusPopup* popup) {
        popup->setBonus(&bonus, engine::CallFunc::create([] {}), "A gift for you");
    });
}

// A candy of ten minutes with five to go, at 12 gems for the whole time.
UILayerModal* openFinish(engine::Scene* scene) {
    return show(scene, CommonFinishPopup::createByCCB(), [](CommonFinishPopup* popup) {
        popup->start(CommonFinishPopup::GENERAL, 600, EnvMgr::instance()->getCurrentTime() + 300, 12, "candy_icon.png",
                     nullptr, false);
    }, 7);
}

// Over the toys of the registry, with no target building.
UILayerModal* openToySelect(engine::Scene* scene) {
    return show(scene, CommonToySelectPopup::createByCCB(), [](CommonToySelectPopup*) {}, 7, StageTag::kCommonToySelect);
}

UILayerModal* openAlertObject(engine::Scene* scene) {
    return show(scene,
                CommonAlertObjectPopup::createWithFormat(TbObject::TOY_FACTORY, "No slot", "Every factory is busy", COLOR_ALL),
                [](CommonAlertObjectPopup* alert) {
                    alert->setSelector(engine::CallFunc::create([] {}), engine::CallFunc::create([] {}));
                    alert->setMove(true);
                });
}

struct PopupCase {
    const char* name;
    UILayerModal* (*open)(engine::Scene*);
};

const PopupCase kPopups[] = {
    {"bare modal", openBare},
    {"ShopShowcaseInfoPopup", openShowcaseInfo},
    {"CommonFacilityInfoPopup", openFacilityInfo},
    {"CommonItemInfoPopup", openItemInfo},
    {"CommonToyballInfoPopup", openToyballInfo},
    {"CommonToyballAttributePopup", openAttribute<CommonToyballAttributePopup>},
    {"CommonDecoAttributePopup", openAttribute<CommonDecoAttributePopup>},
    {"CommonGuidePopup", openGuide},
    {"BonusPopup", openBonus},
    {"CommonFinishPopup", openFinish},
    {"CommonToySelectPopup", openToySelect},
    {"CommonAlertObjectPopup", openAlertObject},
};
constexpr int kPopupCount = static_cast<int>(sizeof(kPopups) / sizeof(kPopups[0]));
constexpr int kContentToys = 10;

bool openAndClose(const PopupCase& popup, engine::Scene* scene) {
    UILayerModal* opened = popup.open(scene);
    if (!opened) return false;
    opened->close();
    engine::Director::getInstance()->mainLoop(kFrameDt);
    return true;
}

// Each cycle opens the popup and closes it, then runs the frame that ends what the close released. The
// counters are the live engine objects before the cycles and, by class, what more lives after them.
void BM_OpenAndClosePopup(benchmark::State& state) {
    const PopupCase& popup = kPopups[state.range(0)];
    state.SetLabel(popup.name);
    engine::Scene* scene = startTown();
    engine::FileUtils::getInstance()->addOverlayFile("bench_popup.ccbi", std::string(kBarePopupLayout));
    addToys(kContentToys);
    // The first round makes what stays: the screen log, the managers. Every open drops the textures no
    // screen uses, so each cycle reads its pictures again, as the game does.
    if (!openAndClose(popup, scene)) {
        state.SkipWithError("the popup did not open");
        engine::resetEngine();
        return;
    }
    const std::map<std::string, std::size_t> before = engine::debug::liveRefsByClass();
    for (auto _ : state) openAndClose(popup, scene);
    bench::countLiveGrowth(state, before);
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_OpenAndClosePopup)->ArgName("popup")->DenseRange(0, kPopupCount - 1)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// --- the toy choice's grid ------------------------------------------------------------------------------------

constexpr int kGetToysCalls = 100;

// One reload of the picker's grid (all toys by level: the list made and sorted, the rows in view filled,
// their show started) against one copy of the registry's list, which every listing starts from; both
// timed in the same rounds. The manual time is the reload's.
void BM_ToyGridReload(benchmark::State& state) {
    engine::Scene* scene = startTown();
    addToys(static_cast<int>(state.range(0)));
    auto* popup = dynamic_cast<CommonToySelectPopup*>(openToySelect(scene));
    CommonToySelectTable* grid = popup ? popup->getTable() : nullptr;
    if (!grid || !grid->getTableView()) {
        state.SkipWithError("no grid");
        engine::resetEngine();
        return;
    }
    std::chrono::duration<double> reloads{0};
    std::chrono::duration<double> copies{0};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        grid->reloadData(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_ALL, false);
        const std::chrono::duration<double> reload = Clock::now() - start;
        start = Clock::now();
        for (int call = 0; call < kGetToysCalls; ++call) benchmark::DoNotOptimize(ToyMgr::instance()->getToys());
        copies += Clock::now() - start;
        reloads += reload;
        state.SetIterationTime(reload.count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    const double calls = static_cast<double>(state.iterations()) * kGetToysCalls;
    state.counters["getToys_us"] = copies.count() * 1e6 / calls;
    state.counters["ratio_to_getToys"] = reloads.count() / (copies.count() / kGetToysCalls);
    state.counters["rows_in_view"] = static_cast<double>(grid->getTableView()->getUsedCell().size());
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_ToyGridReload)->ArgName("toys")->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A sweep of no time draws the whole circle (362 points) at its first step.
void BM_FullCircularSweepStep(benchmark::State& state) {
    engine::Scene* scene = startEngine();
    CircularNode* wipe = CircularNode::create(40.f, engine::Node::create());
    scene->addChild(wipe);
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);
    for (auto _ : state) {
        state.PauseTiming();
        wipe->start(0.f, false, nullptr);
        state.ResumeTiming();
        bench::Collected collected;
        director->mainLoop(CircularNode::kStepInterval);
    }
    auto* stencil = dynamic_cast<engine::DrawNode*>(wipe->getStencil());
    state.counters["points"] = stencil && !stencil->getPolygons().empty()
                                   ? static_cast<double>(stencil->getPolygons().front().vertices.size())
                                   : 0.0;
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_FullCircularSweepStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
