# ampelle_room(NAME [BELOW ROOM...]) makes the static library ampelle_NAME
# from the sources in the folder NAME/ (not its sub-folders) and links it to
# the rooms it stands on.
#
# A room's headers are included as "NAME/file.h". Each room publishes an
# include folder of its own that holds only a link named NAME to its source
# folder, so a library sees the headers of its own room and of the rooms it
# links, and no others. Where links cannot be made (some Windows set-ups) the
# source root serves every room instead, and only the link order keeps the
# direction.
function(ampelle_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "BELOW")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h)
  set(target ampelle_${name})
  add_library(${target} STATIC ${sources})

  set(include_root ${CMAKE_BINARY_DIR}/rooms/${name})
  file(MAKE_DIRECTORY ${include_root})
  if(NOT EXISTS ${include_root}/${name})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${name} ${include_root}/${name} RESULT linked SYMBOLIC)
    if(NOT linked EQUAL 0)
      set(include_root ${CMAKE_SOURCE_DIR})
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${include_root})

  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  foreach(below IN LISTS room_BELOW)
    target_link_libraries(${target} PUBLIC ampelle_${below})
  endforeach()
endfunction()
