#include "Building/UnderConstruction.h"

#include "UI/LayoutFile.h"

namespace {

const char* const kFiles[] = {"obj_construct_1x1.ccbi", "obj_construct_2x1.ccbi", "obj_construct_2x2.ccbi",
                              "obj_construct_3x3.ccbi", "obj_construct_4x4.ccbi"};

}  // namespace

UnderConstruction* UnderConstruction::createByCCB(CONSTRUCTION_TYPE type) {
    if (type < TYPE_1X1 || type > TYPE_4X4) return nullptr;
    return LayoutFile::read<UnderConstruction>(kFiles[type], {{"UnderConstruction", UnderConstructionLoader::loader()}});
}
