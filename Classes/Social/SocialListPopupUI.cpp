#include "Social/SocialListPopupUI.h"

#include "UI/LayoutScreen.h"

SocialListPopupUI::~SocialListPopupUI() = default;

SocialListPopupUI* SocialListPopupUI::createByCCB() {
    return LayoutScreen::read<SocialListPopupUI, SocialListPopupUILoader>();
}

bool SocialListPopupUI::open() { return UILayerModal::open(); }

bool SocialListPopupUI::close() { return UILayerModal::close(); }

void SocialListPopupUI::refreshUI() {}

void SocialListPopupUI::refreshCell(long) {}

void SocialListPopupUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
