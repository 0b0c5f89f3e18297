# The power status comes from UPower over the system bus where it runs.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(ampelle_platform PUBLIC Qt6::DBus)
# The X server's own protocol: the window states Qt's flags do not carry
# are set on Qt's connection, and the display is checked before Qt starts,
# which would abort without one.
# The X library tells the name of the display Qt opened.
find_package(X11 REQUIRED COMPONENTS xcb)
target_link_libraries(ampelle_platform PUBLIC X11::xcb X11::X11)
# Where the Wayland client library and its scanner are at hand, the meter and
# the message strips can stand on a compositor's overlay layer as layer
# surfaces (platform/linux/wayland/). The protocol's code is generated at
# build time from its XML, kept in the tree, and from xdg-shell's
# (wayland-protocols), whose popups it names. Without them every window goes
# through Qt.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(AMPELLE_WAYLAND_CLIENT QUIET IMPORTED_TARGET wayland-client)
  pkg_get_variable(AMPELLE_WAYLAND_PROTOCOLS wayland-protocols pkgdatadir)
endif()
find_program(AMPELLE_WAYLAND_SCANNER wayland-scanner)
set(xdg_shell_xml ${AMPELLE_WAYLAND_PROTOCOLS}/stable/xdg-shell/xdg-shell.xml)
if(AMPELLE_WAYLAND_CLIENT_FOUND AND AMPELLE_WAYLAND_SCANNER AND AMPELLE_WAYLAND_PROTOCOLS AND EXISTS ${xdg_shell_xml})
  enable_language(C)
  set(protocol_out ${CMAKE_BINARY_DIR}/generated/wayland)
  foreach(xml ${CMAKE_CURRENT_LIST_DIR}/wayland/protocols/wlr-layer-shell-unstable-v1.xml ${xdg_shell_xml})
    get_filename_component(name ${xml} NAME_WE)
    add_custom_command(
      OUTPUT ${protocol_out}/${name}-client-protocol.h ${protocol_out}/${name}-protocol.c
      COMMAND ${CMAKE_COMMAND} -E make_directory ${protocol_out}
      COMMAND ${AMPELLE_WAYLAND_SCANNER} client-header ${xml} ${protocol_out}/${name}-client-protocol.h
      COMMAND ${AMPELLE_WAYLAND_SCANNER} private-code ${xml} ${protocol_out}/${name}-protocol.c
      DEPENDS ${xml}
      VERBATIM)
    target_sources(ampelle_platform PRIVATE ${protocol_out}/${name}-client-protocol.h ${protocol_out}/${name}-protocol.c)
  endforeach()
  target_include_directories(ampelle_platform PRIVATE ${protocol_out})
  target_compile_definitions(ampelle_platform PRIVATE AMPELLE_WAYLAND_CLIENT)
  target_link_libraries(ampelle_platform PUBLIC PkgConfig::AMPELLE_WAYLAND_CLIENT)
else()
  message(STATUS "Without wayland-client, wayland-scanner and wayland-protocols: no layer surfaces on Wayland")
endif()
