# One static library per folder of src/: every .cpp and .h below the folder, except its subfolders
# that are targets of their own (EXCLUDE, paths below src/). Adding a file needs no CMake edit.
#
# A target sees only its own folder and the folders of the targets it links: each target publishes
# an include folder of its own in the build tree holding links to its sources, so a folder that
# includes one it does not depend on fails to compile, and a dependency cycle cannot be declared.
#
#   borealith_folder_library(borealith_view view EXCLUDE view/host DEPENDS borealith_platform Qt6::Gui)
function(borealith_folder_library name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS;PRIVATE_LIBS" ${ARGN})
  set(root ${CMAKE_SOURCE_DIR}/src)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${root}/${excluded}(/|$)")
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})

  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${includes})
  get_filename_component(parent ${includes}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT ARG_EXCLUDE)
    # The whole folder, even one that does not exist yet.
    file(CREATE_LINK ${root}/${folder} ${includes}/${folder} SYMBOLIC)
  else()
    # The folder's entries one by one, leaving out the excluded ones.
    file(MAKE_DIRECTORY ${includes}/${folder})
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/${folder}/*)
    foreach(entry ${entries})
      if(NOT entry IN_LIST ARG_EXCLUDE)
        file(CREATE_LINK ${root}/${entry} ${includes}/${entry} SYMBOLIC)
      endif()
    endforeach()
  endif()
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# One GoogleTest executable per tests/<folder> (tests/framing/views is tests_framing_views), linking
# the libraries it tests (LIBS) and the shared support, without the subfolders that are executables
# of their own (EXCLUDE). WIDGETS gives it a QApplication instead of a QGuiApplication; TEMPLATES
# hands the compositions every template family as the program does. A folder without tests is
# skipped.
function(borealith_tests folder)
  cmake_parse_arguments(ARG "WIDGETS;TEMPLATES" "" "LIBS;EXCLUDE" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${root}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target tests_${folder})
  add_executable(${target} ${sources})
  if(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE borealith_test_main_widgets)
  else()
    target_link_libraries(${target} PRIVATE borealith_test_main)
  endif()
  if(ARG_TEMPLATES)
    target_link_libraries(${target} PRIVATE borealith_test_templates)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} borealith_test_support)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES  # parameter values (which may hold pointers) never become part of a test name
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
