set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

option(NIGHTWARDEN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(NIGHTWARDEN_FUZZ "Build the libFuzzer targets" OFF)

# A seeded run must repeat exactly in every preset: no fused multiply-add, and integers wrap.
add_compile_options(-ffp-contract=off -fwrapv -pthread)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-overloaded-virtual
  -Wno-mismatched-tags)
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)
include_directories("${PROJECT_SOURCE_DIR}/src")

if(NIGHTWARDEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(NIGHTWARDEN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

# One precompiled header, of the standard library only, serves every target.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/precompiled.txt" precompiled_headers)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/precompiled.txt")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

find_program(CCACHE ccache)
if(CCACHE)
  # The precompiled header holds absolute paths, so ccache is given a checksum to hash in its place.
  # That lets several checkouts share one cache.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  string(SHA1 precompiled_sum "${precompiled_headers} ${CMAKE_CXX_COMPILER_VERSION}")
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum" CONTENT "${precompiled_sum}")
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
    CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
