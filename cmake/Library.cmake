# libpellmoor, the library an activity loads: the engine and, once it exists, the game, each linked whole
# so that every export (the natives, JNI_OnLoad) is in it. Programs link it instead of the static
# archives, so that one process holds one copy of each.
if(TARGET game)
  set(PELLMOOR_LIBRARY_MEMBERS game)  # the engine comes whole through the override below
else()
  set(PELLMOOR_LIBRARY_MEMBERS engine)
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pellmoor/Library.cpp
     CONTENT "// libpellmoor is its whole-archive members; this file only gives the target a source.\n")
add_library(pellmoor SHARED ${CMAKE_BINARY_DIR}/pellmoor/Library.cpp)
target_link_libraries(pellmoor PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${PELLMOOR_LIBRARY_MEMBERS}>"
                      PUBLIC platform)
# The game links the engine as an ordinary dependency: the override makes that link whole too, and single.
set_property(TARGET pellmoor PROPERTY LINK_LIBRARY_OVERRIDE_engine WHOLE_ARCHIVE)
