/*
 * Tracks open popups as a stack of unowned pointers and counts the popups in the scene by class
 * name. Adding or erasing a popup also switches backdrops, so that the one on top shows its own.
 */
#include "UI/UILayerMgr.h"

#include <algorithm>

#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "UI/UILayerModal.h"

void UILayerMgr::addUiLayerModal(UILayerModal* popup) {
    if (!popup) return;
    _modals.push_back(popup);
    // Stops before the last entry: with three popups, indexes 0 and 1 are hidden and 2 is left
    // alone.
    for (std::size_t i = 0; i + 1 < _modals.size(); ++i) setBackdropsVisible(_modals[i], false);
}

void UILayerMgr::eraseUiLayerModal(UILayerModal* popup) {
    const auto entry = std::find(_modals.begin(), _modals.end(), popup);
    if (entry == _modals.end()) return;
    _modals.erase(entry);
    // When a lower popup was erased, the top is unchanged and is merely shown again.
    if (!_modals.empty()) setBackdropsVisible(_modals.back(), true);
}

void UILayerMgr::uiLayerModalQueueClean() { _modals.clear(); }

UILayerModal* UILayerMgr::getTopUiLayerModal() const { return _modals.empty() ? nullptr : _modals.back(); }

bool UILayerMgr::contains(const UILayerModal* popup) const {
    return std::find(_modals.begin(), _modals.end(), popup) != _modals.end();
}

void UILayerMgr::setBackdropsVisible(UILayerModal* popup, bool visible) {
    // Either backdrop may be null, and each is switched on its own.
    if (engine::Sprite* backdrop = popup->getBG()) backdrop->setVisible(visible);
    if (engine::LayerColor* custom = popup->getBGCustom()) custom->setVisible(visible);
}

void UILayerMgr::addAliveLayer(const std::string& className) { ++_aliveLayers[className]; }

void UILayerMgr::removeAliveLayer(const std::string& className) {
    const auto entry = _aliveLayers.find(className);
    if (entry == _aliveLayers.end()) return;
    // Two popups of one class count 2; the first removal leaves 1 and the second erases the entry,
    // because isAliveLayer tests only for presence.
    if (--entry->second <= 0) _aliveLayers.erase(entry);
}

bool UILayerMgr::isAliveLayer(const std::string& className) const {
    return _aliveLayers.find(className) != _aliveLayers.end();
}
