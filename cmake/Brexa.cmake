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

# ---------------------------------------------------------------------------------------------
# The private database server (scripts/db): its socket folder, for tests run by ctest directly.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/db env OUTPUT_VARIABLE brexa_db_env
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT brexa_db_env MATCHES "PGHOST=([^ ]+)")
  message(FATAL_ERROR "scripts/db env gave no PGHOST: ${brexa_db_env}")
endif()
set(BREXA_PGHOST ${CMAKE_MATCH_1})

# ---------------------------------------------------------------------------------------------
# Build time: the cost of compiling should grow with the module's own code, not with the Qt
# headers each unit includes. brexa_setup_build() runs before the subsystem folders are added,
# brexa_finish_targets() after; between them every target is made as usual.
#
# Precompiled headers. Two compiled header sets serve every target (CMake's REUSE_FROM):
#   brexa_pch       Qt, libpq and the standard library (cmake/pch/brexa_pch.h), for every target
#                   that uses Qt; compiled with QT_CORE_LIB only, as GCC accepts a compiled header
#                   where the unit defines more macros than it, never fewer
#   brexa_test_pch  the same and QtTest with the test registration (tests/support/testregistry.h),
#                   for the test classes, which all see the same Qt modules
# GCC only: clang refuses a compiled header made with other macros.
# Unity builds: the units of a library or program are compiled in batches of 8, so each batch
# reads the compiled header once; names at file scope (anonymous namespaces too) must therefore
# be unique within a library, and a unit that cannot share a batch sets SKIP_UNITY_BUILD_INCLUSION.
# moc reads only the file it is given (cmake/moc.in).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  option(BREXA_PCH "Precompiled headers" ON)
else()
  set(BREXA_PCH OFF)
endif()
option(BREXA_UNITY "Compile the units of a library in batches" ON)
# Test classes are long tables of cases: the optimiser costs three times their parsing and buys a
# test run nothing (the tests wait on the server). Line tables are kept for a failing test's trace.
set(BREXA_TEST_COMPILE_OPTIONS $<$<COMPILE_LANGUAGE:CXX>:-O0> $<$<COMPILE_LANGUAGE:CXX>:-g1>)

# The Qt modules every test class sees, so QTEST_MAIN makes the same application object in each
# and one compiled header fits them all.
set(BREXA_TEST_QT Qt6::Widgets Qt6::Network)

# ccache keys a compiled header by its preprocessed text, which shows no #define: a header
# holding a key made of the headers' content, compiled in first, puts a change of one of our
# macros into that text. Sets <var> to that header (nothing without a compiler launcher).
function(_brexa_pch_key name var)
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  set(key "${Qt6_VERSION}")
  foreach(f IN LISTS ARGN)
    file(SHA256 ${f} h)
    string(APPEND key ${h})
  endforeach()
  string(SHA256 key "${key}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}
       CONTENT "// The content of a precompiled header set (cmake/Brexa.cmake).\ninline constexpr char brexaPchKey[] = \"${key}\";\n")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(${var} ${CMAKE_BINARY_DIR}/${name} PARENT_SCOPE)
endfunction()

function(brexa_setup_build)
  # Linking the module, the host and the test binaries with their debug information is a good
  # part of a build: the toolchain's faster linker when it has one (lld, else gold).
  include(CheckLinkerFlag)
  foreach(ld lld gold)
    check_linker_flag(CXX -fuse-ld=${ld} BREXA_LINKER_${ld})
    if(BREXA_LINKER_${ld})
      add_link_options(-fuse-ld=${ld})
      break()
    endif()
  endforeach()

  # QtTest's own paths of a test's folders would make each test's macros differ; a test finds its
  # data beside its source (QFINDTESTDATA) without them.
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  set(BREXA_MOC ${moc})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.in ${CMAKE_BINARY_DIR}/moc @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)

  if(BREXA_UNITY)
    set(CMAKE_UNITY_BUILD ON PARENT_SCOPE)
    # In a batch every unit is an included file, where GCC warns of a class holding a type of
    # the unit's anonymous namespace; within one unit that is sound.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
    endif()
  endif()

  if(NOT BREXA_PCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache preprocesses a unit on a compiled header only when it can see which header that is.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
  _brexa_pch_key(brexa_pch_key.h pchKey ${CMAKE_SOURCE_DIR}/cmake/pch/brexa_pch.h)
  _brexa_pch_key(brexa_test_pch_key.h testPchKey ${CMAKE_SOURCE_DIR}/cmake/pch/brexa_pch.h
                 ${CMAKE_SOURCE_DIR}/tests/support/testregistry.h ${CMAKE_SOURCE_DIR}/tests/support/testrun.h)

  add_library(brexa_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp)
  # The header sets hold no class of their own: nothing for moc to do.
  set_target_properties(brexa_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(brexa_pch PRIVATE Qt6::Core)
  target_include_directories(brexa_pch SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
                             $<TARGET_PROPERTY:PkgConfig::PQ,INTERFACE_INCLUDE_DIRECTORIES>)
  target_precompile_headers(brexa_pch PRIVATE ${pchKey} ${CMAKE_SOURCE_DIR}/cmake/pch/brexa_pch.h)

  add_library(brexa_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp)
  set_target_properties(brexa_test_pch PROPERTIES AUTOMOC OFF)
  target_compile_options(brexa_test_pch PRIVATE ${BREXA_TEST_COMPILE_OPTIONS})
  target_link_libraries(brexa_test_pch PRIVATE Qt6::Test ${BREXA_TEST_QT} PkgConfig::PQ)
  target_precompile_headers(brexa_test_pch PRIVATE ${testPchKey} ${CMAKE_SOURCE_DIR}/cmake/pch/brexa_pch.h
                            <QtTest/QtTest> ${CMAKE_SOURCE_DIR}/tests/support/testregistry.h)
endfunction()

# True when the target links Qt, directly or through the libraries it links.
function(_brexa_uses_qt target out)
  get_property(known GLOBAL PROPERTY _brexa_uses_qt_${target} SET)
  if(known)
    get_property(v GLOBAL PROPERTY _brexa_uses_qt_${target})
    set(${out} ${v} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY _brexa_uses_qt_${target} FALSE)
  set(v FALSE)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${target} LINK_LIBRARIES)
  endif()
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^Qt6::")
      set(v TRUE)
      break()
    endif()
    if(NOT lib MATCHES "[$<>]" AND TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        _brexa_uses_qt(${lib} sub)
        if(sub)
          set(v TRUE)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _brexa_uses_qt_${target} ${v})
  set(${out} ${v} PARENT_SCOPE)
endfunction()

function(_brexa_targets_of dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _brexa_targets_of(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called at the end of the top CMakeLists, so a new subsystem folder gets all this without asking:
# every target runs moc on its own files only, and every C++ target that uses Qt and brings no
# compiled header of its own reuses brexa_pch.
function(brexa_finish_targets)
  _brexa_targets_of(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc
                                            AUTOMOC_COMPILER_PREDEFINES OFF)
    endif()

    if(NOT BREXA_PCH OR t MATCHES "^brexa_(test_)?pch$")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(off ${t} DISABLE_PRECOMPILE_HEADERS)
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    _brexa_uses_qt(${t} qt)
    if(own OR reuse OR off OR NOT sources OR NOT qt)
      continue()
    endif()
    target_precompile_headers(${t} REUSE_FROM brexa_pch)
    # GCC takes a compiled header only for units compiled as it was: position-independent code
    # for a shared object, which suits a program too.
    if(type STREQUAL "EXECUTABLE")
      set_target_properties(${t} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${t} PRIVATE -fPIC)
    endif()
  endforeach()
endfunction()

# ---------------------------------------------------------------------------------------------
# brexa_add_test(<name> SOURCES <files...> LIBS <targets...> [DATABASE] [ALONE])
# One QtTest class, registered with CTest as <name>. Screens run on Qt's offscreen platform.
# DATABASE marks a test that needs the private server (scripts/db); it gets its own copy of the
# template database through brexa_testsupport.
#
# The classes of one area (the first folder below tests/) are linked into one binary,
# tests_<area>, and their units are compiled together in batches (brexa_finish_tests): <name>
# gathers what the test asks for, which the usual target_* commands may extend, and CTest runs
# `tests_<area> <class>`. QTEST_MAIN and its kin register the class by its name instead of defining
# main() (tests/support/testregistry.h), so class names are unique within an area. ALONE keeps the
# test's units out of the batches (a using-directive or file-scope names it cannot share). A test
# without one of those lines gets a binary of its own.
function(brexa_add_test name)
  cmake_parse_arguments(T "DATABASE;ALONE" "" "SOURCES;LIBS" ${ARGN})
  set(class "")
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(path ${src} ABSOLUTE)
    if(EXISTS ${path})
      file(STRINGS ${path} mains REGEX "QTEST_(GUILESS_|APPLESS_)?MAIN[ \t]*\\(")
      if(mains MATCHES "QTEST_[A-Z_]*MAIN[ \t]*\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\)")
        set(class ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()

  if(class)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area "${rel}")
    if(area STREQUAL "" OR area STREQUAL "..")
      set(area misc)
    endif()
    set(suite tests_${area})
    if(NOT TARGET ${suite})
      add_executable(${suite} ${CMAKE_SOURCE_DIR}/tests/support/testmain.cpp)
      target_include_directories(${suite} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
      set_target_properties(${suite} PROPERTIES AUTOMOC OFF DISABLE_PRECOMPILE_HEADERS ON
                                                RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    endif()
    # <name> only gathers what the test asks for (its sources, libraries, definitions, folders);
    # brexa_finish_tests() compiles the area's tests together in batches.
    set(sources)
    foreach(src IN LISTS T_SOURCES)
      get_filename_component(path ${src} ABSOLUTE)
      list(APPEND sources ${path})
    endforeach()
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
    if(T_ALONE)
      set_property(GLOBAL APPEND PROPERTY _brexa_tests_alone ${sources})
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE brexa_testsupport ${T_LIBS})
    set_property(GLOBAL APPEND PROPERTY _brexa_suites ${suite})
    set_property(GLOBAL APPEND PROPERTY _brexa_suite_${suite} ${name})
    add_test(NAME ${name} COMMAND ${suite} ${class} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  else()
    add_executable(${name} ${T_SOURCES})
    target_compile_options(${name} PRIVATE ${BREXA_TEST_COMPILE_OPTIONS})
    if(BREXA_PCH)
      target_precompile_headers(${name} REUSE_FROM brexa_test_pch)
      set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${name} PRIVATE -fPIC)
    endif()
    target_link_libraries(${name} PRIVATE brexa_testsupport ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
  # Tests run where they were compiled: QFINDTESTDATA finds a test's data beside its source through
  # the source's path as the compiler saw it, which ccache may have made relative to that folder.
  set(env "QT_QPA_PLATFORM=offscreen;PGHOST=${BREXA_PGHOST}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  if(T_DATABASE)
    set_tests_properties(${name} PROPERTIES LABELS database)
  endif()
  if(DEFINED BREXA_TEST_COST_${name})
    set_tests_properties(${name} PROPERTIES COST ${BREXA_TEST_COST_${name}})
  endif()
endfunction()

# Rough run times (seconds, one of two cores) of the longest tests. CTest starts the costliest
# first, so a fresh build, which has no timings of its own yet, does not end on a long test running
# alone; after a run CTest's own timings take over.
set(BREXA_TEST_COSTS tst_externo_notas=50 tst_externo_itens=50 tst_gbimpressao=40 tst_notasentrada_detalhe=30
                     tst_externo_cartas=20 tst_externo_layout=18 tst_externo_edocs=17 tst_itens_entrada=15
                     tst_gbpropriedades=12 tst_externo_relatorios=12 tst_notasentrada_sql=11)
foreach(cost IN LISTS BREXA_TEST_COSTS)
  string(REPLACE "=" ";" cost "${cost}")
  list(GET cost 0 test)
  list(GET cost 1 seconds)
  set(BREXA_TEST_COST_${test} ${seconds})
endforeach()

# The test classes of each area compiled together: the units of all its tests in batches of
# BREXA_TEST_BATCH, each batch reading the compiled header once (about two seconds a unit saved),
# with the union of what the tests asked for. Names at file scope (anonymous namespaces too) are
# therefore unique within an area's tests, as within a library.
set(BREXA_TEST_BATCH 6 CACHE STRING "Test units compiled in one batch")
function(brexa_finish_tests)
  get_property(suites GLOBAL PROPERTY _brexa_suites)
  list(REMOVE_DUPLICATES suites)
  foreach(suite IN LISTS suites)
    get_property(tests GLOBAL PROPERTY _brexa_suite_${suite})
    set(lote ${suite}_units)
    set(sources)
    set(libs)
    set(defs)
    set(dirs)
    foreach(t IN LISTS tests)
      get_target_property(s ${t} SOURCES)
      list(APPEND sources ${s})
      get_target_property(l ${t} LINK_LIBRARIES)
      if(l)
        list(APPEND libs ${l})
      endif()
      get_target_property(d ${t} COMPILE_DEFINITIONS)
      if(d)
        list(APPEND defs ${d})
      endif()
      get_target_property(i ${t} INCLUDE_DIRECTORIES)
      if(i)
        list(APPEND dirs ${i})
      endif()
    endforeach()
    foreach(v sources libs defs dirs)
      list(REMOVE_DUPLICATES ${v})
    endforeach()
    add_library(${lote} OBJECT ${sources})
    get_property(alone GLOBAL PROPERTY _brexa_tests_alone)
    foreach(src IN LISTS sources)
      if(src IN_LIST alone)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    target_compile_options(${lote} PRIVATE ${BREXA_TEST_COMPILE_OPTIONS})
    target_link_libraries(${lote} PRIVATE ${libs})
    target_compile_definitions(${lote} PRIVATE ${defs})
    target_include_directories(${lote} PRIVATE ${dirs})
    set_target_properties(${lote} PROPERTIES UNITY_BUILD ${BREXA_UNITY} UNITY_BUILD_BATCH_SIZE ${BREXA_TEST_BATCH})
    if(BREXA_PCH)
      target_precompile_headers(${lote} REUSE_FROM brexa_test_pch)
      # moc's output for a test is included by the test's own unit; this one stays empty.
      set_source_files_properties(${CMAKE_BINARY_DIR}/tests/${lote}_autogen/mocs_compilation.cpp
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    else()
      target_compile_options(${lote} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/testregistry.h)
    endif()
    target_link_libraries(${suite} PRIVATE ${lote} ${libs})
  endforeach()
endfunction()

# brexa_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, never run by CTest.
function(brexa_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()
