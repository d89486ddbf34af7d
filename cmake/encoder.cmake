# Runs the pages on the build machine and turns them into constant data.
file(GLOB_RECURSE FORM_SOURCES CONFIGURE_DEPENDS forms/*.cpp)
add_executable(encode_forms ${FORM_SOURCES})

add_custom_command(
  OUTPUT ${DRIVER_DATA} ${PLATFORM_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${OUTPUT_DIR}/generated
  COMMAND encode_forms ${DRIVER_DATA} ${PLATFORM_DATA}
  DEPENDS encode_forms
  COMMENT "Encoding the pages")
add_custom_target(generated ALL DEPENDS ${DRIVER_DATA} ${PLATFORM_DATA})
