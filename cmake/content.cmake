# The content pack beside the programs: a copy of content/ and what the generators in tools/art/ write.
add_custom_target(content ALL
  COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/assemble-content ${CMAKE_BINARY_DIR}/content
  COMMENT "Assembling the content pack")
