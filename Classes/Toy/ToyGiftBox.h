#pragma once
// The balloon over a friend's gift toy: the closed gift box, or the sender's portrait once claimed. A
// class of its own so that its layout is read with its own loader:
//
//     auto* box = ObjectBalloon::createByCCB<ToyGiftBox>("ToyGiftNotice", "social_gift_object_reward.ccbi");
#include "Town/ObjectBalloon.h"

class ToyGiftBox : public ObjectBalloon {
public:
    ENGINE_CREATE_FUNC(ToyGiftBox)
    ~ToyGiftBox() override;

protected:
    ToyGiftBox() = default;
};
