#pragma once
// Makes the map object of the class its static record's type calls for.
class MapObject;
class TbObject;

class MapObjectFactory {
public:
    // Null without a record.
    static MapObject* create(TbObject* record);
};
