/*
 * Answers questions about the machine from Linux system files, SDL and the list of network
 * interfaces. The description is gathered once, at construction, while the network state and local
 * address are looked up afresh on each call through the same interface filter. Joystick support is
 * optional: if its subsystem does not start, vibration does nothing.
 */
#include "host/system/DesktopDevice.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace {

std::string FirstLine(const char* file) {
    std::string line;
    // A file that is missing or unreadable gives an empty line, which callers treat as unknown.
    std::getline(std::ifstream(file), line);
    return line;
}

// A hash, since the machine's own identifier is not ours to pass on.
std::string Identifier(const std::string& hostName) {
    constexpr uint64_t FnvBasis = 0xcbf29ce484222325, FnvPrime = 0x100000001b3;
    const std::string machine = FirstLine("/etc/machine-id");
    uint64_t hash = FnvBasis;
    // This is FNV-1a: xor first, then multiply, wrapping at 64 bits. The cast keeps bytes above
    // 127 from being sign-extended. Changing the prefix or the order would give every machine a
    // new identifier.
    for (const char letter : "inkfist " + (machine.empty() ? hostName : machine))
        hash = (hash ^ uint8_t(letter)) * FnvPrime;
    return fmt::format("{:016x}", hash);
}

DeviceInfo Describe(float dpi) {
    utsname system{};
    uname(&system);
    DeviceInfo info{Identifier(system.nodename),
                    FirstLine("/sys/class/dmi/id/product_name"),
                    fmt::format("{} {}", system.sysname, system.release),
                    "en",
                    "",
                    dpi};
    if (info.model.empty()) info.model = system.machine;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The first locale is the preferred one. A one-letter language such as "C" names no real
        // language, so "en" stays.
        if (locales->language && SDL_strlen(locales->language) > 1) info.language = locales->language;
        if (locales->language && locales->country) info.region = locales->country;
        SDL_free(locales);
    }
    return info;
}

bool LeadsOutside(const ifaddrs& interface) {
    // Comparing all three flags at once demands up and running, and rules out loopback.
    const unsigned flags = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    if (!interface.ifa_addr || flags != (IFF_UP | IFF_RUNNING)) return false;
    if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
    // A link-local IPv6 address exists even without a router, so it proves no way out.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

template <class Visit>
void VisitOutwardInterfaces(Visit visit) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return;
    // The list has an entry per address, so an interface with both IPv4 and IPv6 can be visited
    // twice.
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next)
        if (LeadsOutside(*interface)) visit(*interface);
    freeifaddrs(interfaces);
}

bool IsMobile(std::string_view interfaceName) {
    return interfaceName.starts_with("ww") || interfaceName.starts_with("rmnet");
}

}  // namespace

DesktopDevice::DesktopDevice(float dpi)
    : mInfo(Describe(dpi)), mHasJoysticks(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

DesktopDevice::~DesktopDevice() {
    if (mHasJoysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

Reachability DesktopDevice::Network() const {
    Reachability best = Reachability::NotReachable;
    VisitOutwardInterfaces([&best](const ifaddrs& interface) {
        // With several interfaces the greatest value wins, so the result relies on the order of
        // Reachability's enumerators.
        best = std::max(best, IsMobile(interface.ifa_name) ? Reachability::Mobile : Reachability::LocalArea);
    });
    return best;
}

std::string DesktopDevice::LocalAddress() const {
    std::string address;
    VisitOutwardInterfaces([&address](const ifaddrs& interface) {
        if (address.empty() && interface.ifa_addr->sa_family == AF_INET)
            address = inet_ntoa(reinterpret_cast<const sockaddr_in*>(interface.ifa_addr)->sin_addr);
    });
    return address;
}

void DesktopDevice::Vibrate(float strength, float seconds) {
    // Clamped before the conversion, as a value beyond 16 bits would not fit; 0.5 gives 32767.
    const auto level = Uint16(Clamp01(strength) * SDL_MAX_UINT16);
    for (int index = 0; mHasJoysticks && index < SDL_NumJoysticks(); ++index) {
        // Left open, or the rumble would end at once; SDL closes them with its subsystem.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // Opened only if it is not open yet, so repeated calls do not pile up references.
        if (!joystick) joystick = SDL_JoystickOpen(index);
        if (joystick) SDL_JoystickRumble(joystick, level, level, Uint32(seconds * 1000));
    }
}

bool DesktopDevice::MayOpen(std::string_view address) {
    constexpr std::string_view Schemes[] = {"https://", "http://", "mailto:", "market://"};
    return std::ranges::any_of(Schemes, [address](std::string_view scheme) { return address.starts_with(scheme); });
}

void DesktopDevice::OpenUrl(const std::string& address) {
    if (address.empty()) return;
    // The scheme is checked first, so SDL is not asked to open a refused address.
    if (!MayOpen(address) || SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}", address);
}
