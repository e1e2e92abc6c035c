#pragma once
// The one body of a screen's createByCCB: its own layout file read with the screen's loader under its
// class name, and the loaders of the classes nested in its layout. A screen declares the two names and its
// loader, and its createByCCB returns
//
//     LayoutScreen::read<MailUI>();
//     LayoutScreen::read<ToyLabEditUI, ToyLabEditUILoader>({{"IndicatorNode", IndicatorNodeLoader::loader()}});
//
// Null, with the failed check "<Class> loading failed.", when the file yields no such screen.
// PlainScreen is the base of the popups that show no more than their layout yet.
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

namespace LayoutScreen {

void reportLoadingFailed(const char* className);

// A screen whose layout file is chosen at run time (a skin) reads that file under Screen::kClassName.
template <class Screen, class Loader = LayoutLoader<Screen, UILayerLoader>>
Screen* readFile(const char* fileName, LayoutFile::Loaders nested = {}) {
    auto* screen = LayoutFile::read<Screen>(fileName, {Screen::kClassName, Loader::loader()}, nested);
    if (!screen) reportLoadingFailed(Screen::kClassName);
    return screen;
}

// Screen::kLayoutFile, Screen::kClassName and the loader (UILayerLoader-based unless given) are the screen's.
template <class Screen, class Loader = LayoutLoader<Screen, UILayerLoader>>
Screen* read(LayoutFile::Loaders nested = {}) {
    return readFile<Screen, Loader>(Screen::kLayoutFile, nested);
}

}  // namespace LayoutScreen

// A popup that shows its layout and no content of its own yet: it counts its refreshes, so that what the
// stage asks of it can be seen.
class PlainScreen : public UILayerModal {
public:
    void refresh() override { ++_refreshes; }
    int getRefreshCount() const { return _refreshes; }

protected:
    PlainScreen() = default;

private:
    int _refreshes = 0;
};
