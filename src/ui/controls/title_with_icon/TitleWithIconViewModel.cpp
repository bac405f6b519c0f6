#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
