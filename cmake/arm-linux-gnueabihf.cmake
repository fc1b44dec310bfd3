# Cross build for 32-bit ARM with hardware floating point (Android's armeabi-v7a):
# scripts/cross-test.sh armhf
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QV_TRIPLET arm-linux-gnueabihf)
set(QV_QEMU_NAME qemu-arm)
# All our code is built by the one compiler: its note on the ABI change of GCC 7.1 does not apply.
set(QV_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
