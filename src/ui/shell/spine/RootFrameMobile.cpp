#include "ui/shell/spine/RootFrameMobile.h"
