/*
 * Creates both shared objects on first use; the services start out as pointers into the one
 * recording object.
 */
#include "platform/system/Services.h"

#include "platform/system/RecordingServices.h"

namespace rz {

RecordingServices& RecordingServices::Current() {
    static RecordingServices services;
    return services;
}

Services& Services::Current() {
    static Services services = RecordingServices::Current().AsServices();
    return services;
}

}  // namespace rz
