#pragma once
// The full-screen loading screen over the town stage: a title with dots, a percentage with a gauge that
// climbs by itself until a real percentage is given, a rotating tip and, while visiting, the visited
// player's representative toy. The same class is the resource-download screen, from its own layout.
// While it is shown the town stage refuses every touch.
#include <array>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
class Scale9Sprite;
}  // namespace engine

class LoadingLayer : public engine::Layer,
                     public engine::MemberVariableAssigner,
                     public engine::NodeLoaderListener,
                     public LayoutSelectorResolver,
                     public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "loading.ccbi";
    static constexpr const char* kVisitingLayoutFile = "loading_other.ccbi";
    static constexpr const char* kDownloadLayoutFile = "loading_resource_download.ccbi";
    static constexpr float kMinGaugeWidth = 14.5f;
    static constexpr int kAdTag = 1643;
    static constexpr int kDefaultToyId = 10005;

    // Copied from the resident layout name; nothing reads it.
    static std::string g_residentCcbNameSaved;

    ENGINE_CREATE_FUNC(LoadingLayer)
    // Null when the layout cannot be read as a LoadingLayer.
    static LoadingLayer* createByCCB(bool visiting);
    static LoadingLayer* createByCCB_download();
    ~LoadingLayer() override;

    // --- showing ----------------------------------------------------------------------------------------
    // Showing locks the town stage's touches and, unless the layer was already showing, starts the
    // simulated progress from 0; hiding unlocks them.
    void setVisible(bool visible) override;

    // --- progress -----------------------------------------------------------------------------------------
    // 0..100 only; animate keeps the simulated progress climbing, otherwise it stops.
    void setPercent(int percent, bool animate);
    int getPercent() const { return _percent; }
    bool isSimulatingProgress() const;
    bool isRotatingTip() const;

    // --- texts --------------------------------------------------------------------------------------------
    // Null means "Loading".
    virtual void setTitle(const char* text);
    void removeTitle();
    void setTip(const char* tip);
    virtual void refreshTip();

    // --- download look --------------------------------------------------------------------------------
    void setDownLoading();
    void setCompleted();

    // --- visiting ---------------------------------------------------------------------------------------
    void showToy();
    void saveResidentCcbName();

    // --- handlers -----------------------------------------------------------------------------------------
    void onLoading(engine::Ref* sender);
    void onSkip(engine::Ref* sender);

    // Every touch is refused while the screen is up.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // --- members ------------------------------------------------------------------------------------------
    engine::MenuItemImage* getBgMenu() const { return _bgMenu; }
    engine::Node* getToyNode() const { return _toyNode; }
    engine::Label* getPercentLabel() const { return _percentLabel; }
    engine::Label* getTipLabel() const { return _tipLabel; }
    engine::Label* getTitleLabel(int index) const { return _titles.at(index); }
    engine::Label* getCompletedLabel(int index) const { return _completedLabels.at(index); }
    engine::Scale9Sprite* getGauge() const { return _gauge; }
    engine::Node* getAdParent() const { return _adParent; }

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    LoadingLayer() = default;

private:
    static LoadingLayer* readLayout(const char* fileName);
    void fillPromotionText();
    void showProgress();
    void updatePercent(float dt);
    void autoRefreshTip(float dt);

    engine::MenuItemImage* _bgMenu = nullptr;    // "bg_menu"
    engine::Node* _toyNode = nullptr;            // "node_toy"
    engine::Label* _percentLabel = nullptr;      // "percent"
    int _percent = 0;
    engine::Label* _tipLabel = nullptr;          // "lbl_tip"
    std::array<engine::Label*, 3> _titles{};     // "title1".."title3"
    engine::Scale9Sprite* _gauge = nullptr;      // "gauge"
    engine::Node* _adParent = nullptr;           // "ad_parent"
    std::array<engine::Label*, 3> _completedLabels{};  // "lbl_completed_1".."lbl_completed_3"
    bool _firstShowPending = true;
    std::string _residentCcbName;
    engine::Size _fullGaugeSize;
};

// Makes the layout class "LoadingLayer".
using LoadingLayerLoader = LayoutLoader<LoadingLayer, engine::LayerLoader>;
