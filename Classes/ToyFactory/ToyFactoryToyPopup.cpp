// The opened toy's popup, shown by the toy factory after the opening scene and on a tap of an opened slot.
#include "ToyFactory/ToyFactoryToyPopup.h"

#include <string>

#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Bound by position: the name at index i fills m_colors[i], so this order is the order in which
// setToy() hands the marks their colours.
const char* const kColorNames[ToyFactoryToyPopup::kColorMarks] = {"sp_toyballColor_1", "sp_toyballColor_2",
                                                                  "sp_toyballColor_3"};
constexpr float kColorGap = 2.f;
// The popup is given a TbToy row and no owned toy, so there is no level to read and the figure is
// built at level 1.
constexpr int kShownToyLevel = 1;
constexpr int kNameLines = 2;
constexpr const char* kTutorial = "TOWN";
// Both numbers are steps of the "TOWN" tutorial; open() asks for this one before kPlaceTutorial.
constexpr int kFirstToyTutorial = 2;
constexpr int kPlaceTutorial = 5;

}  // namespace

ToyFactoryToyPopup* ToyFactoryToyPopup::createByCCB() {
    // The loader is registered under the layout's class name, so the reader can build this class
    // when it meets that name in the file.
    auto* popup = LayoutFile::read<ToyFactoryToyPopup>(
        kLayoutFile, {{kClassName, ToyFactoryToyPopupLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

bool ToyFactoryToyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The colour marks are tried first, then the single members; a name that matches none of them
    // goes on to the base class, which binds the members of its own.
    for (int i = 0; i < kColorMarks; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kColorNames[i], m_colors[i])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "text", m_text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "occupied_rank", m_occupiedRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "occupied_rank_animate", m_occupiedRankAnimate)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_normal", m_nodeNormal)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_special", m_nodeSpecial)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_new", m_imgNew)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_place", m_btnPlace)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_sell", m_btnSell)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyFactoryToyPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyFactoryToyPopup::onClose)},
                                                         {"onOk", menu_selector(ToyFactoryToyPopup::onOk)},
                                                         {"onSell", menu_selector(ToyFactoryToyPopup::onSell)}});
}

// --- the toy -------------------------------------------------------------------------------------------------

void ToyFactoryToyPopup::setSelector(engine::CallFunc* place, engine::CallFunc* sell) {
    // Checked before either is stored, so a call with one null keeps the earlier pair whole
    // instead of mixing an old callback with a new one.
    if (!place || !sell) return;
    m_placeCallback = place;
    m_sellCallback = sell;
}

void ToyFactoryToyPopup::setToy(const TbToy* toy, bool isNew) {
    if (!toy) return;
    m_toy = toy;
    CommonUtil::setString(m_text, STR::getToyNameText(toy->getId()), true, 0.f, kNameLines);
    // The pose depends on m_afterOpen, so setAfterOpenPopup() has to come before setToy(); set
    // later, it would still change the timeline and tutorial in open() but no longer the figure.
    const ToyFigure::Pose pose = m_afterOpen ? ToyFigure::Pose::ClickToIdle : ToyFigure::Pose::RandomDisplay;
    if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel, pose)) {
        if (m_nodeToy) m_nodeToy->addChild(figure);
    }
    CommonUtil::setVisible(m_imgNew, isNew);
    // One texture name serves both rank sprites, so the still mark and the animated one show the
    // same grade.
    const std::string grade = IconUtil::getToyGradeIconFromType(toy->getGrade(), false);
    CommonUtil::setTexture(m_occupiedRank, grade);
    CommonUtil::setTexture(m_occupiedRankAnimate, grade);
    // Only the first three colours have a mark; those shown are centred as a row.
    IconUtil::setColorAttributes(m_colors, kColorMarks, toy->getColors(), true, 0.f, kColorGap);
    // Grades are compared by their enum order: GRADE_A and whatever ranks above it show the
    // special node, lower grades the normal one, and never both.
    const bool special = toy->getGrade() >= TbToy::GRADE_A;
    CommonUtil::setVisible(m_nodeNormal, !special);
    CommonUtil::setVisible(m_nodeSpecial, special);
    // The sell button stays in the layout for a toy that cannot be sold and is only switched by
    // its enabled state.
    CommonUtil::setEnableButton(m_btnSell, toy->isSellable());
}

bool ToyFactoryToyPopup::open() {
    runTimeline(m_afterOpen ? "effect_result" : "ok");
    if (m_afterOpen) {
        TutorialMgr* tutorial = TutorialMgr::instance();
        // At most one step starts per opening. With step 2 not cleared, step 5 is not even asked
        // about; with 2 cleared and 5 not, step 5 starts; with both cleared the popup opens
        // without a tutorial.
        if (!tutorial->isClear(kTutorial, kFirstToyTutorial)) {
            tutorial->excuteTutorial(kTutorial, kFirstToyTutorial, [] {});
        } else if (!tutorial->isClear(kTutorial, kPlaceTutorial)) {
            tutorial->excuteTutorial(kTutorial, kPlaceTutorial, [] {});
        }
    }
    return UILayerModal::open();
}

// --- the tutorial --------------------------------------------------------------------------------------------

engine::Vec2 ToyFactoryToyPopup::getPlaceBtnPos() const {
    // A node's position is given in its parent's space, so the conversion goes through the parent
    // and cannot be done without one.
    if (!m_btnPlace || !m_btnPlace->getParent()) return engine::Vec2::ZERO;
    return m_btnPlace->getParent()->convertToWorldSpace(m_btnPlace->getPosition());
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyFactoryToyPopup::runAndClose(const engine::RefPtr<engine::CallFunc>& callback) {
    // Held by value and the popup kept alive: the callback may close the popup itself.
    const engine::RefPtr<ToyFactoryToyPopup> self(this);
    // The callback runs before the close, so it still finds the popup and its toy in place.
    runCallback(callback);
    close();
}

// Leaves without running either callback, so neither placing nor selling is started.
void ToyFactoryToyPopup::onClose(engine::Ref*) { close(); }

// The sender is not used, which is why doOk() can pass null.
void ToyFactoryToyPopup::onOk(engine::Ref*) { runAndClose(m_placeCallback); }

void ToyFactoryToyPopup::onSell(engine::Ref*) { runAndClose(m_sellCallback); }
