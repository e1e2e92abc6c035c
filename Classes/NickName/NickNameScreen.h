#pragma once
// What the two nickname screens (the priced editor and the first-nickname prompt) share as far as the town
// passes on the save answer: the name was saved, or it is not available.
#include "UI/LayoutScreen.h"

class NickNameScreen : public PlainScreen {
public:
    virtual void save() { _saved = true; }
    void showUnavailable() { _unavailable = true; }
    bool isSaved() const { return _saved; }
    bool isShowingUnavailable() const { return _unavailable; }

protected:
    NickNameScreen() = default;

private:
    bool _saved = false;
    bool _unavailable = false;
};
