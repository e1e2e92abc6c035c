#pragma once
// Member-function selector types for schedules, call-functions, menu and control handlers.
namespace engine {

class Ref;
class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

}  // namespace engine

#define schedule_selector(SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&SELECTOR)
#define callfunc_selector(SELECTOR) static_cast<::engine::SEL_CallFunc>(&SELECTOR)
#define callfuncN_selector(SELECTOR) static_cast<::engine::SEL_CallFuncN>(&SELECTOR)
#define menu_selector(SELECTOR) static_cast<::engine::SEL_MenuHandler>(&SELECTOR)
