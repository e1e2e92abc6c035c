// Members the edit bars call on classes built elsewhere, in their least form until those land.
#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Showcase/Showcase.h"
#include "TownHall/TownHallUI.h"
#include "ToyBox/ToyBoxUI.h"
#include "Tutorial/TutorialMgr.h"

int Showcase::getAutogenCoin(long, bool gather) {
    const int coins = getFixedAutogenCoin();
    if (gather) setfixedAutogenCoin(0);
    return coins;
}

bool Showcase::gatherAutogenCoin() {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const int coins = getAutogenCoin(now, false);
    if (coins <= 0) return false;
    if (isEmpty())
        Comm::instance()->tbMapObjectCoinAutogen(getClientActionId(), coins, now);
    else
        Comm::instance()->tbToyMapObjectCoinAutogen(this, coins, now);
    getAutogenCoin(now, true);
    return true;
}

void TownHallUI::setTownHall(TownHall* townHall) { ms_townHall = townHall; }

void ToyBoxUI::setToyBox(ToyBox* toyBox) { ms_toyBox = toyBox; }

// No sequence here waits for a game action yet.
bool TutorialMgr::actionNextEvent(int64_t) { return false; }
