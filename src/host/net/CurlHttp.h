// Web requests through libcurl's multi interface. Nothing blocks: each poll moves what has arrived.
#pragma once

#include <vector>

#include "engine/platform/Http.h"

class CurlHttp final : public Http {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> Get(const HttpRequest& request) override;
    void Poll() override;
    bool IsBusy() const { return !mTransfers.empty(); }

private:
    class Transfer;

    void DropUnwanted();

    // Made by the first request: most runs make none, and starting libcurl takes milliseconds.
    void* mMulti = nullptr;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};
