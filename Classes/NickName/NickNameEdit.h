#pragma once
// The name field of both nickname screens: a node of the layout that makes a one-line input box over its
// own size once loaded. Typed white space is stripped at once; the screen hears when editing begins.
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/extensions/EditBox.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class NickNameEditDelegate {
public:
    virtual ~NickNameEditDelegate() = default;
    virtual void onEditBegin() {}
};

class NickNameEdit : public engine::Node, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "NicknameEdit";
    static constexpr float kFontSize = 15.f;

    ENGINE_CREATE_FUNC(NickNameEdit)

    // Empty, and the other calls do nothing, while there is no input box.
    std::string getNickName() const;
    void setNickName(const std::string& name);
    void openKeyboard();
    void closeKeyboard();
    // Not held.
    void setDelegate(NickNameEditDelegate* delegate) { _delegate = delegate; }
    engine::EditBox* getEditBox() const { return _editBox.get(); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

protected:
    NickNameEdit() = default;

private:
    engine::RefPtr<engine::EditBox> _editBox;  // also a child
    NickNameEditDelegate* _delegate = nullptr;
};

// Makes the layout class "NicknameEdit".
using NickNameEditLoader = LayoutLoader<NickNameEdit, engine::NodeLoader>;
