#pragma once
// The storage box, as far as putting a stored object back goes: it closes and hands the object to the
// stage in move mode, taken from storage when it is placed.
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerModal.h"

class TbInvenObject;

class StorageBoxUI : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(StorageBoxUI)

    // At the screen centre.
    void placeObject(TbInvenObject* record);

protected:
    StorageBoxUI() = default;
};

// Makes the layout class "StorageBoxUI", taking its "width" and "height".
using StorageBoxUILoader = LayoutLoader<StorageBoxUI, ContentSizeLoader<StorageBoxUI>>;
