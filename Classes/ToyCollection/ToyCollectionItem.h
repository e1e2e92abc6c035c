#pragma once
// One toy card of the collection book: an owned toy's portrait on its grade's card, a toy not yet owned
// as a silhouette (or a blank card when the toy is hidden), its colour marks, the limited or event tag
// of the toy book and the check mark of set rows. A touch opens the toy ball's information. Main thread.
#include <string>

#include "Data/ColorType.h"
#include "Data/TbToy.h"
#include "Data/TbTownRecords.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}

class ToyCollectionItem : public engine::Layer,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ToyCollectionItem)

    // An entry of the toy book (true) or of a set row; nothing for a null entry, and an entry without a
    // toy definition is not kept.
    void setData(const ToyCollectionDataManager::CollectionInfo* info, bool isToyBook);
    void setOwndedToy(const TbToy* toy, int toyId);
    void setNotOwndedToy(const TbToy* toy, bool isHidden);
    void setAttribute(const TbToy* toy, bool isOwned);
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool isOwned);
    void setCheck(bool visible);
    void runOpenAnimation();
    void refreshUI();
    void onBtn(engine::Ref* sender);

    static std::string getTagNameFromGrade(tbToyCollection::Category category);
    static std::string getBgNameFromGrade(TbToy::TbToyGradeType grade);
    static std::string getFrameNameFromGrade(TbToy::TbToyGradeType grade);
    static std::string getHiddenBgNameFromGrade();
    static std::string getNotOwnedBgNameFromGrade();
    static std::string getHiddenFrameNameFromGrade(TbToy::TbToyGradeType grade);
    // S 0, A 1, B 2, C 3, any other grade 4.
    static int getIndexFromGrade(TbToy::TbToyGradeType grade);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyCollectionItem() = default;

private:
    engine::Sprite* m_img = nullptr;  // "img"
    engine::Sprite* m_colors[3] = {};  // "sp_toyballColor_1" to "_3"
    engine::Sprite* m_imgTag = nullptr;  // "img_tag"
    engine::Sprite* m_imgChk = nullptr;  // "img_chk"
    engine::Sprite* m_bg = nullptr;      // "bg"
    engine::Sprite* m_frame = nullptr;   // "frame"
    bool m_isToyBook = false;
    // A copy: the book's lists are rebuilt under the card by every answer and every filter.
    bool m_hasInfo = false;
    ToyCollectionDataManager::CollectionInfo m_info;
};

// Makes the layout class "ToyCollectionItem".
using ToyCollectionItemLoader = LayoutLoader<ToyCollectionItem, engine::LayerLoader>;
