#pragma once
// Makes the map object of the kind its static record's type calls for.
class MapObject;
class TbObject;

class MapObjectFactory {
public:
    // Null without a record; a plain building for a type that no kind is registered for.
    static MapObject* create(TbObject* record);
};
