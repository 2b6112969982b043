#include "framework/promo/CPromoManager.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/NameHash.h"
#include "engine/base/Parse.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/core/JsonHelper.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"

namespace fs = std::filesystem;

inline namespace Corvane {

REGISTER_COMPONENT(CPromoManager);

namespace {

constexpr float DownloadTimeoutSeconds = 120;
constexpr const char* FullscreenTemplate = "UI/Parts/FullscreenVideo";

std::string FileName(int hash, const char* extension) { return fmt::format("{}.{}", hash, extension); }

// The name is a number, so no address can choose where its file goes. Empty for an address that is not fetched.
fs::path FileFor(const std::string& url, const char* extension) {
    const std::optional<std::string> name = Utility::GetUrlFilename(url);
    if (!IsWebAddress(url) || !name || name->empty()) return {};
    return Utility::GetSavePath() / FileName(NameHash(name->substr(0, name->find('.'))), extension);
}

// Whether the file has a name that `FileFor` could have given, and so is one of ours: the data folder may be the
// player's own, with videos of theirs in it.
bool IsPromoFile(const fs::path& file) {
    const std::string stem = file.stem().string();
    const std::optional<int> hash = ParseNumber<int>(stem);
    for (const char* extension : {CPromoManager::VideoFileExtension, CPromoManager::ImageFileExtension})
        if (hash && file.filename() == FileName(*hash, extension)) return true;
    return false;
}

bool IsThere(const fs::path& file) {
    std::error_code ignored;
    return is_regular_file(file, ignored);
}

void Delete(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

void CPromoManager::Fields(FieldList& fields) { fields.Add("ErrorWaitTime", ErrorWaitTime); }

bool CPromoManager::OnReceivePromoData(const std::string& json) {
    mDownloadThread.Stop();
    allPromoData.clear();
    const std::optional<std::vector<PromoData>> list = JsonHelper::getJsonArray<PromoData>(json);
    if (!list) return true;
    for (const PromoData& promo : *list) allPromoData.push_back(std::make_shared<PromoData>(promo));
    mDownloadThread = StartRoutine(CRDownloadAll());
    EventOnDataChanged.Raise();
    return true;
}

std::vector<CPromoManager::Promo> CPromoManager::EligibleAt(const std::string& location) const {
    const int stage = Preferences::GetInt(LEVEL_KEY);
    std::vector<Promo> eligible;
    for (const Promo& promo : allPromoData)
        if (promo->location == location && promo->max_stage <= stage) eligible.push_back(promo);
    return eligible;
}

std::vector<CPromoManager::Promo> CPromoManager::ReadyAt(const std::string& location) const {
    std::vector<Promo> ready = EligibleAt(location);
    // The files may have gone since they were downloaded.
    std::erase_if(ready, [](const Promo& promo) {
        return !IsThere(promo->VideoFileDownloaded) && !IsThere(promo->ImageFileDownloaded);
    });
    return ready;
}

bool CPromoManager::IsDataReady(const std::string& location) const { return !ReadyAt(location).empty(); }

CPromoManager::Promo CPromoManager::GetPromoDataForLocation(const std::string& location) const {
    const std::vector<Promo> ready = ReadyAt(location);
    return ready.empty() ? nullptr : Random::Pick(ready);
}

std::unique_ptr<VideoHandler> CPromoManager::PlayVideo(Ref<Image> holder, const std::string& location,
                                                       Action endCallback, RenderTarget target) {
    const Promo promo = GetPromoDataForLocation(location);
    return promo ? std::make_unique<VideoHandler>(holder, promo, std::move(endCallback), std::move(target)) : nullptr;
}

void CPromoManager::PlayVideoFullscreen(const std::string& location, Action callback, float safeStateWaitTime) {
    if (const Promo promo = GetPromoDataForLocation(location))
        StartRoutine(SimpleCRPlayPromo(promo, std::move(callback), safeStateWaitTime));
}

// The files of the promotions kept so far, each counted once however many promotions name it.
struct CPromoManager::Kept {
    std::set<fs::path> files;
    size_t bytes = 0;
    // A file would have taken them past `MaxStoredBytes`.
    bool full = false;
};

std::vector<fs::path> CPromoManager::StaleFiles(const Kept& kept) {
    std::vector<fs::path> stale;
    std::error_code ignored;
    for (const fs::path file : fs::directory_iterator(Utility::GetSavePath(), ignored))
        if (IsPromoFile(file) && IsThere(file) && !kept.files.contains(file)) stale.push_back(file);
    return stale;
}

// Only the first `MaxPromoCount` promotions of the list are downloaded, and of those only as many as fit into
// `MaxStoredBytes` together with the files already there. The promotion whose file would pass that bound is not kept,
// nor its other file, nor any promotion after it, even one that would fit: the download is cut off where it passes,
// and a file already there is counted whole. The files of the promotions not kept are deleted as stale, and their
// paths stay empty, so none of them is shown.
Routine CPromoManager::CRDownloadAll() {
    Delete(Utility::GetSavePath() / PromoTempFile);
    Kept kept;
    const size_t count = std::min(allPromoData.size(), MaxPromoCount);
    for (size_t index = 0; index < count; ++index) {
        const Promo& promo = allPromoData[index];
        // A promotion is shown only once both of its files have had their turn.
        Kept with = kept;
        fs::path video, image;
        co_await CRDownload(promo->videoUrl, VideoFileExtension, &with, &video);
        if (!with.full) co_await CRDownload(promo->imageUrl, ImageFileExtension, &with, &image);
        if (with.full) {
            Log::Warning("Only the first {} promotions fit into {} bytes", index, MaxStoredBytes);
            break;
        }
        kept = std::move(with);
        promo->VideoFileDownloaded = video;
        promo->ImageFileDownloaded = image;
    }
    for (const fs::path& file : StaleFiles(kept)) {
        Delete(file);
        co_await NextFrame();
    }
}

Routine CPromoManager::CRDownload(std::string url, const char* extension, Kept* kept, fs::path* downloaded) {
    const fs::path target = FileFor(url, extension);
    if (target.empty()) co_return;
    const Until mayDownload(
        [this] { return IsSafeToDownload() && GetPlatform().device.Network() == Reachability::LocalArea; });
    co_await mayDownload;

    const size_t room = MaxStoredBytes - kept->bytes;
    if (!IsThere(target)) {
        const HttpRequest request{url, Utility::GetSavePath() / PromoTempFile, std::min(MaxDownloadBytes, room),
                                  DownloadTimeoutSeconds};
        const std::shared_ptr<const HttpResponse> response = GetPlatform().http.Get(request);
        while (!response->done) co_await NextFrame();
        if (!response->Succeeded() || !Files::Rename(request.file, target)) {
            Delete(request.file);
            // Too long for the room left, rather than for any one file.
            kept->full = response->tooLong && request.maxBytes == room;
            if (kept->full) co_return;
            Log::Warning("A promotion's file could not be downloaded: {}", response->error);
            co_await Seconds(ErrorWaitTime);
            co_return;
        }
    }
    if (!kept->files.contains(target)) {
        // One whose size cannot be read counts as too large.
        std::error_code unreadable;
        const uintmax_t bytes = fs::file_size(target, unreadable);
        kept->full = unreadable || bytes > room;
        if (kept->full) co_return;
        kept->files.insert(target);
        kept->bytes += bytes;
    }
    *downloaded = target;
}

Routine CPromoManager::SimpleCRPlayPromo(Promo promo, Action callback, float safeStateWaitTime) {
    while (safeStateWaitTime > 0 && !IsSafeToShow()) co_await NextFrame();
    if (!IsSafeToShow()) {
        Log::Warning("Current state does not safe to show cross promo");
        co_return;
    }
    CanvasManager::ShowSystemLoadingPopup(true);
    co_await NextFrame();

    const Ref<Object> screen = Resources::LoadTemplate(FullscreenTemplate).Instantiate(Obj());
    VideoHandler video(screen->FindDeep("Video")->GetComponent<Image>(), promo, {}, {});
    video.PlayVideo(false);
    while (video.IsPlaying() && !Input::AnyTouchBegan()) co_await NextFrame();
    screen->Destroy();

    co_await NextFrame();
    CanvasManager::ShowSystemLoadingPopup(false);
    if (callback) callback();
}

}  // namespace Corvane
