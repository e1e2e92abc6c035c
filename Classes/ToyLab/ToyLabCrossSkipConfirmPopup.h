#pragma once
// Asks whether to finish a running cross now for gems: the time left, a bar and the price, refreshed every
// second; it closes by itself when the cross ends. It keeps its own copy of the cross record, so a lab
// that goes or changes under it is never read; confirming hands the price it shows to the callback.
#include <cstdint>
#include <functional>

#include "ToyLab/ToyCrossInfo.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class ToyLabCrossSkipConfirmPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_lab_complete_popup.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossSkipConfirmPopup";
    // The price shown when confirmed.
    using ConfirmCallback = std::function<void(int price)>;

    ENGINE_CREATE_FUNC(ToyLabCrossSkipConfirmPopup)
    ~ToyLabCrossSkipConfirmPopup() override;
    // Neither added nor open; null (a failed check) when its layout gives no such popup.
    static ToyLabCrossSkipConfirmPopup* createByCCB();

    void setConfirmCallFunc(const ConfirmCallback& callback) { _confirm = callback; }
    // Copies the record, shows it now and every second.
    void setCrossInfo(const ToyCrossInfo& info);
    bool open() override;
    // Closes past the complete time; else the time, the bar and the price.
    void updateRemainTime(float dt);
    // The price on show now.
    int getShownPrice() const { return _shownPrice; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // The callback with the price shown, then closed.
    void onBuy(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyLabCrossSkipConfirmPopup() = default;

private:
    ConfirmCallback _confirm;
    ToyCrossInfo _crossInfo;  // a copy
    int _shownPrice = 0;
    engine::Label* _remainLabel = nullptr;
    engine::Scale9Sprite* _remainBar = nullptr;
    engine::Label* _priceLabel = nullptr;
    float _barWidth = 0.f;
};

// Makes the layout class "ToyLabCrossSkipConfirmPopup".
using ToyLabCrossSkipConfirmPopupLoader = LayoutLoader<ToyLabCrossSkipConfirmPopup, UILayerLoader>;
