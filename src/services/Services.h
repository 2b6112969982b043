// The outside services of a run. Unless a program hands in others before the first frame, they are the embedded
// ones, which need no account and no server. Every service answers on the main thread, never inside the call.
#pragma once

class AdService;
class AnalyticsService;
class AttributionService;
class RemoteConfigService;

struct Services {
    static const Services& Get();
    // Whatever is given must outlast the run; for what is not, the embedded service serves.
    static void Provide(const Services& given);

    AdService* ads = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AnalyticsService* analytics = nullptr;
    AttributionService* attribution = nullptr;
};
