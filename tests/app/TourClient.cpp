// The client as the tour walks it: the product's own start-up, except that a desktop in dark mode gets the dark theme.
#include "app/ClientProgram.h"

int main(int argc, char** argv) {
    Korvid::ClientProgram program(argc, argv, {.SupportDarkTheme = true});
    return program.Run();
}
