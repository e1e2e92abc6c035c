#pragma once
// The tutorial and story progress actions and the end of the opening tutorial: the action names, sent by
// the builders and matched by the rows of CommTutorial.cpp.
#include "Comm/CommResultTable.h"

namespace CommTutorial {

inline constexpr char kMyStorySet[] = "my_story_set";
inline constexpr char kMyTutorialSet[] = "my_tutorial_set";
inline constexpr char kMyStoryEventSet[] = "my_story_event_set";
inline constexpr char kInitialTutorialComplete[] = "initial_tutorial_complete";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommTutorial
