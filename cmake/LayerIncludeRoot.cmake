# zor2_layer_include_root(TARGET FOLDER...) gives the library TARGET an include
# root of its own that holds only FOLDER... (paths under the source root, as
# includes spell them). A layer then sees its own headers and, through the
# libraries it links, those of the layers below it; including a header of a
# layer above it fails to compile.
function(zor2_layer_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made anew on each configure, so that a folder dropped from a layer
  # leaves no link behind.
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
