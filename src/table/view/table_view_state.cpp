#include "table/view/table_view_state.h"
#include "table/view/table_engine.h"
