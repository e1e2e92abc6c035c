#pragma once
// The friends popup's search field: a node of the layout that makes a one-line input box over its own
// size once loaded. Every change strips ASCII white space from the text before the listener hears it.
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/extensions/EditBox.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class SocialSearchEditDelegate {
public:
    virtual ~SocialSearchEditDelegate() = default;
    // With the cleaned text.
    virtual void onEditBoxTextChanged(const std::string& /*text*/) {}
};

class SocialSearchEdit : public engine::Node, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr float kFontSize = 10.f;

    ENGINE_CREATE_FUNC(SocialSearchEdit)

    // Empty, and the keyboard calls do nothing, while there is no input box.
    std::string getText() const;
    void clearText();
    void openKeyboard();
    void closeKeyboard();
    // Not held.
    void setDelegate(SocialSearchEditDelegate* delegate) { _delegate = delegate; }
    engine::EditBox* getEditBox() const { return _editBox.get(); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

protected:
    SocialSearchEdit() = default;

private:
    engine::RefPtr<engine::EditBox> _editBox;  // also a child
    SocialSearchEditDelegate* _delegate = nullptr;
};

// Makes the layout class "SocialSearchEdit".
using SocialSearchEditLoader = LayoutLoader<SocialSearchEdit, engine::NodeLoader>;
