/*
 * Copies the platform's service ports, or starts with default ones without them.
 */
#include "services/service_set.h"

namespace services {

Service_set::Service_set(platform::Platform& pf)
    : ports_(pf.services ? *pf.services : platform::ServicePorts{}),
      probe_url_(pf.settings.probe_url),
      notifications_(pf.log) {}

}  // namespace services
