#pragma once
// The purchase information popup ("setting_purchase_info.ccbi"), a child of the settings popup: the paid
// and free parts of gems, coins and candy, read once when it opens. Read-only, one close button.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class OptionPurchaseInfo : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "setting_purchase_info.ccbi";
    static constexpr const char* kClassName = "OptionPurchaseInfo";

    ENGINE_CREATE_FUNC(OptionPurchaseInfo)

    // The popup, neither added nor open; null (a failed check) when its layout cannot be read.
    static OptionPurchaseInfo* createByCCB();

    // Fills the counts and runs "ok"; false, changing nothing, when the modal base refuses.
    bool open() override;
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    OptionPurchaseInfo() = default;

private:
    void setInfo();

    engine::Label* _paidGem = nullptr;
    engine::Label* _freeGem = nullptr;
    engine::Label* _paidCoin = nullptr;
    engine::Label* _freeCoin = nullptr;
    engine::Label* _paidCandy = nullptr;
    engine::Label* _freeCandy = nullptr;
};

// Makes the layout class "OptionPurchaseInfo".
using OptionPurchaseInfoLoader = LayoutLoader<OptionPurchaseInfo, UILayerLoader>;
