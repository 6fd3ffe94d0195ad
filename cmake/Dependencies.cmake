# GLM, nlohmann-json, tsl-ordered-map, utfcpp and CLI11 are headers on the system's include path.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Base REQUIRED IMPORTED_TARGET fmt libcrypto zlib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET bullet fontconfig freetype2 libcurl libzip pugixml stb)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET egl glesv2 sdl2 SDL2_mixer x11)
# SDL2_mixer passes on the feature macros of its codecs, which clash with the precompiled header.
set_target_properties(PkgConfig::Desktop PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Services REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Pack REQUIRED IMPORTED_TARGET librsvg-2.0)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE)
target_include_directories(Navigation SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(Navigation INTERFACE Recast Detour DetourCrowd DetourTileCache)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
