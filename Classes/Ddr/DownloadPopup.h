#pragma once
// The prompt shown before the resource download: a message, a tip, the total size still to download and
// an OK button that lets the start-up road go on with the download. Built from
// "loading_download_popup.ccbi"; the stage adds it at the highest z order.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}  // namespace engine
class IconLabel;

class DownloadPopup : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public LayoutSelectorResolver,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "loading_download_popup.ccbi";
    static constexpr const char* kClassName = "DownloadPopup";

    ENGINE_CREATE_FUNC(DownloadPopup)
    // Null (a failed check) when the layout yields no DownloadPopup.
    static DownloadPopup* createByCCB();
    ~DownloadPopup() override;

    engine::Label* getDescriptionLabel() const { return _description; }
    engine::Label* getSizeLabel() const { return _size; }
    IconLabel* getTipLabel() const { return _tip; }
    engine::Label* getOkLabel() const { return _ok; }

    // Starts the download on the current stage, records it and goes away.
    void onOk(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    DownloadPopup() = default;

private:
    void fillOkText();
    void fillTipText();
    void fillSizeText();

    engine::Label* _description = nullptr;  // "lbl_description"
    engine::Label* _size = nullptr;         // "lbl_size"
    IconLabel* _tip = nullptr;              // "lbl_tip"
    engine::Label* _ok = nullptr;           // "lbl_ok"
};

// Makes the layout class "DownloadPopup".
using DownloadPopupLoader = LayoutLoader<DownloadPopup, engine::LayerLoader>;
