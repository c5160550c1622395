# kovra_floor(<name> <STATIC|OBJECT> <folder> <what it stands on>...)
# One floor of the house: every source file under the folder, as one library.
function(kovra_floor name kind folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    kovra_precompile(${name})
    if(kind STREQUAL OBJECT)
        # What a program links to get every object of the floor, referenced or not.
        add_library(all_${name} INTERFACE)
        target_link_libraries(all_${name} INTERFACE ${name} "$<FILTER:$<TARGET_OBJECTS:${name}>,INCLUDE,\\.o$>")
    endif()
endfunction()

# Precompiles the standard and third-party headers that nearly every file includes.
function(kovra_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <functional> <map> <memory> <mutex> <optional> <random> <set> <span>
        <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> ${ARGN})
endfunction()
