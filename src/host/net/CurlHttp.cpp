/*
 * Each request becomes a Transfer, an easy handle attached to one shared multi handle, and
 * advances only while Poll runs. Received bytes go to memory or to a part file, and Finish writes
 * the outcome into the response that Get returned. A transfer holds that response weakly, so a
 * caller cancels by letting go of it; DropUnwanted then destroys the transfer.
 */
#include "host/net/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Files.h"

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;

bool IsSuccess(long status) { return status >= 200 && status < 300; }

}  // namespace

// libcurl keeps this object's address for its callbacks, so it must not move; the owning vector
// therefore holds pointers.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<HttpResponse> response)
        : mMulti(multi), mRequest(std::move(request)), mResponse(std::move(response)) {
        // If the part file cannot be opened, the error is already set here. The transfer still
        // starts, but Keep refuses its first bytes and Finish reports the failure.
        if (!mRequest.file.empty()) OpenPartFile();
        curl_easy_setopt(mHandle, CURLOPT_URL, mRequest.url.c_str());
        curl_easy_setopt(mHandle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(mHandle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(mHandle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(mHandle, CURLOPT_MAXREDIRS, MaxRedirects);
        // libcurl takes 0 to mean no timeout, so 0.0004 seconds becomes 1 ms, not 0.
        curl_easy_setopt(mHandle, CURLOPT_TIMEOUT_MS, std::max(1L, long(mRequest.timeoutSeconds * 1000)));
        curl_easy_setopt(mHandle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(mHandle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(mHandle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(mHandle, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(mMulti, mHandle);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up. The part file is deleted
        // too, which discards whatever an unfinished or failed download left behind.
        curl_multi_remove_handle(mMulti, mHandle);
        curl_easy_cleanup(mHandle);
        if (!mPart) return;
        std::fclose(mPart);
        std::remove(mPartName.c_str());
    }

    bool IsWanted() const {
        const auto response = mResponse.lock();
        return response && !response->done;
    }

    void Finish(CURLcode result) {
        const auto response = mResponse.lock();
        if (!response) return;
        long status = 0;
        curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &status);
        // An error recorded by Keep comes first, since libcurl would report only that writing
        // failed. Next come transport errors, then the status: 204 passes, 404 does not. The part
        // file is moved only when all of these are clear.
        if (mError.empty() && result != CURLE_OK) mError = curl_easy_strerror(result);
        if (mError.empty() && !IsSuccess(status)) mError = fmt::format("the server answered {}", status);
        if (mError.empty() && mPart && !MoveIntoPlace()) FailToWrite();
        *response = {true, mError, int(status), mError.empty() ? std::move(mBody) : "", mTooLong};
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        // Returning anything but `count` makes libcurl abort the transfer.
        return static_cast<Transfer*>(transfer)->Keep({bytes, count}) ? count : 0;
    }

    bool Keep(std::string_view bytes) {
        mReceived += bytes.size();
        // With a limit of 100, exactly 100 bytes pass; the block that brings the 101st is dropped
        // whole and ends the transfer.
        mTooLong = mReceived > mRequest.maxBytes;
        if (mTooLong)
            mError = fmt::format("the answer is longer than {} bytes", mRequest.maxBytes);
        else if (mRequest.file.empty())
            mBody += bytes;
        else if (!mPart || std::fwrite(bytes.data(), 1, bytes.size(), mPart) != bytes.size())
            FailToWrite();
        return mError.empty();
    }

    void OpenPartFile() {
        std::error_code ignored;
        create_directories(mRequest.file.parent_path(), ignored);
        mPartName = mRequest.file.string() + ".part";
        mPart = std::fopen(mPartName.c_str(), "wb");
        if (!mPart) FailToWrite();
    }

    bool MoveIntoPlace() {
        // The data must reach the disk before the file gets its final name, or a crash could leave
        // a truncated file under it.
        return std::fflush(mPart) == 0 && fsync(fileno(mPart)) == 0 && Files::Rename(mPartName, mRequest.file);
    }

    void FailToWrite() { mError = "cannot write " + mRequest.file.string(); }

    CURLM* mMulti;
    CURL* mHandle = curl_easy_init();
    HttpRequest mRequest;
    std::weak_ptr<HttpResponse> mResponse;
    std::string mPartName;
    std::FILE* mPart = nullptr;
    size_t mReceived = 0;
    bool mTooLong = false;
    std::string mBody;
    std::string mError;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from the multi handle as they die, so they must go before it
    // does.
    mTransfers.clear();
    if (!mMulti) return;
    curl_multi_cleanup(mMulti);
    curl_global_cleanup();
}

std::shared_ptr<const HttpResponse> CurlHttp::Get(const HttpRequest& request) {
    if (!mMulti) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
    }
    // A cancelled download must let go of its file before another asks for the same one.
    DropUnwanted();
    auto response = std::make_shared<HttpResponse>();
    mTransfers.push_back(std::make_unique<Transfer>(mMulti, request, response));
    return response;
}

void CurlHttp::Poll() {
    if (mTransfers.empty()) return;
    int count = 0;
    curl_multi_perform(mMulti, &count);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish only marks the response done. Destroying the transfer here would invalidate
        // `message`, so that waits until the loop is over.
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
    DropUnwanted();
}

void CurlHttp::DropUnwanted() {
    std::erase_if(mTransfers, [](const auto& transfer) { return !transfer->IsWanted(); });
}
