/*
 * Reports a repeated singleton under its dynamic class, which typeid reads through the base.
 */
#include "foundation/Singleton.h"

#include "platform/base/TypeName.h"
#include "platform/system/Log.h"

namespace rz {

void SingletonBase::LogAlreadyCreated() const {
    Log::Error("Singleton {} already created!", TypeName(typeid(*this)));
}

}  // namespace rz
