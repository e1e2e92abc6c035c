#pragma once
// One row of the notice screen's notice list
// ("event_notice_popup_tab2_item.ccbi"): a notice's title, date and new mark,
// and, while the notice is expanded, its text below. The row holds only its
// index and reads the notice again at every fill. Its button marks the notice
// read and opens or closes the row. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class NoticeInfo;

class NoticeTableItem : public engine::Layer,
                        public LayoutSelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::NodeLoaderListener,
                        public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup_tab2_item.ccbi";
    static constexpr const char* kClassName = "NoticeTableItem";
    static constexpr float kTextWidth = 355.f;

    ENGINE_CREATE_FUNC(NoticeTableItem)
    // A new row with its layout's manager; null when the layout gives none.
    static NoticeTableItem* createByCCB();

    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }
    // Run after a tap has flipped the notice (null clears).
    void setExpandSelector(engine::CallFunc* call) { _onExpand = call; }
    // Fills the row from notice `index`; nothing when there is none.
    void refresh();
    // "list_detail_open" for an expanded notice, else "list_open".
    void showOpenAni();
    // Marks the notice read, flips it open or closed and tells the list.
    void onClick(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // The text is as wide as the row allows and as high as it needs.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NoticeTableItem() = default;

private:
    NoticeInfo* notice() const;

    int _index = -1;
    engine::RefPtr<engine::CallFunc> _onExpand;
    engine::Label* lbl_title = nullptr;
    engine::Label* lbl_date = nullptr;
    engine::Label* lbl_desc = nullptr;
    engine::Sprite* img_title = nullptr;
    engine::Node* node_title = nullptr;
    engine::Sprite* icon_new = nullptr;
};

// Makes the layout class "NoticeTableItem".
using NoticeTableItemLoader = LayoutLoader<NoticeTableItem, UILayerLoader>;
