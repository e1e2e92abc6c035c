#pragma once
// A showcase: a toy-holding building whose toys stand and walk on the spots in front of it and earn coins
// that wait in it up to its capacity, gathered from a coin balloon or the edit bar. A toy in the toy lab
// hides behind a sign; a tap shows the toys' pictures, which open a toy's detail popup.
#include <cstdint>

#include "ToyBuilding/ToyBuilding.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class ObjectBalloon;
class ShowcaseConstruction;
class ShowcaseToyPicture;

namespace engine {
class Layer;
}

class Showcase : public ToyBuilding {
public:
    static constexpr int kSigns = 4;
    static constexpr int kWalkSpots = 9;
    static constexpr int kPlacementSpots = 5;

    MAP_OBJECT_CREATE_FUNC(Showcase)
    ~Showcase() override;

    // --- the toys ------------------------------------------------------------------------------------------
    // A toy placed now starts earning now; the first toy starts the per-second step. The toy stands under
    // "c_position" on a placement spot and greets.
    bool addToy(Toy* toy, bool placeNow) override;
    // The toy leaves the map; what it earned stays in the showcase's fixed coins.
    void removeToy(Toy* toy) override;
    using ToyBuilding::removeToy;
    // Only toys of the allow-list row: grade not above the row's, one colour the row's (colour -1 takes
    // every colour, grade -1 every grade).
    bool isValidToy(int toyId) const override;
    // A toy entering the lab hides behind its sign; one coming back walks on and the step restarts.
    void setToyCross(Toy* toy, bool inLab, int64_t time) override;
    using ToyBuilding::setToyCross;
    // Every toy in the lab (true for none).
    bool isAllCross() const;
    // A placement spot drawn at random for a toy just placed (the taken spots ignored).
    engine::Vec2 getPollPos(Toy* toy);
    // A free walk spot at random; where the toy stands, with a failed check, when every spot is taken.
    engine::Vec2 getRandomPos(Toy* toy);
    // Swap the toy of that client action id (among the first four) for its sign, and back.
    void showSign(long toyClientActionId);
    void hideSign(long toyClientActionId);

    // --- coins ---------------------------------------------------------------------------------------------
    // The coins at `time`: the fixed coins and each earning toy's share, capped; `gather` restarts each
    // earning toy's count at `time`.
    int getAutogenCoin(long time, bool gather);
    void showAutogenCoinBalloon();
    void hideAutogenCoinBalloon();
    // The waiting coins fly to the money HUD and the server is told; false (nothing changed) for none.
    bool gatherAutogenCoin();
    // Replaces the coins stored in the showcase, no longer tied to a toy.
    void setfixedAutogenCoin(int coins) { m_fixedAutogenCoin = coins; }
    int getFixedAutogenCoin() const { return m_fixedAutogenCoin; }
    // The balance row's "coin_capacity"; false without the record or the row (no cap).
    bool getCoinCapacity(int& capacity) const;
    ObjectBalloon* getCoinBalloon() const { return m_coinBalloon; }

    // --- the per-second step -------------------------------------------------------------------------------
    // Raises the balloon at the bubble ratio of the capacity; stops once nothing more can accrue.
    void update(float dt) override;

    // --- toy picture ---------------------------------------------------------------------------------------
    void showToyPicture() override;
    void hideToyPicture() override;
    ShowcaseToyPicture* getToyPicture() const { return m_toyPicture.get(); }
    // World position of the picture's first icon; (0, 0) without a picture.
    engine::Vec2 getToyPicturePos() const;
    // The detail popup of the toy at that list position; -1 is the icon just tapped.
    void onToyPicture(int index);
    void doToyPicture(int index) { onToyPicture(index); }

    // --- upgrade and construction --------------------------------------------------------------------------
    // "step_NN" by image step, "_upgrade" with "_work" or "_done" while upgrading, "_r" when flipped.
    void doNextAni() override;
    void upgradeStart() override;
    void upgradeEnd() override;
    void hideConstruction() override;
    // The running upgrade ends now for its falling gem price, at least 1 while time remains; nothing
    // without the next level's row.
    void upgradeFinishCost() override;
    // The construction ends now for that gem price; the step stops only once paid.
    void openFinishCost(int price) override;
    // The falling price of upgradeFinishCost at now; false without a running upgrade or the row.
    bool getUpgradeFinishPrice(int& price) const;

    // --- touches, sound and story --------------------------------------------------------------------------
    void onTouched(engine::Touch* touch) override;
    bool isSelected(const engine::Vec2& point) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    // The allow-list colour's sound; none without the record or the row.
    void playTouchSound() override;
    bool onGuideStoty();
    void onGuidePopup();

    // --- loading -------------------------------------------------------------------------------------------
    // "c_position" and "sign01" to "sign04" after the building's members.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Signs hidden, the upgrade scaffold made once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // "coin_capacity" is the fixed coins; the balloon may show at once.
    bool deserialize(const Json::Value& value) override;
    void serialize(Json::Value& out) override;
    void onPlaced() override;
    // Off the map the picture lets go of the showcase.
    void onExit() override;

    engine::Node* getPlaceNode() const { return m_placeNode; }
    engine::Layer* getSign(int index) const;
    ShowcaseConstruction* getConstruction() const { return m_construction; }

protected:
    Showcase();

private:
    // A spot of the table in half tiles, converted to a point under the place node.
    engine::Vec2 spotPoint(int x, int y) const;
    // The step goes on while a toy earns or an upgrade waits for its end time.
    bool keepsStepping() const;
    bool upgradeWaiting() const;
    bool rewardBalloonVisible() const;
    // At or above the bubble ratio of the capacity.
    bool reachesBubble(int capacity, int64_t now);
    void stopStep();

    engine::Node* m_placeNode = nullptr;             // held by the binding
    // A child of the stage once made; while shown it holds this showcase, so leaving the map hides it.
    engine::RefPtr<ShowcaseToyPicture> m_toyPicture;
    engine::Layer* m_signs[kSigns] = {};                // held by the binding
    ObjectBalloon* m_coinBalloon = nullptr;             // a child of "ui_pos" or of the showcase once made
    ShowcaseConstruction* m_construction = nullptr;     // a child once made
    int m_fixedAutogenCoin = 0;
};
