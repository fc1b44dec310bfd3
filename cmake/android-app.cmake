# libmain.so, the game library SDL's activity loads (cmake/sdl-main.cmake), with Android's log
# library; its assets are the APK's, read through SDL.
qv_add_sdl_main(main)
target_link_libraries(main PRIVATE android log)
target_compile_definitions(main PRIVATE QV_DEFAULT_ASSETS="")
