# Cross-building for 64-bit ARM phones with Debian's aarch64-linux-gnu compilers, against a root of
# Debian's arm64 packages (scripts/phone makes one): -DCHESTBOUND_SYSROOT=DIR. Qt's build tools
# (moc, rcc, the QML compilers) come from the build machine's own Qt; tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT CHESTBOUND_SYSROOT)
  set(CHESTBOUND_SYSROOT "$ENV{CHESTBOUND_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${CHESTBOUND_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "CHESTBOUND_SYSROOT must name a root of Debian arm64 packages (scripts/phone makes one)")
endif()
# Try-compiles see the same root.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CHESTBOUND_SYSROOT)
set(CMAKE_SYSROOT "${CHESTBOUND_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${CHESTBOUND_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries that the linked ones need in turn are found in the root too.
set(_chestbound_libs "${CHESTBOUND_SYSROOT}/usr/lib/aarch64-linux-gnu")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${_chestbound_libs}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${_chestbound_libs}")

# Debian keeps the host Qt's CMake packages in the multiarch folder, not under Qt's prefix.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE _chestbound_host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT _chestbound_host_multiarch)
  set(_chestbound_host_multiarch x86_64-linux-gnu)
endif()
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_chestbound_host_multiarch}/cmake)

# ctest and test discovery run the arm64 programs under the emulator, loading the root's libraries.
find_program(CHESTBOUND_QEMU NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CHESTBOUND_QEMU};-L;${CHESTBOUND_SYSROOT}")
