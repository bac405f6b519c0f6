#include "ui/shell/spine/RootFrameLarge.h"
