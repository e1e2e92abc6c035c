#pragma once
// The storage box's list layers ("StorageBoxTableLayer" in "storage_scroll.ccbi"), as far as the storage
// box's layout holds them.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class StorageBoxTable : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(StorageBoxTable)

protected:
    StorageBoxTable() = default;
};

// Makes the layout class "StorageBoxTableLayer".
using StorageBoxTableLoader = LayoutLoader<StorageBoxTable, engine::LayerLoader>;
