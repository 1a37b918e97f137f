// The one application object, which the entry point runs.

#include "dict_app.h"

CDictApp theApp;
