# Compiler settings shared by every target.

set(KOVRA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
set(KOVRA_ASSETS_DIR ${PROJECT_SOURCE_DIR}/build/assets CACHE PATH "Where the baked assets go")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# g++ 12 reports overlaps that do not exist inside std::string, hence no -Wrestrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
# Vectors start at zero and matrices as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(KOVRA_SANITIZE)
    add_compile_options(-fsanitize=${KOVRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KOVRA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Keeps a target fast in the builds that are otherwise unoptimised.
function(kovra_optimise target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

# Every program links the sanitizers' options itself; through the libraries it would get a copy from each.
if(KOVRA_SANITIZE)
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_options>)
endif()
