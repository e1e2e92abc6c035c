/*
 * Registers two actions for each road, a picture change and a restart, and reads the road's two
 * ends from named map points. A road method clears the queued steps, puts the car at the start and
 * queues the drive, then the run action, which calls the same road method again and so closes the
 * loop. The steps refer to actions by name, so initWithTopNode() must have registered them before
 * a road is started.
 */
#include "TownObject/Car.h"

bool Car::initWithTopNode(engine::Node* node) {
    ActionLayer::initWithTopNode(node);
    insertAction("top_right", calling([this] { animateTop_Right(); }));
    insertAction("top_left", calling([this] { animateTop_Left(); }));
    // Spelled "botton" here and in the drive() calls alike, as the keys must match; the map points
    // below say "bottom".
    insertAction("botton_right", calling([this] { animateBottom_Right(); }));
    insertAction("botton_left", calling([this] { animateBottom_Left(); }));
    insertAction("top_right_run", calling([this] { top_right(); }));
    insertAction("top_left_run", calling([this] { top_left(); }));
    insertAction("botton_right_run", calling([this] { bottom_right(); }));
    insertAction("botton_left_run", calling([this] { bottom_left(); }));
    const std::pair<Route*, const char*> roads[] = {{&m_routeBottomRight, "bottom_right"},
                                                    {&m_routeBottomLeft, "bottom_left"},
                                                    {&m_routeTopRight, "top_right"},
                                                    {&m_routeTopLeft, "top_left"}};
    for (const auto& road : roads) {
        // Start before end: drive() reads index 0 as the start and 1 as the end.
        road.first->push_back(mapPoint(("car_start_" + std::string(road.second)).c_str()));
        road.first->push_back(mapPoint(("car_end_" + std::string(road.second)).c_str()));
    }
    scheduleUpdate();
    setAutoFlip(false);
    return true;
}

void Car::top_right() { drive(m_routeTopRight, "top_right", "top_right_run"); }
void Car::top_left() { drive(m_routeTopLeft, "top_left", "top_left_run"); }
void Car::bottom_right() { drive(m_routeBottomRight, "botton_right", "botton_right_run"); }
void Car::bottom_left() { drive(m_routeBottomLeft, "botton_left", "botton_left_run"); }

void Car::drive(const Route& route, const char* actionName, const char* runName) {
    removeAllPath();
    // Before the map points are read the route is empty; the car then stays where it is, its path
    // cleared.
    if (route.size() < 2) return;
    setPosition(route[0]);
    queueStep(actionName, route[1], kSpeed, 0.f);
    // Its action restarts the road in the frame it starts, before its move to (0, 0) advances.
    queueStep(runName, engine::Vec2::ZERO, 0.f, kWaitSeconds);
    startPath();
}
