#pragma once
// The messenger terms view of the title: the agreement text in a one-cell list, a tick box, a scroll
// indicator and two agree buttons ("btn_agree", "btn_ok", always in the same state). The buttons light up
// once the text has been scrolled to its end and, before the messenger sign-in, the box is ticked.
// Agreeing before the sign-in starts it; agreeing after it stores "ZELO_AUTH_AGREE" and starts the
// game-backend login. It opens as a plain screen, outside the modal stack.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/render/Texture2D.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine
class LoginZeloTermsViewTable;
class ScrollBar;

class LoginZeloTermsView : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "title_zelo_account_popup.ccbi";
    // The stored agreement: a bool of the key/value settings, never cleared.
    static constexpr const char* kAgreeKey = "ZELO_AUTH_AGREE";

    ENGINE_CREATE_FUNC(LoginZeloTermsView)
    ~LoginZeloTermsView() override;

    // The view, neither added nor open; null (a failed check) when its layout cannot be read.
    static LoginZeloTermsView* createByCCB();

    // --- open and refresh -----------------------------------------------------------------------------------
    // The plain screen open, then the timeline of the sign-in state.
    bool open() override;
    // Reloads the list and re-evaluates the agree buttons.
    void refresh() override;

    // --- the agree buttons --------------------------------------------------------------------------------
    // The text has been scrolled to its end; it stays read.
    void readAll();
    void refreshAgreeBtnEnable();
    bool isSignedIn() const { return m_isSignedIn; }
    bool isReadAll() const { return m_isReadAll; }
    bool isChecked() const { return m_isChecked; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void onCheck(engine::Ref* sender);
    // Ignored once signed in; closes the view before.
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    LoginZeloTermsView() = default;

private:
    // The indicator follows the list.
    void connectScrollThumb();
    void setCheckImages(engine::Texture2D* normal, engine::Texture2D* selected);

    bool m_isSignedIn = false;
    bool m_isReadAll = false;
    bool m_isChecked = false;
    // Held: the tick box drops one picture at each tick, and a purge must not take its texture.
    engine::RefPtr<engine::Texture2D> m_uncheckedTexture;
    engine::RefPtr<engine::Texture2D> m_checkedTexture;
    LoginZeloTermsViewTable* m_table = nullptr;
    ScrollBar* m_scrollThumb = nullptr;
    engine::Sprite* m_scrollBar = nullptr;
    engine::MenuItemSprite* m_btnAgree = nullptr;
    engine::MenuItemSprite* m_btnOk = nullptr;
    engine::MenuItemSprite* m_btnCheck = nullptr;
};

// Makes the layout class "LoginZeloTermsView".
using LoginZeloTermsViewLoader = LayoutLoader<LoginZeloTermsView, UILayerLoader>;
