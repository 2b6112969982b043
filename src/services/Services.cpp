/*
 * Hands out one shared set of service pointers, filling each that is still null with its embedded
 * service whenever the set is asked for.
 */
#include "services/Services.h"

#include "services/ads/HouseAds.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/remote/JsonRemoteConfig.h"

namespace {

RunLocal<Services> sServices;

template <class Embedded, class Service>
void DefaultTo(Service*& service) {
    // A pointer that was given is kept; only null ones are filled.
    if (!service) service = &World::Use<Embedded>();
}

}  // namespace

const Services& Services::Get() {
    DefaultTo<HouseAds>(sServices->ads);
    DefaultTo<JsonRemoteConfig>(sServices->remoteConfig);
    DefaultTo<LocalAnalytics>(sServices->analytics);
    DefaultTo<LocalAttribution>(sServices->attribution);
    return *sServices;
}

void Services::Provide(const Services& given) { *sServices = given; }
