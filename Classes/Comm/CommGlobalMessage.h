#pragma once
// The global-message poll: the action name, sent by the builder and matched by the rows of CommGlobalMessage.cpp.
#include "Comm/CommResultTable.h"

namespace CommGlobalMessage {

inline constexpr char kGlobalMessage[] = "globalmessage";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommGlobalMessage
