# Windows programs, built with MinGW-w64 and linked statically with the libraries that
# scripts/windows-toolchain.sh builds; XUD_WINDOWS_TOOLCHAIN names another place for them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

if(DEFINED ENV{XUD_WINDOWS_TOOLCHAIN})
    set(XUD_WINDOWS_TOOLCHAIN $ENV{XUD_WINDOWS_TOOLCHAIN})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(XUD_WINDOWS_TOOLCHAIN $ENV{XDG_CACHE_HOME}/xud-voqv/windows)
else()
    set(XUD_WINDOWS_TOOLCHAIN $ENV{HOME}/.cache/xud-voqv/windows)
endif()

set(CMAKE_FIND_ROOT_PATH ${XUD_WINDOWS_TOOLCHAIN} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR}
    ${XUD_WINDOWS_TOOLCHAIN}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
