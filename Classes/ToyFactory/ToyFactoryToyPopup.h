#pragma once
// The result popup of an opened toy: its picture and grade with the place and sell choices.
#include "UI/UILayerModal.h"

namespace engine {
class CallFunc;
}
class TbToy;

class ToyFactoryToyPopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(ToyFactoryToyPopup)
    // Neither added nor open; null when its layout gives none.
    static ToyFactoryToyPopup* createByCCB();
    void setAfterOpenPopup(bool afterOpen);
    // Both or nothing.
    void setSelector(engine::CallFunc* place, engine::CallFunc* sell);
    void setToy(const TbToy* toy, bool isNew);

protected:
    ToyFactoryToyPopup() = default;
};
