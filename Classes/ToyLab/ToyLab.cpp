#include "ToyLab/ToyLab.h"

#include <new>

ToyLab* ToyLab::create(TbObject* record) {
    auto* lab = new (std::nothrow) ToyLab();
    if (lab && lab->initWithRecord(record)) {
        lab->autorelease();
        return lab;
    }
    delete lab;
    return nullptr;
}
