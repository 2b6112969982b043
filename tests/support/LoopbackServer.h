// A web server on this machine, for as long as the object lives. A path that was given no answer is a 404.
#pragma once

#include <memory>
#include <string>

class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        // Where to redirect to.
        std::string location;
        // Promises more than the body, and then hangs up or keeps silent.
        enum class Ending { Whole, CutOff, Stalled } ending = Ending::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Gives the path's whole address.
    std::string Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const;
    int RequestsFor(const std::string& path) const;

private:
    struct Running;

    std::unique_ptr<Running> mRunning;
};
