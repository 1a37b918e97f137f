# vordana_compile_resources(<target> <script.rc> [DEPENDS <file>...])
#
# Compiles a resource script with vordana-rc into C++ tables and adds the
# generated source to <target>. At start-up the generated source calls
# RegisterResources() with its table, from a static initialiser.
#
# The build already reruns vordana-rc when the script or any file it read
# changes (vordana-rc writes a depfile); DEPENDS names further files to
# depend on, relative to the current source folder.
#
# Call it in the folder that defines <target>. Give it an executable, a
# shared library or an OBJECT library: from a static library the linker
# drops the generated object, which nothing refers to, and with it the
# registration.

# resource_types.h, which the generated source includes.
get_filename_component(VORDANA_RESOURCE_TYPES_DIR "${CMAKE_CURRENT_LIST_DIR}/../platform" ABSOLUTE)

function(vordana_compile_resources target script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vordana_compile_resources: unexpected arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    message(WARNING "vordana_compile_resources: ${target} is a static library; "
                    "the linker may drop the resources' registration")
  endif()

  get_filename_component(script_path "${script}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(name "${script}" NAME_WE)
  set(output_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set(output "${output_dir}/${name}.cpp")
  set(depfile "${output_dir}/${name}.d")
  file(MAKE_DIRECTORY "${output_dir}")

  set(depends)
  foreach(file IN LISTS arg_DEPENDS)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND depends "${file}")
  endforeach()

  add_custom_command(
    OUTPUT "${output}"
    COMMAND vordana-rc --depfile "${depfile}" "${script_path}" "${output}"
    DEPENDS vordana-rc "${script_path}" ${depends}
    DEPFILE "${depfile}"
    COMMENT "Compiling resource script ${script}"
    VERBATIM
  )
  target_sources(${target} PRIVATE "${output}")
  set_source_files_properties("${output}" PROPERTIES INCLUDE_DIRECTORIES "${VORDANA_RESOURCE_TYPES_DIR}")
endfunction()
