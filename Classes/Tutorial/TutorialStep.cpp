/*
 * Picks the step class for a type word and gives steps their shared tools: the end report, a
 * delayed end and the stage's touch lock. A step goes from createByType through execute, which
 * keeps the record, to complete, which passes control to the manager's actionNextEvent. That may
 * happen inside execute itself or later, from an action or a frame update. Stage and map layer are
 * looked up at each use, so callers must allow for null.
 */
#include "Tutorial/TutorialStep.h"

#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialBGM.h"
#include "Tutorial/TutorialMgr.h"
#include "Tutorial/TutorialShopUIScroll.h"
#include "Tutorial/TutorialStepCamera.h"
#include "Tutorial/TutorialStepEaseZoom.h"
#include "Tutorial/TutorialStepShowcaseShowToyPic.h"
#include "Tutorial/TutorialStepUIClose.h"
#include "Tutorial/TutorialStepWait.h"
#include "Tutorial/TutorialStepZoom.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace {

template <class Step>
TutorialStep* make() {
    return Step::create();
}

struct StepKind {
    const char* word;
    TutorialStep* (*make)();
};

// Tested in this order; the first word the type holds names its class.
const StepKind kKinds[] = {
    {"_WAIT", make<TutorialStepWait>},
    {"_CAMERA", make<TutorialStepCamera>},
    {"_ZOOM", make<TutorialStepZoom>},
    {"_EASEZOOM", make<TutorialStepEaseZoom>},
    {"_SHOWCASE_SHOWTOYPIC", make<TutorialStepShowcaseShowToyPic>},
    {"_CLOSE_UI", make<TutorialStepUIClose>},
    {"_SHOPUI_SCROLL", make<TutorialShopUIScroll>},
    {"_BGM", make<TutorialBGM>},
};

}  // namespace

// A type may have other text around the word. "STEP_EASEZOOM" passes the earlier "_ZOOM" entry
// because no underscore stands right before its ZOOM, so it reaches "_EASEZOOM".
TutorialStep* TutorialStep::createByType(const std::string& type) {
    for (const StepKind& kind : kKinds)
        if (type.find(kind.word) != std::string::npos) return kind.make();
    return nullptr;
}

bool TutorialStep::execute(const sTutorialEventProgress* step) {
    if (!step) return false;
    _step = step;
    return true;
}

void TutorialStep::complete() {
    // The tutorial may close this node while it advances.
    const engine::RefPtr<TutorialStep> alive(this);
    TutorialMgr::instance()->actionNextEvent(0);
}

void TutorialStep::completeAfter(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { complete(); }), nullptr));
}

StageTown* TutorialStep::stage() { return StageTown::instance(); }

TownMapLayer* TutorialStep::mapLayer() {
    StageTown* town = stage();
    return town ? town->getTownMapLayer() : nullptr;
}

void TutorialStep::lockTouches() {
    StageTown* town = stage();
    if (!town) return;
    town->lockAllTouch();
    _touchesLocked = true;
}

void TutorialStep::unlockTouches() {
    _touchesLocked = false;
    if (StageTown* town = stage()) town->unlockAllTouch();
}

// The flag limits this to a lock still held: a step that has already unlocked does not unlock a
// second time when its node leaves.
void TutorialStep::onExit() {
    if (_touchesLocked) unlockTouches();
    engine::Node::onExit();
}
