#pragma once
// A toy a friend sent with a gift box, walking the player's town. It looks and moves as an owned toy but
// belongs to nobody's toy list: the registry keeps it among its gift toys. Over it stands a balloon: the
// closed box while the gift waits, the sender's portrait once claimed or outside the player's own town.
// At home a tap on an unclaimed one claims the box; any other tap opens the sender's profile.
#include <cstdint>
#include <optional>

#include "Social/Person.h"
#include "Toy/Toy.h"
#include "Toy/ToyGiftBox.h"
#include "engine/base/RefPtr.h"

class ToySocialGift : public Toy {
public:
    ENGINE_CREATE_FUNC(ToySocialGift)
    ~ToySocialGift() override;

    // The toy's named actions and "jump"; sized and updated every frame as every toy.
    bool initWithTopNode(engine::Node* node) override;

    // --- touches ------------------------------------------------------------------------------------------
    // The visible balloon counts as the toy; else the skeleton's touch box.
    bool isSelected(const engine::Vec2& location) override;
    // The tap: false when it misses the toy.
    bool quonTouchEnded(engine::Touch* touch) override;

    // --- the gift -----------------------------------------------------------------------------------------
    // true: claimed, or not to be claimed here.
    void setClaimStatus(bool claimed) { m_claimStatus = claimed; }
    bool getClaimStatus() const { return m_claimStatus; }
    void setBoxId(int64_t boxId) { m_boxId = boxId; }
    int64_t getBoxId() const { return m_boxId; }
    // Keeps a copy: the friends' lists are replaced on every home. Null forgets the sender.
    void setTargetUserInfo(const Person* sender);
    const Person* getTargetUserInfo() const { return m_targetUserInfo ? &*m_targetUserInfo : nullptr; }
    // The reward flies to the HUD and the claim goes to the server (a box without a record gives
    // nothing); the toy is claimed in every case and shows the sender.
    void claimGiftBox();
    void showUserProfile();

    // --- the balloon --------------------------------------------------------------------------------------
    // The portrait when claimed or away from home, else the gift box; nothing without a sender.
    void showNotice(float dt);
    void showNoticeDelay(float seconds);
    void showProfile();
    void showGiftBox();
    ToyGiftBox* getGiftBox() const { return m_giftBox.get(); }

protected:
    ToySocialGift() = default;

private:
    // The one balloon (tag 1), over the toy from its creation; null, logged, when its layout does not load.
    ToyGiftBox* balloon();

    std::optional<Person> m_targetUserInfo;
    // A child of the toy or of its "ui_pos" node; held, as a cleared map strips its objects' children while
    // the registry still keeps the toy.
    engine::RefPtr<ToyGiftBox> m_giftBox;
    bool m_claimStatus = true;
    int64_t m_boxId = 0;
};
