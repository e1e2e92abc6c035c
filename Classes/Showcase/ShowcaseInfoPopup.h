#pragma once
// A showcase's information popup on the shop's showcase layout: the record it was given and a close
// button. One instance is kept for every opening until the town stage goes.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Vector.h"
#include "engine/layout/NodeLoaderListener.h"

class TbObject;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShowcaseInfoPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "showcase_info_popup.ccbi";

    ENGINE_CREATE_FUNC(ShowcaseInfoPopup)
    // The one popup, read on the first call; null, caching nothing, when the layout gives none.
    static ShowcaseInfoPopup* createByCCB();
    // The kept popup goes (the town stage's end).
    static void releaseCache();

    // Stored only; no label is filled.
    void setObject(TbObject* object) { m_object = object; }
    TbObject* getObject() const { return m_object; }
    // "open", then the modal open.
    bool open() override;

    void onClose(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ShowcaseInfoPopup() = default;

private:
    // Holds the kept popup.
    static engine::Vector<ShowcaseInfoPopup*> g_showCaseSalePopup;

    TbObject* m_object = nullptr;  // the static tables'
    engine::Label* m_name = nullptr;
    engine::Sprite* m_item = nullptr;
    engine::Label* m_coinStorage = nullptr;
    engine::Label* m_coinStorageCount = nullptr;
    engine::Label* m_toyCapacity = nullptr;
    engine::Label* m_toyCapacityCount = nullptr;
    engine::Label* m_explain = nullptr;
};

// Makes the layout class "ShowcaseInfoPopup".
using ShowcaseInfoPopupLoader = LayoutLoader<ShowcaseInfoPopup, UILayerLoader>;
