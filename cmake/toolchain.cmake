# Language, warnings, and what keeps the build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(ENGINE_OPTIONS "" CACHE STRING "Extra options for the engine alone, such as -O2 in a debug build")

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let a precompiled header, and checkouts in other folders, share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members out on purpose, and GCC 12 raises the other two falsely
# inside the standard library. Fused multiply-add would make a run differ between machines.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
    -ffp-contract=off)

set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <numbers> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
