#include "ui/controls/banner/BannerViewModel.h"
