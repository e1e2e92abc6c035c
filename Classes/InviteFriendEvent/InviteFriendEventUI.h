#pragma once
#include "UI/UILayerModal.h"

class InviteFriendEventUI : public UILayerModal {
public:
    static InviteFriendEventUI* createByCCB();
};
