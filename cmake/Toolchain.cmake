set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Exported symbols give the stack traces of error reports their names.
set(CMAKE_ENABLE_EXPORTS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
# At -O2 g++ 12 sees overflows and overreads in its own inlined std::string code (assigning a short literal, find).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-stringop-overflow -Wno-stringop-overread")

# Fused multiply-add would round the simulation's floats differently from one machine to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library's own inlined string and container code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

if(RZ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(RZ_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <future> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# rz_sources(<variable> <folder>...): every C++ source below the folders.
function(rz_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
