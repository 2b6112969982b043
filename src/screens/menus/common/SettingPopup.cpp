#include "screens/menus/common/SettingPopup.h"

#include <fmt/core.h>

#include "app/ScreenIds.h"
#include "battle/Haptics.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "services/Settings.h"

REGISTER_COMPONENT(SettingPopup);

namespace {

constexpr float KnobOn = 0, KnobOff = 0.5f;
constexpr float KnobSeconds = 0.25f;
constexpr float PulseGapSeconds = 0.1f;
constexpr size_t ShortIdLength = 6;
constexpr const char* ProductName = "Inkfist";

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.';
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

// Empty when the build names no address.
std::string FeedbackMailLink() {
    const Settings& settings = Settings::Get();
    if (settings.feedbackMail.empty()) return {};
    const DeviceInfo device = GetPlatform().device.Info();
    const std::string body = fmt::format(
        "Feedback Version {0}...\n\n\n\n{1}\nWe'd love to know how we make {2} better.\n\n{1}\nSent from {3}\nId: {4}",
        settings.version, "-------------------------------", ProductName, device.model,
        device.identifier.substr(0, ShortIdLength));
    return fmt::format("mailto:{}?subject={}&body={}", EscapeForUrl(settings.feedbackMail),
                       EscapeForUrl("[FB] Feedback User"), EscapeForUrl(body));
}

void ChangeSound(float volume) {
    GameData::I().SetSoundStatus(volume);
    AudioManager::I().GetVolumeSound(GameData::I().GetSoundStatus());
}

void ChangeMusic(float volume) {
    GameData::I().SetMusicStatus(volume);
    AudioManager::I().GetVolumeMusic(GameData::I().GetMusicStatus());
}

}  // namespace

void SettingPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("BackButton", BackButton);
    fields.Add("ButtonHelp", ButtonHelp);
    fields.Add("SoundSlider", SoundSlider);
    fields.Add("MusicSlider", MusicSlider);
    fields.Add("VabrationSlider", VabrationSlider);
    fields.Add("VabrationButton", VabrationButton);
    fields.Add("FanpageButton", FanpageButton);
    fields.Add("FeedbackButton", FeedbackButton);
    fields.Add("PrivatePolicyButton", PrivatePolicyButton);
    fields.Add("TermButton", TermButton);
}

void SettingPopup::Awake() {
    BindButton(BackButton, this, &SettingPopup::Pop, MenuSoundIndex::BACK);
    BindButton(ButtonHelp, this, [] { CanvasManager::Push(ScreenIds::UIPopupControl); });
    BindButton(VabrationButton, this, &SettingPopup::ChangeVibration);
    SoundSlider->onValueChanged.Subscribe(this, ChangeSound);
    MusicSlider->onValueChanged.Subscribe(this, ChangeMusic);

    const Settings& settings = Settings::Get();
    BindLink(FanpageButton, settings.fanPageUrl);
    BindLink(PrivatePolicyButton, settings.privacyPolicyUrl);
    BindLink(TermButton, settings.termsOfUseUrl);
    BindLink(FeedbackButton, FeedbackMailLink());
}

// A link without an address shows that it leads nowhere.
void SettingPopup::BindLink(Ref<Button> button, const std::string& address) {
    SetInteractable(*button, !address.empty());
    BindButton(button, this, [address] { GetPlatform().device.OpenUrl(address); });
}

void SettingPopup::Init(const ScreenParams&) {
    SoundSlider->SetValue(GameData::I().GetSoundStatus());
    MusicSlider->SetValue(GameData::I().GetMusicStatus());
    ShowVibration();
}

void SettingPopup::HandleSafeChoice() { BackButton->Press(); }

void SettingPopup::ChangeVibration() {
    const bool on = !GameData::I().GetVibrationStatus();
    GameData::I().SetVibrationStatus(on);
    if (on) {
        VibrateLightly();
        After(PulseGapSeconds, VibrateLightly);
    }
    ShowVibration();
}

void SettingPopup::ShowVibration() {
    Tween::KillAll(*VabrationSlider);
    WidgetTween::Slide(*VabrationSlider, GameData::I().GetVibrationStatus() ? KnobOn : KnobOff, KnobSeconds)
        .SetEase(Ease::InOutQuad);
}
