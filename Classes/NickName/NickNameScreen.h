#pragma once
// What the two nickname screens (the priced editor and the tutorial's town-name prompt) share: the name
// field, the checks of a taken name, the confirmation box over every popup, and the two outcomes of the
// save answer that the town passes on (the name was saved, or it is not available).
#include <string>

#include "Data/CurrencyType.h"
#include "NickName/NickNameEdit.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class CallFunc;
}

class NickNameScreen : public UILayerModal,
                       public LayoutSelectorResolver,
                       public engine::NodeLoaderListener,
                       public NickNameEditDelegate {
public:
    static constexpr std::size_t kMinLength = 2;  // in code points

    // The server took the name.
    virtual void save() = 0;
    // The name cannot be used (white space, the same name, or the server's refusal).
    virtual void showUnavailable() = 0;

    NickNameEdit* getNickNameEdit() const { return _nickNameEdit; }

protected:
    NickNameScreen() = default;

    // Binds "nick_name_edit"; false for other names.
    bool bindNickNameEdit(engine::Ref* target, const char* memberName, engine::Node* node);
    // The keyboard closed, the field's name in `name`; false, with the player told, when it is too short
    // (a message box) or holds white space (showUnavailable). False without a field.
    bool takeName(std::string& name);
    // The "change the name?" box over every popup: plain ok-cancel for a price below 1, else with the
    // currency's price; OK runs onOk, cancel only closes the box. Nothing without the stage.
    static void openConfirmation(CURRENCY_TYPE currency, int price, engine::CallFunc* onOk);
    // Both names become the field's text.
    void takeFieldAsNames();

private:
    NickNameEdit* _nickNameEdit = nullptr;
};
