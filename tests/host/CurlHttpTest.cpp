/*
 * Downloads from a server on the loopback interface and checks what reaches the response or the
 * target file. Get begins a transfer and Poll carries it on, so the tests have to keep polling
 * until it is done. Counting the files in the temporary folder shows whether a partial download
 * was left beside the target.
 */
#include "host/net/CurlHttp.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Files.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"

namespace {

using Ending = LoopbackServer::Answer::Ending;

class CurlHttpTest : public testing::Test {
protected:
    void Poll() {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Holds the response until it is done, since letting go of it cancels the download, and
    // returns a copy.
    HttpResponse Fetch(const HttpRequest& request) {
        const auto response = http.Get(request);
        while (!response->done) Poll();
        return *response;
    }

    auto FileCount() const { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); }

    // The order of these members matters: file is built from folder, and http, declared last, is
    // destroyed first, while the server and the folder still exist.
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "download";
    LoopbackServer server;
    CurlHttp http;
};

TEST_F(CurlHttpTest, FetchesTextAndFilesThroughRedirects) {
    // The length is given because the literal would otherwise end at its zero byte.
    const std::string bytes("a\0b", 3);
    const std::string url = server.Serve("/old", {.location = server.Serve("/new", {bytes})});
    EXPECT_EQ(Fetch({url}).body, bytes);
    EXPECT_TRUE(Fetch({url, file}).Succeeded());
    EXPECT_EQ(Files::Read(file), bytes);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(CurlHttpTest, AFailureIsAnErrorAndLeavesTheOldFile) {
    folder.Write("download", "old");
    const std::string local = "file://" + file.string();
    const HttpRequest failures[] = {
        {.url = server.Url("/missing")},
        {.url = server.Serve("/cut", {.body = "half", .ending = Ending::CutOff})},
        {.url = server.Serve("/stall", {.body = "half", .ending = Ending::Stalled}), .timeoutSeconds = 0.1f},
        {.url = server.Serve("/long", {std::string(101, 'x')}), .maxBytes = 100},
        {.url = server.Serve("/loop", {.location = "/loop"})},
        {.url = server.Serve("/escape", {.location = local})},
        {.url = local},
        {.url = ""},
    };
    // A copy, because each request runs twice: first as text, then with a file that must keep its
    // old content.
    for (HttpRequest request : failures) {
        SCOPED_TRACE(request.url);
        const HttpResponse text = Fetch(request);
        EXPECT_FALSE(text.Succeeded());
        // Only "/long" sets a limit of 100, and its 101 bytes are one too many.
        EXPECT_EQ(text.tooLong, request.maxBytes == 100);
        EXPECT_EQ(text.body, "");
        request.file = file;
        EXPECT_FALSE(Fetch(request).Succeeded());
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(FileCount(), 1);
    }
    EXPECT_FALSE(Fetch({server.Serve("/fine", {"new"}), file / "below a file"}).Succeeded());
}

TEST_F(CurlHttpTest, DroppingTheResponseCancelsTheDownload) {
    auto response = http.Get({server.Serve("/stall", {.body = "half", .ending = Ending::Stalled}), file});
    while (server.RequestsFor("/stall") == 0) Poll();
    // Dropped once the server has seen the request, so that a transfer is really under way. The
    // next Poll clears it away with its partial file.
    response.reset();
    Poll();
    EXPECT_FALSE(http.IsBusy());
    EXPECT_EQ(FileCount(), 0);
}

}  // namespace
