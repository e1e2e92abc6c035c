#pragma once
// The opening scene of a finished toy: the toy ball bursts and the toy appears; its end callback runs
// once when the scene ends.
#include "UI/UILayerModal.h"

namespace engine {
class CallFunc;
}
class TbToy;

class ToyFactoryOpenPopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(ToyFactoryOpenPopup)
    // Neither added nor open; null when its layout gives none.
    static ToyFactoryOpenPopup* createByCCB();
    void setToy(const TbToy* toy);
    // Run once when the scene ends; null is ignored.
    void setSelector(engine::CallFunc* callback);

protected:
    ToyFactoryOpenPopup() = default;
};
