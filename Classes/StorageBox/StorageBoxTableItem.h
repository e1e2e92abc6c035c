#pragma once
// One entry of the storage box's lists ("storage_item.ccbi"): a stored toy ball (its toy figure, grade,
// colours and count), another item (a map expansion) or a stored map object (picture, level, count that
// may be placed, footprint), with its use, sell and info buttons. It keeps pointers to records the static
// tables and the inventory own, and is redrawn in full after every new subject. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

#include "Data/ColorType.h"

namespace engine {
class Label;
class MenuItemImage;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class JellButton;
class MapObjectFootprints;
class TbInvenObject;
class TbItem;
class TbObject;

class StorageBoxTableItem : public engine::Layer,
                            public engine::MemberVariableAssigner,
                            public LayoutSelectorResolver,
                            public engine::NodeLoaderListener,
                            public LayoutAnimated {
public:
    enum Kind : int { KIND_NONE = 0, KIND_TOYBALL = 1, KIND_ETC = 2, KIND_OBJECT = 3 };
    // The toy figure's tag under "node_toy"; the level its animations are chosen for.
    static constexpr int kToyTag = 1;
    static constexpr int kShownToyLevel = 10;
    // Counts from this on read "x999+".
    static constexpr int kCountShownUpTo = 999;
    static constexpr float kCountBadgePad = 10.f;
    static constexpr float kColorGap = 2.f;
    static constexpr int kMaxColors = 3;
    // The toy-ball info popup's storage mode.
    static constexpr int kToyballInfoStorageMode = 1;

    ENGINE_CREATE_FUNC(StorageBoxTableItem)

    // --- subject ---------------------------------------------------------------------------------------------
    // A toy ball (type 1) or another item (type 2); null changes nothing, another type keeps the kind.
    void setItemInfo(const TbItem* item);
    void setItemInfo(TbInvenObject* stored);
    // Before every fill: a position whose entry has gone meanwhile keeps no pointer to it.
    void clearSubject();
    // Draws the subject by kind; nothing for none. A stored object's footprint comes from the list's
    // `footprints` when given, else it is measured anew.
    void refresh(MapObjectFootprints* footprints = nullptr);
    int getKind() const { return m_kind; }

    // "btn_object"'s position and size; zero without it.
    engine::Rect getItemRect() const;
    // Whether one more of the object may stand on the map now (a limit of 0 is none).
    static bool checkObjectMappable(const TbObject* record);
    // "x" and the count, or "x999+" from 1000 on; the badge fits the label plus 10.
    static void setCountText(engine::Label* label, engine::Scale9Sprite* badge, int count);
    // -1 hides the mark.
    static void setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour);

    // --- handlers ------------------------------------------------------------------------------------------------
    void onSelect(engine::Ref* sender);
    void onSell(engine::Ref* sender);
    void onInfo(engine::Ref* sender);
    void onTouched(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StorageBoxTableItem() = default;

private:
    void refreshToyball();
    void refreshEtc();
    void refreshObject(MapObjectFootprints* footprints);
    void refreshFootprint(const TbObject& record, MapObjectFootprints* footprints);

    int m_kind = KIND_NONE;
    const TbItem* m_item = nullptr;
    TbInvenObject* m_stored = nullptr;
    float m_colorRowCenter = 0.f;

    JellButton* m_btnObject = nullptr;
    JellButton* m_btnToyball = nullptr;
    engine::Node* m_nodeToy = nullptr;
    engine::Label* m_lblToyballName = nullptr;
    engine::Sprite* m_spGrade = nullptr;
    engine::Sprite* m_spGradeBg = nullptr;
    engine::Node* m_nodeGradeS = nullptr;
    engine::Node* m_nodeLightEff = nullptr;
    engine::Sprite* m_spToyballColor[kMaxColors] = {};
    engine::Label* m_lblToyballCount = nullptr;
    engine::Scale9Sprite* m_spToyballCountBg = nullptr;
    engine::Label* m_lblToyballUnlockLevel = nullptr;
    engine::Node* m_nodeToyballLock = nullptr;
    engine::Node* m_nodeToyballDisposition = nullptr;
    engine::Sprite* m_spObjectIcon = nullptr;
    engine::Sprite* m_spItemIcon = nullptr;
    engine::Label* m_lblObjectName = nullptr;
    engine::Label* m_lblObjectLevel = nullptr;
    engine::Label* m_lblObjCount = nullptr;
    engine::Scale9Sprite* m_spObjCountBg = nullptr;
    engine::Sprite* m_spObjectColor = nullptr;
    engine::Label* m_lblTileSize = nullptr;
    engine::Sprite* m_spTile = nullptr;
    engine::MenuItemImage* m_btnObjectInfo = nullptr;
    engine::Sprite* m_spBgShowcase = nullptr;
    engine::Label* m_lblObjectUnlockLevel = nullptr;
    engine::Node* m_nodeObjectLock = nullptr;
    engine::Node* m_nodeObjectDisposition = nullptr;
};

// Makes the layout class "StorageBoxTableItem".
using StorageBoxTableItemLoader = LayoutLoader<StorageBoxTableItem, engine::LayerLoader>;
