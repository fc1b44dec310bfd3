# Cross build for 64-bit ARM (Android's arm64-v8a): scripts/cross-test.sh aarch64
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QV_TRIPLET aarch64-linux-gnu)
set(QV_QEMU_NAME qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
