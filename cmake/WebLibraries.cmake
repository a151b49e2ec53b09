# The browser build's libraries: the prefixes scripts/web-libs built with emcc (its "prefixes"
# file, in VORREL_WEB_LIBS), made into the imported targets the native build finds with
# find_package, so that src/ links the same names on both.
if(NOT VORREL_WEB_LIBS OR NOT EXISTS "${VORREL_WEB_LIBS}/prefixes")
  message(FATAL_ERROR "VORREL_WEB_LIBS must name the folder scripts/web-libs printed")
endif()
file(STRINGS "${VORREL_WEB_LIBS}/prefixes" web_prefixes)
foreach(line IN LISTS web_prefixes)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${line}")
  set(WEB_PREFIX_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

function(vorrel_web_library target package archive)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${WEB_PREFIX_${package}}/lib/${archive}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${WEB_PREFIX_${package}}/include;${ARGN}")
endfunction()

vorrel_web_library(web_zlib zlib libz.a)
vorrel_web_library(web_png libpng1.6 libpng16.a)
vorrel_web_library(web_freetype freetype libfreetype.a "${WEB_PREFIX_freetype}/include/freetype2")
vorrel_web_library(SDL2::SDL2 libsdl2 libSDL2.a "${WEB_PREFIX_libsdl2}/include/SDL2")
vorrel_web_library(SDL2_ttf::SDL2_ttf libsdl2-ttf libSDL2_ttf.a "${WEB_PREFIX_libsdl2-ttf}/include/SDL2")
vorrel_web_library(SDL2_image::SDL2_image libsdl2-image libSDL2_image.a "${WEB_PREFIX_libsdl2-image}/include/SDL2")
vorrel_web_library(OpenSSL::Crypto openssl libcrypto.a)
set_property(TARGET SDL2_ttf::SDL2_ttf PROPERTY INTERFACE_LINK_LIBRARIES "SDL2::SDL2;web_freetype;web_zlib")
set_property(TARGET SDL2_image::SDL2_image PROPERTY INTERFACE_LINK_LIBRARIES "SDL2::SDL2;web_png;web_zlib")
set_property(TARGET web_png PROPERTY INTERFACE_LINK_LIBRARIES web_zlib)
# nlohmann-json and CLI11 are headers only: Debian's, copied beside the build (the system's
# include folder would bring the native C library's headers along).
file(COPY /usr/include/nlohmann /usr/include/CLI DESTINATION ${PROJECT_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              ${PROJECT_BINARY_DIR}/web-include)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/web-include)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Threads are Web Workers sharing the memory: every object is built with atomics.
add_compile_options(-pthread)
add_link_options(-pthread)
# The game reports bad input (a corrupt save, a malformed reply) by exceptions it catches; by
# default emscripten turns every throw into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
