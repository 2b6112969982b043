// Web requests that run across frames. Only http and https are fetched, with certificates checked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct HttpRequest {
    std::string url;
    // When set, the answer goes into this file, which appears only once it is whole.
    std::filesystem::path file;
    size_t maxBytes = 1 << 20;
    float timeoutSeconds = 20;
};

struct HttpResponse {
    bool done = false;
    // Empty on success. An error status, a time-out and an oversized answer are errors.
    std::string error;
    int status = 0;
    std::string body;
    // The answer was cut off where it passed `maxBytes`.
    bool tooLong = false;

    bool Succeeded() const { return done && error.empty(); }
};

class Http {
public:
    virtual ~Http() = default;

    // The response fills in during later polls; dropping it cancels the request.
    virtual std::shared_ptr<const HttpResponse> Get(const HttpRequest& request) = 0;
    // Called once a frame by the engine.
    virtual void Poll() = 0;
};
