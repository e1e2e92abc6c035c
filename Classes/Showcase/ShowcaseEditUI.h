#pragma once
// The edit bar of showcases and toy factories: the default bar's placing, flipping, keeping, selling and
// finish-now steps, with the panel of the building's state (upgrade row or top level), the remaining time
// of a construction or upgrade, a showcase's toy capacity, colour and waiting coins, and the upgrade, coin,
// toy-ball and info buttons. A showcase settles its coins before it is stored or sold.
#include <string>

#include "MapEdit/MapObjectEditUI.h"

class Showcase;

class ShowcaseEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "showcase_edit_message.ccbi";
    static constexpr const char* kClassName = "ShowcaseEditUI";

    ENGINE_CREATE_FUNC(ShowcaseEditUI)
    // Null when its layout cannot be read as this class.
    static ShowcaseEditUI* createByCCB();

    // The countdown of a construction or upgrade, and a showcase's waiting coins.
    void update(float dt) override;
    // The tutorial's gem step: the building is finished for its price at once.
    void buildingCost() override;

    // --- the tutorial's --------------------------------------------------------------------------------------
    engine::Vec2 getOkBtnPos() const { return okButtonWorldPos(); }
    engine::Vec2 getGemBtnPos() const { return gemButtonWorldPos(); }
    engine::Vec2 getToyBallBtnPos() const;
    void doToyBall() { onToyBall(nullptr); }

    // --- buttons of its own ---------------------------------------------------------------------------------
    void onUpgrade(engine::Ref* sender);
    void onCoin(engine::Ref* sender);
    void onToyBall(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ShowcaseEditUI();

    void showState(MapObject* object, const TbObject* record) override;
    void showMoveLook() override;
    std::string objectName(const TbObject& record) const override { return nameWithLevel(record); }
    // Not while it holds toys or is upgrading.
    bool mayKeep(const TbObject& record) const override;
    // A toy factory holding toys would lose them.
    bool maySell(const TbObject& record) const override;
    // A showcase holding toys is not offered for sale.
    void offerSale(const TbObject& record) override;
    void refuseSale() override { showErrorMessage(); }
    void sendSale(MapObject& object) override;
    // A showcase's waiting coins are collected first.
    void beforeLeaving(MapObject& object) override;
    // "time" with its gauge's background.
    void showTimeRow(bool shown) override;

private:
    // The panel of a building whose construction is over.
    void showReadyPanel(Building& building, const TbObject& record, bool hasUpgradeRow);
    // The capacity, colour and coin rows of a showcase.
    void showShowcaseRows(Showcase& showcase);

    engine::Node* _timeRow = nullptr;
    engine::Sprite* _timeGaugeBg = nullptr;
    engine::Node* _capacityRow = nullptr;
    engine::Label* _capacity = nullptr;
    engine::Scale9Sprite* _capacityBg = nullptr;
    engine::Label* _coin = nullptr;
    JellButton* _toyBallBtn = nullptr;
    engine::Sprite* _colorIcon = nullptr;
    float _capacityBgWidth = 0.f;
    float _timeRowX = 0.f;
};

// Makes the layout class "ShowcaseEditUI".
using ShowcaseEditUILoader = LayoutLoader<ShowcaseEditUI, engine::LayerLoader>;

inline ShowcaseEditUI* ShowcaseEditUI::createByCCB() {
    return readBar<ShowcaseEditUI, ShowcaseEditUILoader>();
}
