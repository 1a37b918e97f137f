#pragma once

// Everything the program's windows are written against, in one include.

#include "accelerators.h"
#include "accessibility.h"
#include "control_wrappers.h"
#include "cstring.h"
#include "dc.h"
#include "descriptor_watch.h"
#include "dialog.h"
#include "file_dialog.h"
#include "geometry.h"
#include "menu.h"
#include "message_box.h"
#include "property_sheet.h"
#include "runtime_class.h"
#include "text_length.h"
#include "win_app.h"
#include "win_messages.h"
#include "win_styles.h"
#include "win_types.h"
#include "wnd.h"
