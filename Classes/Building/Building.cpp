#include "Building/Building.h"

bool Building::onTouched(engine::Touch*) {
    if (isOpened()) {
        playTouchSound();
        setMovable();
    }
    return false;
}
