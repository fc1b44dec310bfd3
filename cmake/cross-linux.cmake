# Shared part of the cross toolchains: a Debian cross compiler for QV_TRIPLET, the multiarch
# libraries of that architecture (dpkg --add-architecture), and qemu-user to run what is built.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QV_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QV_TRIPLET}-g++)
set(CMAKE_CXX_FLAGS_INIT ${QV_CXX_FLAGS_INIT})

# Headers and libraries of the target only; programs (pkg-config, the JDK) of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QV_TRIPLET})
set(CMAKE_LIBRARY_ARCHITECTURE ${QV_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QV_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# The game's cross builds are the engine, the game, the simulator and their tests: no window,
# no browser, no JVM (the Android app brings those).
set(CMAKE_DISABLE_FIND_PACKAGE_Java ON)
set(CMAKE_DISABLE_FIND_PACKAGE_JNI ON)
set(QV_WEB OFF CACHE STRING "no web build in a cross build")
set(QV_SDL OFF CACHE BOOL "no SDL hosts in a cross build")

# qemu-user runs the target's programs: tests, test discovery, and the simulator the tests spawn.
# It takes the target's dynamic loader and libraries from the multiarch folders under / (with
# -L /usr/${QV_TRIPLET} the first thread creation hangs).
find_program(QV_QEMU ${QV_QEMU_NAME} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QV_QEMU} -L /)
