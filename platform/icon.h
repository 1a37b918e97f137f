#pragma once

// Icons: pictures loaded from the program's icon resources. An icon loaded
// once is shared by everything that loads it again and lives as long as
// the program, as resource icons do on the original platform.

#include "win_types.h"

#include <QIcon>
#include <QPixmap>

struct PlatformIcon
{
    QIcon icon;
    QPixmap pixmap;
};

// The icon of resource |id|, or null when there is none or it cannot be
// read.
HICON LoadIconResource(int id);
