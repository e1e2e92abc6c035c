/*
 * Creates talk boxes from layout files, binds their labels and picture, and shows text in them.
 * show and show2 set texts and start "open", while the setComment methods change a text alone. A
 * member the layout lacks stays null, so its uses are guarded. The dual-label class leans on the
 * base for binding and showing and adds what its second label needs.
 */
#include "Town/ObjectTalkbox.h"

#include <cstdint>

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Both createByCCB methods register their own loader under this one name, so the method called
// decides which class the same layout becomes.
const char* const kRootClass = "TutorialPopup";

void setLabelColor(engine::Label* label, int r, int g, int b) {
    // The casts keep the low eight bits: 255 stays 255, but 256 becomes 0.
    if (label) label->setColor(engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}

void logEmptyComment() { GameLog::info("Comment is empty."); }

}  // namespace

ObjectTalkbox* ObjectTalkbox::createByCCB(const char* file) {
    auto* box = LayoutFile::read<ObjectTalkbox>(file, {{kRootClass, ObjectTalkboxLoader::loader()}});
    if (!box) GAME_FAILED_CHECK("Failed to create ObjectTalkbox.");
    return box;
}

bool ObjectTalkbox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "comment", m_comment)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "image", m_image)) return true;
    return false;
}

void ObjectTalkbox::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
}

void ObjectTalkbox::show(const char* text) {
    if (!m_comment || !text) {
        logEmptyComment();
        return;
    }
    m_comment->setString(text);
    // Tested after the text is set, so a box without a manager still gets its new text.
    if (!getAnimationManager()) {
        GameLog::info("Animation manager is not loaded.");
        return;
    }
    runTimeline("open");
}

void ObjectTalkbox::setComment(const char* text) {
    if (m_comment && text) m_comment->setString(text);
}

bool ObjectTalkbox::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !touch) return false;
    if (NodeUtil::getSelected(this, touch->getLocation(), nullptr)) setVisible(false);
    return false;
}

bool ObjectTalkbox::isSelected(const engine::Vec2& worldPoint) {
    return isVisible() && m_image && NodeUtil::boxHolds(m_image, worldPoint);
}

// --- the dual-label variant -----------------------------------------------------------------------------

ObjectTalkboxDualLabel* ObjectTalkboxDualLabel::createByCCB(const char* file) {
    auto* box = LayoutFile::read<ObjectTalkboxDualLabel>(file, {{kRootClass, ObjectTalkboxDualLabelLoader::loader()}});
    if (!box) GAME_FAILED_CHECK("Failed to create ObjectTalkboxDualLabel.");
    return box;
}

bool ObjectTalkboxDualLabel::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    // The base gets the first try at its own two names; only what it turns down is compared with
    // "comment2".
    if (ObjectTalkbox::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "comment2", m_comment2)) return true;
    return false;
}

void ObjectTalkboxDualLabel::show2(const char* text, const char* text2) {
    if (!m_comment2 || !text2) {
        logEmptyComment();
        return;
    }
    // Set before show, so both texts are in place when "open" starts. If show then refuses a null
    // text, the second label has already changed.
    m_comment2->setString(text2);
    show(text);
}

void ObjectTalkboxDualLabel::setComment2(const char* text) {
    if (m_comment2 && text) m_comment2->setString(text);
}

void ObjectTalkboxDualLabel::setColor(int r, int g, int b) { setLabelColor(m_comment, r, g, b); }

void ObjectTalkboxDualLabel::setColor2(int r, int g, int b) { setLabelColor(m_comment2, r, g, b); }
