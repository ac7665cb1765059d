// A folder that includes one above it: the layer check must refuse this tree.
#include "journal/journal.hpp"
