/*
 * Serves layout reading with LabelTalk nodes by way of KindLoader; loader() simply forwards to
 * create().
 */
#pragma once
// Makes the layout class "LabelTalk".
#include "UI/LabelTalk.h"
#include "engine/layout/KindLoader.h"

class LabelTalkLoader : public engine::KindLoader<LabelTalk> {
public:
    ENGINE_CREATE_FUNC(LabelTalkLoader)
    static LabelTalkLoader* loader() { return create(); }

protected:
    LabelTalkLoader() = default;
};
