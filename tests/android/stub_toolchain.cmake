# Stands in for the NDK's toolchain file where no NDK is installed, so that the Android build's
# CMake configuration can be checked: the host's compilers, with the variables the NDK's
# toolchain file sets for an arm64-v8a build.
set(ANDROID TRUE)
set(ANDROID_ABI arm64-v8a)
set(ANDROID_PLATFORM android-21)
set(CMAKE_ANDROID_ARCH_ABI arm64-v8a)
