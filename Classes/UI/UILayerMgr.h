#pragma once
// The process-wide registry of open popups, oldest first: only the last (the top) shows its backdrop.
// It does not own them. It also keeps the class names of the popups that are in the scene (alive).
#include <map>
#include <string>
#include <vector>

#include "Util/LazySingleton.h"

class UILayerModal;

class UILayerMgr : public LazySingleton<UILayerMgr> {
    friend class LazySingleton<UILayerMgr>;

public:
    // --- open popups ----------------------------------------------------------------------------------------
    // Appends the popup and hides the backdrops of every popup below it.
    void addUiLayerModal(UILayerModal* popup);
    // Removes the first entry of the popup and shows the backdrops of the popup then on top.
    void eraseUiLayerModal(UILayerModal* popup);
    // Forgets every popup without closing it: their scene is going away.
    void uiLayerModalQueueClean();
    const std::vector<UILayerModal*>& getUiLayerModals() const { return _modals; }
    // The top popup, or null.
    UILayerModal* getTopUiLayerModal() const;
    bool contains(const UILayerModal* popup) const;

    // --- alive layers (class names of the popups in the scene) ---------------------------------------------
    void addAliveLayer(const std::string& className);
    // Forgets one of the entries of that name.
    void removeAliveLayer(const std::string& className);
    bool isAliveLayer(const std::string& className) const;

private:
    UILayerMgr() = default;
    static void setBackdropsVisible(UILayerModal* popup, bool visible);

    std::vector<UILayerModal*> _modals;     // not owned; a popup leaves the list at the latest when it goes
    std::map<std::string, int> _aliveLayers;  // name -> how many of that class are in the scene
};
