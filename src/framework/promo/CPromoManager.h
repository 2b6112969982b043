// Cross-promotion: keeps the remote list of promotions, downloads their files in the background over a
// local-area connection, deletes the files of earlier lists, and picks a promotion for a place on a screen.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/promo/VideoHandler.h"

inline namespace Corvane {

class CPromoManager : public SingletonMono<CPromoManager> {
public:
    using Promo = std::shared_ptr<PromoData>;

    static constexpr const char* LEVEL_KEY = "max_stage";
    static constexpr const char* PromoTempFile = "promodownload.temp";
    static constexpr const char* VideoFileExtension = "mp4";
    static constexpr const char* ImageFileExtension = "api";
    static constexpr size_t MaxDownloadBytes = 32 << 20;
    // Of a list, only the files of its first promotions within both bounds are kept, and only those are shown.
    static constexpr size_t MaxPromoCount = 20;
    static constexpr size_t MaxStoredBytes = 256 << 20;

    static inline Event<> EventOnDataChanged;

    void Fields(FieldList& fields) override;

    virtual bool IsDownloading() const { return bool(mDownloadThread); }
    virtual bool IsSafeToDownload() const { return true; }
    virtual bool IsSafeToShow() const { return true; }
    virtual bool IsDataReady(const std::string& location) const;
    // A text that does not parse leaves no list. Always true.
    virtual bool OnReceivePromoData(const std::string& json);

    // Both give nothing while the location has no promotion that is ready.
    Promo GetPromoDataForLocation(const std::string& location) const;
    std::unique_ptr<VideoHandler> PlayVideo(Ref<Image> holder, const std::string& location, Action endCallback,
                                            RenderTarget target);
    // Over everything, until the video ends or the screen is touched.
    void PlayVideoFullscreen(const std::string& location, Action callback, float safeStateWaitTime);

    // In seconds, after a failed download.
    float ErrorWaitTime = 3;

private:
    std::vector<Promo> EligibleAt(const std::string& location) const;
    // Those of them whose files are on the disk.
    std::vector<Promo> ReadyAt(const std::string& location) const;
    struct Kept;
    // Our files in the data folder that are not kept.
    static std::vector<std::filesystem::path> StaleFiles(const Kept& kept);
    Routine CRDownloadAll();
    // Sets `downloaded` once the file is there, and keeps it unless it would pass `MaxStoredBytes`.
    Routine CRDownload(std::string url, const char* extension, Kept* kept, std::filesystem::path* downloaded);
    Routine SimpleCRPlayPromo(Promo promo, Action callback, float safeStateWaitTime);

    std::vector<Promo> allPromoData;
    RoutineHandle mDownloadThread;
};

}  // namespace Corvane
