#include "ui/controls/snackbar/SnackbarViewModel.h"
