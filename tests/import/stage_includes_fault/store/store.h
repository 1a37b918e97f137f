// The store reaching into a later stage.
#include "order/entry_order.h"
