#include "Mission/MissionToast.h"

#include "engine/actions/ActionInstant.h"

void MissionToast::delayOpen() {
    setVisible(false);
    runAction(engine::CallFunc::create([this] { setVisible(true); }));
}
