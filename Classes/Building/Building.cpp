#include "Building/Building.h"

void Building::onTouched(engine::Touch*) {
    if (isOpened()) {
        playTouchSound();
        setMovable();
    }
}
