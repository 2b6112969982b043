/*
 * Wires the buttons of the settings once, in Awake. Back closes the popup, help pushes another one
 * on top, and the four links share BindLink, which hands their address to the device. The feedback
 * link is a mailto address put together here from the build's settings and the device's data, so
 * it reaches BindLink like any web address.
 */
#include "screens/menus/common/SettingPopup.h"

#include <fmt/core.h>

#include "app/ScreenIds.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "services/Settings.h"

REGISTER_COMPONENT(SettingPopup);

namespace {

// An identifier shorter than this is used whole, since substr stops at the end of the string.
constexpr size_t ShortIdLength = 6;
constexpr const char* ProductName = "Inkfist";

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    // The loop variable is unsigned because std::isalnum is undefined for negative values, which
    // bytes above 127 would be in a signed char.
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.';
        // Each other byte becomes a percent sign and two hex digits: a space, 32, turns into %20
        // and a line break, 10, into %0A. A multi-byte character is escaped byte by byte.
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

// Empty when the build names no address.
std::string FeedbackMailLink() {
    const Settings& settings = Settings::Get();
    if (settings.feedbackMail.empty()) return {};
    const DeviceInfo device = GetPlatform().device.Info();
    // The arguments are numbered because the dashed line, {1}, appears twice. The text is escaped
    // as a whole afterwards, so it can hold plain line breaks here.
    const std::string body = fmt::format(
        "Feedback Version {0}...\n\n\n\n{1}\nWe'd love to know how we make {2} better.\n\n{1}\nSent from {3}\nId: {4}",
        settings.version, "-------------------------------", ProductName, device.model,
        device.identifier.substr(0, ShortIdLength));
    return fmt::format("mailto:{}?subject={}&body={}", EscapeForUrl(settings.feedbackMail),
                       EscapeForUrl("[FB] Feedback User"), EscapeForUrl(body));
}

}  // namespace

void SettingPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("BackButton", BackButton);
    fields.Add("ButtonHelp", ButtonHelp);
    fields.Add("FanpageButton", FanpageButton);
    fields.Add("FeedbackButton", FeedbackButton);
    fields.Add("PrivatePolicyButton", PrivatePolicyButton);
    fields.Add("TermButton", TermButton);
}

void SettingPopup::Awake() {
    BindButton(BackButton, this, &SettingPopup::Pop, MenuSoundIndex::BACK);
    BindButton(ButtonHelp, this, [] { CanvasManager::Push(ScreenIds::UIPopupControl); });

    const Settings& settings = Settings::Get();
    BindLink(FanpageButton, settings.fanPageUrl);
    BindLink(PrivatePolicyButton, settings.privacyPolicyUrl);
    BindLink(TermButton, settings.termsOfUseUrl);
    BindLink(FeedbackButton, FeedbackMailLink());
}

// A link without an address shows that it leads nowhere.
void SettingPopup::BindLink(Ref<Button> button, const std::string& address) {
    SetInteractable(*button, !address.empty());
    // The address is captured by copy: the reference may be to a temporary, as with the feedback
    // link, and is gone when the button is pressed.
    BindButton(button, this, [address] { GetPlatform().device.OpenUrl(address); });
}

void SettingPopup::HandleSafeChoice() { BackButton->Press(); }
