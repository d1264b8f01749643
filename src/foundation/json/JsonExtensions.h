#pragma once

// Everything that an object needs to save and load itself. Whole files are in JsonFiles.h.
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
