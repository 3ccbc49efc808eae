# Shared build helpers of the module.

# Adds the listed folders that hold a CMakeLists.txt, so a subsystem joins the build by having one.
function(brexa_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every direct sub-folder that holds a CMakeLists.txt, in name order.
function(brexa_add_all_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The private database server (scripts/db): its socket folder, for tests run by ctest directly.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/db env OUTPUT_VARIABLE brexa_db_env
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT brexa_db_env MATCHES "PGHOST=([^ ]+)")
  message(FATAL_ERROR "scripts/db env gave no PGHOST: ${brexa_db_env}")
endif()
set(BREXA_PGHOST ${CMAKE_MATCH_1})

# brexa_add_test(<name> SOURCES <files...> LIBS <targets...> [DATABASE])
# One QtTest binary registered with CTest. Screens run on Qt's offscreen platform.
# DATABASE marks a test that needs the private server (scripts/db); it gets its own copy of the
# template database through brexa_testsupport.
function(brexa_add_test name)
  cmake_parse_arguments(T "DATABASE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test brexa_testsupport ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen;PGHOST=${BREXA_PGHOST}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  if(T_DATABASE)
    set_tests_properties(${name} PROPERTIES LABELS database)
  endif()
endfunction()

# brexa_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, never run by CTest.
function(brexa_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()
