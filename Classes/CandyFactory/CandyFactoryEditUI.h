#pragma once
// The candy factory's edit bar: the default bar's placing, keeping, selling and finish-now steps, with the
// factory's own looks (idle by level, building with its countdown, producing with the stage's one gauge),
// the upgrade popup (made once, kept) and the candy screen. The bar keeps its factory across a close.
#include <string>

#include "CandyFactory/CandyFactoryUpgradePopup.h"
#include "MapEdit/MapObjectEditUI.h"
#include "engine/base/RefPtr.h"

class CandyFactoryGauge;

class CandyFactoryEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "candy_factory_edit_message.ccbi";
    static constexpr const char* kClassName = "CandyFactoryEditUI";
    // From this level on the idle bar shows the top level's look.
    static constexpr int kTopLookLevel = 3;

    ENGINE_CREATE_FUNC(CandyFactoryEditUI)
    // Null when its layout cannot be read as this class.
    static CandyFactoryEditUI* createByCCB();

    // "root1" hidden while the factory produces.
    void open() override;
    // Also hides the production gauge the bar started.
    void hideUI() override;
    // The production gauge over the factory: the stage's one "CandyFactoryGauge" child, made once.
    void showGauge();

    // --- the tutorial's --------------------------------------------------------------------------------------
    engine::Vec2 getOkBtnPos() const { return okButtonWorldPos(); }
    engine::Vec2 getGemBtnPos() const { return gemButtonWorldPos(); }
    engine::Vec2 getCandyBtnPos() const;
    void doBtnProduct() { onBtnProduct(nullptr); }

    // --- buttons of its own ---------------------------------------------------------------------------------
    void onBtnUpgrade(engine::Ref* sender);
    void onBtnProduct(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryEditUI();

    void showState(MapObject* object, const TbObject* record) override;
    void showMoveLook() override;
    // The name with " Lv." and the level.
    std::string objectName(const TbObject& record) const override;
    // The time is up: the move is undone and the bar closes.
    void onCountdownOver() override;
    void offerSale(const TbObject& record) override;
    void refuseSale() override;
    void sendSale(MapObject& object) override;
    // Its production state and product list go with it.
    void forgetObject(MapObject& object) override;

private:
    engine::Label* _name2 = nullptr;
    engine::Node* _root1 = nullptr;
    engine::Node* _root2 = nullptr;
    engine::Sprite* _timeBg = nullptr;
    JellButton* _candyBtn = nullptr;
    CandyFactoryGauge* _gauge = nullptr;  // a stage child, not held
    engine::RefPtr<CandyFactoryUpgradePopup> _upgradePopup;
};

// Makes the layout class "CandyFactoryEditUI".
using CandyFactoryEditUILoader = LayoutLoader<CandyFactoryEditUI, engine::LayerLoader>;

inline CandyFactoryEditUI* CandyFactoryEditUI::createByCCB() {
    return readBar<CandyFactoryEditUI, CandyFactoryEditUILoader>();
}
