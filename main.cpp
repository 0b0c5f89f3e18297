/*
 * Hands the command line to runApplication and exits with its result.
 */
#include "core/application.h"

int main(int argc, char **argv)
{
    return ampelle::runApplication(argc, argv);
}
