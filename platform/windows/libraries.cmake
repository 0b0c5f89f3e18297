# The one-instance guard's local pipe. On Linux it is a Unix socket of the
# program's own, which spares the program the network library and what
# that loads.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(ampelle_platform PUBLIC Qt6::Network)
