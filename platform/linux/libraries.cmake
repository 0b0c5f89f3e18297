# The power status comes from UPower over the system bus where it runs.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(ampelle_platform PUBLIC Qt6::DBus)
# The X server's own protocol: the window states Qt's flags do not carry
# are set on Qt's connection, and the display is checked before Qt starts,
# which would abort without one.
# The X library tells the name of the display Qt opened.
find_package(X11 REQUIRED COMPONENTS xcb)
target_link_libraries(ampelle_platform PUBLIC X11::xcb X11::X11)
