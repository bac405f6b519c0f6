/*
 * Runs the client's program and returns its exit code to the system.
 */
#include "app/ClientProgram.h"

int main(int argc, char** argv) {
    Korvid::ClientProgram program(argc, argv);
    return program.Run();
}
