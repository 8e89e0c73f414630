# gridiron_link(TARGET SCOPE LIBS...): link the project's own static libraries whole.
# Components register themselves from static initialisers, and a component that only scene
# files name would otherwise be dropped by the linker along with its object file.
function(gridiron_link target scope)
  set(items)
  foreach(lib ${ARGN})
    set(whole OFF)
    if(TARGET ${lib} AND lib MATCHES "^gridiron_")
      get_target_property(type ${lib} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        set(whole ON)
      endif()
    endif()
    if(whole)
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND items ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} ${items})
endfunction()

# gridiron_sources(OUT FOLDERS... [EXCLUDE_DIRS DIR...]): every .cpp under the given folders
# (relative to the calling folder), except those under the excluded subfolders of the calling
# folder, which build targets of their own.
function(gridiron_sources out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE_DIRS")
  set(sources)
  foreach(folder ${arg_UNPARSED_ARGUMENTS})
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE root)
    string(REGEX REPLACE "/$" "" root "${root}")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${arg_EXCLUDE_DIRS})
    set(prefix "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
    string(LENGTH "${prefix}" prefixLength)
    foreach(source ${sources})
      string(SUBSTRING "${source}" 0 ${prefixLength} head)
      if(head STREQUAL prefix)
        list(REMOVE_ITEM sources "${source}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gridiron_static_library(NAME SOURCES DEPS): a static library of the given sources, or an
# interface library when there are none yet, so that its dependents already link against it.
# A static library is also linked on its own into a program that does nothing, with only the
# libraries it names: a call into a floor it does not stand on then fails the build, where the
# executables' link, which holds every library, would have resolved it.
function(gridiron_static_library name sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    gridiron_link(${name} PUBLIC ${ARGN})
    set(checkMain ${PROJECT_BINARY_DIR}/link-check/main.cpp)
    if(NOT EXISTS ${checkMain})
      file(WRITE ${checkMain} "// Links a library alone with the floors below it.\nint main() { return 0; }\n")
    endif()
    add_executable(${name}_link_check ${checkMain})
    set_target_properties(${name}_link_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/link-check)
    gridiron_link(${name}_link_check PRIVATE ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    gridiron_link(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# gridiron_library(NAME DEPS... [EXCLUDE_DIRS DIR...]): a library of every .cpp in the calling
# folder, except those under the listed subfolders (which build libraries of their own).
# Globbing keeps new files from needing build edits.
function(gridiron_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE_DIRS")
  gridiron_sources(sources . EXCLUDE_DIRS ${arg_EXCLUDE_DIRS})
  gridiron_static_library(${name} "${sources}" ${arg_UNPARSED_ARGUMENTS})
endfunction()

# gridiron_folder_library(NAME FOLDER DEPS...): the library of one source folder of the game
# layer, over the libraries named. A folder not begun yet gives an empty library.
function(gridiron_folder_library name folder)
  gridiron_sources(sources ${folder})
  gridiron_static_library(${name} "${sources}" ${ARGN})
endfunction()

# gridiron_test_folder(NAME LIBS... [EXCLUDE_DIRS DIR...]): one GoogleTest executable of every .cpp in the folder.
# Subfolders listed after EXCLUDE_DIRS are test folders of their own.
function(gridiron_test_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE_DIRS")
  gridiron_sources(sources . EXCLUDE_DIRS ${arg_EXCLUDE_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  gridiron_link(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GRIDIRON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
