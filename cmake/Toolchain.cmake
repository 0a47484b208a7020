# Compiler settings shared by every target.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Rule arithmetic is 32-bit float without fast-math; keep it that way on every build.
add_compile_options(-fno-fast-math -ffp-contract=off)

set(KV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(KV_WERROR)
  list(APPEND KV_WARNINGS -Werror)
endif()

if(KV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Every program carries the checkers' options and hooks, however it is started.
  add_library(kv_sanitizer_hooks OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerHooks.cpp)
  target_compile_definitions(kv_sanitizer_hooks
    PRIVATE KV_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp")
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:kv_sanitizer_hooks>)
endif()

# Adds our warnings to a target of our own (not to libraries).
function(kv_target_warnings target)
  target_compile_options(${target} PRIVATE ${KV_WARNINGS})
endfunction()
