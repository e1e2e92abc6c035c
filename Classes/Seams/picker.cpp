// Least bodies of operations the toy choice calls whose owners build them elsewhere.
#include "UI/CommonToyballAttributePopup.h"

CommonToyballAttributePopup* CommonToyballAttributePopup::createByCCB() { return nullptr; }

bool CommonToyballAttributePopup::open() { return UILayerModal::open(); }

void CommonToyballAttributePopup::addSelectCallback(std::function<void(COLOR_TYPE)>) {}
