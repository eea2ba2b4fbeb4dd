# Compiler settings that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await expressions twice. "
                      "Use clang 19 (cmake --preset release) or g++ 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(KESSOR_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

# The game's rules are single-precision and must round the same way everywhere, so no fused multiply-add.
set(KESSOR_LANGUAGE_FLAGS -ffp-contract=off -pthread -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -DGTEST_HAS_PTHREAD=1)
if(KESSOR_SANITIZE)
  list(APPEND KESSOR_LANGUAGE_FLAGS -fsanitize=${KESSOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KESSOR_SANITIZE})
endif()
if(KESSOR_SANITIZE MATCHES "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Enough coverage to guide the fuzzers, and cheap enough for the tests to share their build.
  list(APPEND KESSOR_LANGUAGE_FLAGS -fsanitize-coverage=inline-8bit-counters,pc-table)
endif()
add_compile_options(${KESSOR_LANGUAGE_FLAGS} -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_link_options(-pthread)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles library headers for kessor_use_headers. CMake's own precompiled headers record the checkout's path,
# which would keep checkouts from sharing the cache; these hold nothing but system headers.
function(kessor_precompile_headers name)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(TRANSFORM ARGN PREPEND "-include" OUTPUT_VARIABLE includes)
  find_file(KESSOR_EMPTY_HEADER stdc-predef.h REQUIRED)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${KESSOR_LANGUAGE_FLAGS}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${includes}
            -MD -MF ${output}.d -x c++-header -c ${KESSOR_EMPTY_HEADER} -o ${output}
    DEPFILE ${output}.d
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Precompiling ${name}")
  add_custom_target(${name} DEPENDS ${output})
endfunction()

function(kessor_use_headers target name)
  if(TARGET ${name})
    add_dependencies(${target} ${name})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${name}.pch")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
  endif()
endfunction()

set(KESSOR_COMMON_HEADERS
    algorithm any array atomic cmath coroutine cstring deque filesystem functional map memory mutex optional span
    string tuple unordered_map unordered_set variant vector
    fmt/core.h glm/vec2.hpp glm/vec3.hpp glm/vec4.hpp glm/mat4x4.hpp glm/geometric.hpp)
kessor_precompile_headers(common_headers ${KESSOR_COMMON_HEADERS})
