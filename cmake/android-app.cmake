# libmain.so, the game library SDL's activity loads: the SDL host (its main is SDL's entry on
# Android), the drawing, the game and the JNI bridge, with Android's log library.
get_target_property(qv_host_sources quenvale SOURCES)
get_target_property(qv_host_dir quenvale SOURCE_DIR)
list(TRANSFORM qv_host_sources PREPEND ${qv_host_dir}/ REGEX "^[^/]")
file(GLOB qv_jni_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/jni_*.cpp)
add_library(main SHARED ${qv_host_sources} ${qv_jni_sources})
target_include_directories(main PRIVATE ${CMAKE_SOURCE_DIR})
get_target_property(qv_host_libraries quenvale LINK_LIBRARIES)
target_link_libraries(main PRIVATE ${qv_host_libraries} android log)
target_compile_options(main PRIVATE ${QV_WARNINGS})
target_compile_definitions(main PRIVATE QV_DEFAULT_ASSETS="")   # the APK's assets, read through SDL
