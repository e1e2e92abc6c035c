/*
 * Writes a faulty member binding to the Android error log, naming the source by its unit so that
 * the line does not depend on the build folder.
 */
#include "UI/LayoutMemberBinding.h"

#include <string>

#include "platform/android/log.h"

namespace layout_binding {

namespace {

// "…/Classes/UI/UILayerModal.cpp" gives "Classes/UI/UILayerModal": the unit as the game names it.
std::string sourceUnitOf(const char* sourceFile) {
    std::string unit = sourceFile ? sourceFile : "";
    const std::size_t classes = unit.rfind("Classes/");
    if (classes != std::string::npos) unit.erase(0, classes);
    const std::size_t dot = unit.rfind('.');
    // The extension goes only when no slash follows the dot: a dot in a folder name, as in
    // Classes/v1.2/Shop, stays.
    if (dot != std::string::npos && unit.find('/', dot) == std::string::npos) unit.erase(dot);
    return unit;
}

}  // namespace

void reportFault(const char* sourceFile, int line) {
    __android_log_print(ANDROID_LOG_ERROR, "Pellmoor", "%s function:%s line:%d", sourceUnitOf(sourceFile).c_str(),
                        "onAssignCCBMemberVariable", line);
}

}  // namespace layout_binding
