// The store reaching into a later stage.
#include "order/order.h"
