#pragma once

// The free functions on lists, dictionaries, enumerations, vectors, texts and scene objects. Where a class has a
// member of the same name, call them as `rz::First(list)`.
#include "foundation/EnumOperations.h"
#include "foundation/SceneOperations.h"
#include "foundation/collections/DictionaryOperations.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "foundation/math/Randomness.h"
#include "foundation/math/Vectors.h"
#include "foundation/text/TextOperations.h"
