/*
 * Draws a card's countdown and movements from one elapsed time, which Begin shows at zero and
 * Advance moves on. The close button only sets a flag, even before the countdown ends; the caller
 * that advances the card reads it and takes the card down.
 */
#include "services/ads/AdCard.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(AdCard);

namespace {

constexpr float EntranceSeconds = 0.4f;
constexpr float PitchDelaySeconds = 0.2f;
constexpr float RayDegreesPerSecond = 14;
constexpr float SwayDegrees = 2;
constexpr float SwayRadiansPerSecond = 3;

float Entrance(float seconds) { return Eased(Ease::OutBack, seconds / EntranceSeconds); }

}  // namespace

void AdCard::Fields(FieldList& fields) {
    fields.Add("AdClose", AdClose);
    fields.Add("Status", Status);
    fields.Add("Progress", Progress);
    fields.Add("Finished", Finished);
    fields.Add("Rays", Rays);
    fields.Add("Star", Star);
    fields.Add("Pitch", Pitch);
}

void AdCard::Begin(bool rewarded) {
    mRewarded = rewarded;
    AdClose->onClick.Subscribe(this, [this] { mDismissed = true; });
    // A step of zero puts text, bar and scales in their starting state before the card is first
    // seen.
    Advance(0);
}

void AdCard::Advance(float seconds) {
    mElapsed += seconds;
    Status->SetText(StatusLine());
    Progress->fillAmount = Clamp01(mElapsed / CountdownSeconds);
    Finished->SetActive(HasRunItsCourse());
    Pose();
}

std::string AdCard::StatusLine() const {
    if (HasRunItsCourse()) return mRewarded ? "<color=green>Reward earned!</color>" : "Back to the game";
    // Rounded up, so the count reads 3 at the start and 1 at 2.4 seconds, and never shows 0.
    return fmt::format("{} in {}", mRewarded ? "Reward" : "Ad ends", int(std::ceil(CountdownSeconds - mElapsed)));
}

void AdCard::Pose() {
    Rays->SetLocalRotation(-mElapsed * RayDegreesPerSecond);
    Star->SetLocalScale(Entrance(mElapsed));
    Star->SetLocalRotation(std::sin(mElapsed * SwayRadiansPerSecond) * SwayDegrees);
    // Negative for the first 0.2 seconds, starting at -0.5 of the entrance's length.
    Pitch->SetLocalScale(Entrance(mElapsed - PitchDelaySeconds));
}
