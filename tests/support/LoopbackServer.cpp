/*
 * Serves prepared answers over real HTTP on the loopback interface. Serve stores an answer by
 * path, and Handle looks it up on the server's threads and counts the request. One mutex guards
 * both maps, since the test's thread uses them too.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace {
constexpr const char* Host = "127.0.0.1";
constexpr const char* Bytes = "application/octet-stream";
}  // namespace

struct LoopbackServer::Running {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        ++requests[request.path];
        // This is a copy, because the content provider below still needs the answer after this
        // method has returned and the lock is gone.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        response.status = answer.status;
        if (!answer.location.empty()) response.set_redirect(answer.location);
        if (answer.ending == Answer::Ending::Whole) return response.set_content(answer.body, Bytes);

        // Promises one byte too many: a body of 5 bytes is announced as 6. Returning false then
        // breaks off the response while the client still expects more.
        response.set_content_provider(answer.body.size() + 1, Bytes,
                                      [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size());
                                          // Blocks this worker until the destructor sets the flag.
                                          if (answer.ending == Answer::Ending::Stalled) stopping.wait(false);
                                          return false;
                                      });
    }

    httplib::Server server;
    // Binding uses the server, so this member must stay declared after it. A negative port means
    // that binding failed.
    int port = server.bind_to_any_port(Host);
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
};

LoopbackServer::LoopbackServer() : mRunning(std::make_unique<Running>()) {
    if (mRunning->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    // Keeps a proxy set in the environment from receiving requests meant for this server.
    setenv("no_proxy", Host, 1);
    httplib::Server& server = mRunning->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*", std::bind_front(&Running::Handle, mRunning.get()));
    mRunning->thread = std::thread([&server] { server.listen_after_bind(); });
    // It cannot be stopped before it runs.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled answers must be released before the join, or the listening thread would wait for
    // their workers and never end.
    mRunning->stopping = true;
    mRunning->stopping.notify_all();
    mRunning->server.stop();
    mRunning->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(mRunning->mutex);
    mRunning->answers[path] = std::move(answer);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + Host + ":" + std::to_string(mRunning->port) + path;
}

int LoopbackServer::RequestsFor(const std::string& path) const {
    const std::lock_guard lock(mRunning->mutex);
    // A path that was never requested gives 0, while one that was answered with 404 is counted.
    return mRunning->requests[path];
}
