#pragma once
// One row of the notice screen's event list
// ("event_notice_popup_tab1_item.ccbi"): a banner's title, its description and
// small picture when it has them, its tag icon, the unread mark and the
// selection highlight. The row reads its banner again at every fill; a picture
// still on its way is looked for once a frame until its file is there. Its
// button selects the banner on the notice screen. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class NoticeInfo;

class NoticeEventTableItem : public engine::Layer,
                             public LayoutSelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::NodeLoaderListener,
                             public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup_tab1_item.ccbi";
    static constexpr const char* kClassName = "NoticeEventTableItem";

    ENGINE_CREATE_FUNC(NoticeEventTableItem)
    ~NoticeEventTableItem() override;
    // A new row with its layout's manager; null (no log) when the layout gives
    // none.
    static NoticeEventTableItem* createByCCB();

    // The banner is not owned: it points into the notice store's banner list.
    void setInfo(NoticeInfo* info) { _info = info; }
    NoticeInfo* getInfo() const { return _info; }
    // Fills the row from its banner; nothing without one.
    void refresh();
    void setSelected(bool selected);
    void showOpenAni();
    // Selects the row's banner on the notice screen.
    void onClick(engine::Ref* sender);
    // Looks for the awaited small picture; once it is there the row fills itself
    // again.
    void update(float dt) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    NoticeEventTableItem() = default;

private:
    void showTitle(bool hasDescription, bool hasImage);
    void showTag(int tagType);

    NoticeInfo* _info = nullptr;
    engine::Node* node_title_detail = nullptr;
    engine::Label* lbl_title = nullptr;
    engine::Label* lbl_desc = nullptr;
    engine::Label* lbl_title_img = nullptr;
    engine::Label* lbl_title_only = nullptr;
    engine::Sprite* image = nullptr;
    engine::Sprite* img_flag = nullptr;
    engine::Sprite* mark = nullptr;
    engine::Sprite* img_on = nullptr;
    engine::Sprite* img_on_line = nullptr;
};

// Makes the layout class "NoticeEventTableItem".
using NoticeEventTableItemLoader = LayoutLoader<NoticeEventTableItem, UILayerLoader>;
