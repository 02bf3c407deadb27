#include "table/view/table_view_state.h"
