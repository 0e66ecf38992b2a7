# Shared compile settings and small helpers so that every subsystem is declared the same way.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

function(tarvelo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TARVELO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tarvelo_library(NAME SOURCES ... LIBS ...): a static library of one subsystem folder.
function(tarvelo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tarvelo_warnings(${name})
endfunction()

# tarvelo_place_pricedb_converter(TARGET): the price database converter beside TARGET's
# executable, where opening a price database looks for it. One copy per output folder, renewed
# whenever the converter is rebuilt.
function(tarvelo_place_pricedb_converter target)
  set(destination ${CMAKE_CURRENT_BINARY_DIR}/tarvelo-pricedb-convert)
  string(MAKE_C_IDENTIFIER "${CMAKE_CURRENT_BINARY_DIR}" folder_id)
  set(copy_target place_pricedb_converter_${folder_id})
  if(NOT TARGET ${copy_target})
    add_custom_command(OUTPUT ${destination}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarvelo-pricedb-convert> ${destination}
      DEPENDS tarvelo-pricedb-convert VERBATIM)
    add_custom_target(${copy_target} DEPENDS ${destination})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()

# The web engine's library (not this project) deletes some objects through a type of another size;
# AddressSanitizer lets that pass in the tests that run it. Its leaks are suppressed by library.
set(TARVELO_WEB_ENGINE_SANITIZER_OPTIONS "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")

# tarvelo_test(NAME [WEB_ENGINE] SOURCES ... LIBS ...): one GoogleTest executable, run offscreen by
# ctest; WEB_ENGINE for tests that show web pages.
function(tarvelo_test name)
  cmake_parse_arguments(ARG "WEB_ENGINE" "" "SOURCES;LIBS" ${ARGN})
  set(sanitizer_options "")
  if(ARG_WEB_ENGINE)
    set(sanitizer_options ${TARVELO_WEB_ENGINE_SANITIZER_OPTIONS})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TARVELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TARVELO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  tarvelo_warnings(${name})
  tarvelo_place_pricedb_converter(${name})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "${sanitizer_options}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarvelo_bench(NAME SOURCES ... LIBS ...): a Google Benchmark executable, run by hand.
function(tarvelo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  tarvelo_warnings(${name})
  tarvelo_place_pricedb_converter(${name})
endfunction()

# tarvelo_fuzz(NAME SOURCES ... LIBS ...): a libFuzzer target (clang only, -DTARVELO_FUZZ=ON).
function(tarvelo_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# tarvelo_painted_pictures(TARGET PAINTER CATALOGUE PREFIX): our own PAINTER tool draws, at build
# time, the pictures whose file names the header CATALOGUE lists, so that the list lives in one
# place; they are compiled into TARGET as the resources ":/PREFIX/<file name>".
function(tarvelo_painted_pictures target painter catalogue prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  file(STRINGS ${catalogue} picture_lines REGEX "\"[a-z0-9_]+\\.(png|jpg)\"")
  set(picture_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  set(picture_paths "")
  foreach(line IN LISTS picture_lines)
    string(REGEX MATCH "[a-z0-9_]+\\.(png|jpg)" picture ${line})
    list(APPEND picture_paths ${picture_dir}/${picture})
  endforeach()
  add_custom_command(OUTPUT ${picture_paths}
    COMMAND ${painter} ${picture_dir}
    DEPENDS ${painter}
    COMMENT "Painting the pictures of ${target}")
  qt_add_resources(${target} ${prefix}_pictures
    PREFIX /${prefix} BASE ${picture_dir} FILES ${picture_paths})
endfunction()

# tarvelo_embed_module(TARGET MODULE HEADER FUNCTION): the file of the MODULE library target
# assembled into TARGET, its bytes handed out by tarvelo::FUNCTION(), which HEADER declares. A
# module travels inside the program file this way, so that a self-update, which replaces the
# program file alone, brings the module of its own build.
function(tarvelo_embed_module target module header function)
  get_target_property(module_folder ${module} LIBRARY_OUTPUT_DIRECTORY)
  set(module_name ${module}.so)
  set(module_file ${module_folder}/${module_name})
  set(module_header ${header})
  set(module_function ${function})
  string(MAKE_C_IDENTIFIER "tarvelo_${module}_module" module_symbol)
  set(embedded ${CMAKE_CURRENT_BINARY_DIR}/embedded_${module_symbol}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_module.cpp.in ${embedded} @ONLY)
  # The assembler reads the module: the source is taken in again whenever the module changes
  # (ccache does not cache a source that includes a file this way).
  set_source_files_properties(${embedded} PROPERTIES OBJECT_DEPENDS ${module_file})
  target_sources(${target} PRIVATE ${embedded})
  add_dependencies(${target} ${module})
endfunction()
