#include "Util/EffectFileChange.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

// The game's library: an effect may hold the game's own classes (a label, a button) beside the engine's.
engine::Node* EffectFileChange::setEffectChild(const std::string& layoutFileName) {
    engine::Node* root = LayoutFile::read<engine::Node>(layoutFileName.c_str(), {});
    if (!root) GAME_FAILED_CHECK("not found effect ccbi file.");
    return root;
}
