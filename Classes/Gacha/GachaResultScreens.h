#pragma once
// What the two gacha result screens (toy and block) and the two opening animations share as far as the
// town hands them a draw: the reward screen takes the rewards, the gacha's id and name; the opening
// takes the gacha's type text, the best rank and the name. The rewards are in the inventory already
// when a reward screen is made: the screens only show them and report the draw.
#include <string>
#include <vector>

#include "Data/Reward.h"
#include "UI/LayoutScreen.h"

class GachaRewardScreen : public UILayerModal {
public:
    void setRewards(const std::vector<Reward>& rewards) { _rewards = rewards; }
    const std::vector<Reward>& getRewards() const { return _rewards; }
    void setGachaId(int gachaId) { _gachaId = gachaId; }
    int getGachaId() const { return _gachaId; }
    void setGachaName(const std::string& name) { _gachaName = name; }
    const std::string& getGachaName() const { return _gachaName; }

protected:
    GachaRewardScreen() = default;
    // The screen read by its own createByCCB, given the rewards.
    template <class Screen>
    static Screen* withRewards(Screen* screen, const std::vector<Reward>& rewards) {
        if (screen) screen->setRewards(rewards);
        return screen;
    }

private:
    std::vector<Reward> _rewards;
    int _gachaId = 0;
    std::string _gachaName;
};

// The opening of a draw, above the reward screen that waits unopened under its stage tag: when its
// timeline ends, or at a tap during it, it closes and opens that reward screen, once.
class GachaProgressScreen : public UILayerModal {
public:
    void setRank(const std::string& typeText, const std::string& rank) {
        _typeText = typeText;
        _rank = rank;
    }
    const std::string& getTypeText() const { return _typeText; }
    const std::string& getRank() const { return _rank; }
    void setGachaName(const std::string& name) { _gachaName = name; }
    const std::string& getGachaName() const { return _gachaName; }

    // Opens the modal and plays the opening; false when already open. A layout without the opening
    // timeline opens the reward screen on the next frame.
    bool open() override;
    // The end of the opening: closes and opens the waiting reward screen. Runs once.
    void showResultUI();
    // A tap during the opening skips it (the sound effects stop); a tap after it does nothing.
    void onBg() override;

protected:
    // The layout's timeline that plays the opening.
    explicit GachaProgressScreen(const char* openingTimeline) : _openingTimeline(openingTimeline) {}

private:
    const char* _openingTimeline;
    std::string _typeText;
    std::string _rank;
    std::string _gachaName;
    bool _shown = false;
};
