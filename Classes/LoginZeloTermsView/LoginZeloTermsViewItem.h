#pragma once
// The terms list's only cell: the agreement text, one label before the messenger sign-in ("lbl_text_1")
// and another after it ("lbl_text_2").
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class UITextLabel;

class LoginZeloTermsViewItem : public engine::Layer,
                               public engine::MemberVariableAssigner,
                               public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "title_zelo_account_popup_cell.ccbi";

    ENGINE_CREATE_FUNC(LoginZeloTermsViewItem)
    ~LoginZeloTermsViewItem() override;

    // The filled cell; null (a failed check) when its layout cannot be read.
    static LoginZeloTermsViewItem* createByCCB();

    // Shows the label of the sign-in state with its text.
    void refresh();
    // The shown label's position and content size; zero without that label.
    engine::Rect getItemRect() const;
    bool isSignedIn() const { return m_isSignedIn; }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    LoginZeloTermsViewItem() = default;

private:
    UITextLabel* shownLabel() const { return m_isSignedIn ? m_textSignedIn : m_textBeforeSignIn; }

    bool m_isSignedIn = false;
    UITextLabel* m_textBeforeSignIn = nullptr;  // "lbl_text_1"
    UITextLabel* m_textSignedIn = nullptr;      // "lbl_text_2"
};

// Makes the layout class "LoginZeloTermsViewItem".
using LoginZeloTermsViewItemLoader = LayoutLoader<LoginZeloTermsViewItem, engine::LayerLoader>;
